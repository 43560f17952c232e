// The form in which place names are compared: lower case, Latin letters
// without diacritics (ł as l, ß as ss), every run of spaces, hyphens,
// apostrophes and other punctuation as one space, none at either end.
// "Łódź" → "lodz", "Saint-Étienne" → "saint etienne", "Kraków" → "krakow".
// Letters of other scripts are kept as they are. The atlas generator and
// the lookup fold with this one function, so their keys always agree.
#pragma once

#include <string>
#include <string_view>

namespace houses::atlas::detail {

std::string fold_name(std::string_view utf8);

}  // namespace houses::atlas::detail

// A longitude as the wheel writes it: whole degrees, the sign and whole
// minutes, truncated as in the report ("24°Vi02′").
#pragma once

#include <string>

namespace houses::drawing::detail {

// Degrees in [0, 360]; anything else is written "--".
std::string position_text(double longitude);

}  // namespace houses::drawing::detail

// A compiled gettext catalogue (.mo) read as a map from message id to text:
// the GeoNames names of a language, keyed by geonames id ("756135"),
// country code ("PL") or region ("PL.78").
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace houses::atlas::build {

// The catalogue's entries, or nothing if the file cannot be read or is not
// a well-formed catalogue.
std::optional<std::map<std::string, std::string>> read_message_catalog(
    const std::filesystem::path& path);

}  // namespace houses::atlas::build

// The GeoNames places table (tab-separated, one place a line, the columns of
// GeoNames' "cities" dumps) read into records with exact coordinates.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace houses::atlas::build {

struct GeonamesPlace {
  std::uint32_t geonames_id = 0;
  std::string name;
  std::string ascii_name;
  std::vector<std::string> alternate_names;
  std::int32_t latitude = 0;   // millionths of a degree, as written in the table
  std::int32_t longitude = 0;  // millionths of a degree
  std::string country_code;
  std::string admin1_code;
  std::uint32_t population = 0;
  std::string zone;
};

struct TableError {
  std::size_t line = 0;  // 1-based; 0: the file could not be read
};

// Every line of the table, or the first line that is not a place.
std::optional<std::vector<GeonamesPlace>> read_geonames_table(const std::filesystem::path& path,
                                                              TableError& error);

// "50.06143" → 50061430: a decimal with up to six fraction digits, exactly.
std::optional<std::int32_t> parse_millionths(const std::string& text);

}  // namespace houses::atlas::build

/*
 * Reads a tab-separated GeoNames table into GeonamesPlace values. Each line is split into views of
 * the line buffer, its numbers are parsed strictly, and its texts are copied out before the next
 * line replaces the buffer. The first malformed line ends the whole read and leaves its number in
 * TableError, where 0 stands for a file that could not be read.
 */
#include "atlas/build/geonames_table.h"

#include <charconv>
#include <fstream>
#include <string_view>

namespace houses::atlas::build {
namespace {

// Columns of the GeoNames dump.
enum Column : std::size_t {
  kId = 0,
  kName = 1,
  kAsciiName = 2,
  kAlternateNames = 3,
  kLatitude = 4,
  kLongitude = 5,
  kCountryCode = 8,
  kAdmin1 = 10,
  kPopulation = 14,
  kZone = 17,
  kColumnCount = 19,
};

// Empty parts are kept so that column positions hold: "a,,b" gives three parts. The views are
// valid only as long as the text behind them.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

template <typename Number>
std::optional<Number> parse_whole(std::string_view text) {
  Number value{};
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text, so "12a", a leading space and a value too large for the
  // type are all refused.
  if (status != std::errc() || end != text.data() + text.size() || text.empty()) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

// Works on digits, without floating point, so the result is exact: "-52.2297" gives 52000000 +
// 200000 + 20000 + 9000 + 700 = 52229700, then negated.
std::optional<std::int32_t> parse_millionths(const std::string& text) {
  std::string_view rest = text;
  // The sign is set aside first because the whole part of "-0.5" is 0 and could not carry it.
  const bool negative = rest.starts_with('-');
  if (negative) rest.remove_prefix(1);
  const std::size_t point = rest.find('.');
  const std::string_view whole = rest.substr(0, point);
  std::string_view fraction = point == std::string_view::npos ? "" : rest.substr(point + 1);
  // A seventh digit is refused, not rounded; missing digits count as zero.
  if (fraction.size() > 6) return std::nullopt;
  const auto degrees = parse_whole<std::int32_t>(whole);
  if (!degrees || *degrees > 180) return std::nullopt;
  std::int32_t millionths = *degrees * 1000000;
  std::int32_t scale = 100000;
  for (const char digit : fraction) {
    if (digit < '0' || digit > '9') return std::nullopt;
    millionths += (digit - '0') * scale;
    scale /= 10;
  }
  return negative ? -millionths : millionths;
}

std::optional<std::vector<GeonamesPlace>> read_geonames_table(const std::filesystem::path& path,
                                                              TableError& error) {
  std::ifstream file(path, std::ios::binary);
  error.line = 0;
  if (!file) return std::nullopt;
  std::vector<GeonamesPlace> places;
  std::string line;
  std::size_t number = 0;
  while (std::getline(file, line)) {
    ++number;
    if (line.empty()) continue;
    const std::vector<std::string_view> columns = split(line, '\t');
    GeonamesPlace place;
    // The column count is checked first and the other parses hang on id, so a short line is never
    // indexed past its end.
    const auto id =
        columns.size() == kColumnCount ? parse_whole<std::uint32_t>(columns[kId]) : std::nullopt;
    const auto latitude = id ? parse_millionths(std::string(columns[kLatitude])) : std::nullopt;
    const auto longitude = id ? parse_millionths(std::string(columns[kLongitude])) : std::nullopt;
    const auto population = id ? parse_whole<std::uint32_t>(columns[kPopulation]) : std::nullopt;
    if (!id || !latitude || !longitude || !population || columns[kName].empty() ||
        columns[kCountryCode].size() != 2 || columns[kZone].empty()) {
      error.line = number;
      return std::nullopt;
    }
    place.geonames_id = *id;
    place.name = columns[kName];
    place.ascii_name = columns[kAsciiName];
    if (!columns[kAlternateNames].empty()) {
      for (const std::string_view alternate : split(columns[kAlternateNames], ',')) {
        if (!alternate.empty()) place.alternate_names.emplace_back(alternate);
      }
    }
    place.latitude = *latitude;
    place.longitude = *longitude;
    place.country_code = columns[kCountryCode];
    place.admin1_code = columns[kAdmin1];
    place.population = *population;
    place.zone = columns[kZone];
    places.push_back(std::move(place));
  }
  // getline stops alike at the end and on a read error; bad() tells them apart, and error.line is
  // still 0.
  if (file.bad()) return std::nullopt;
  return places;
}

}  // namespace houses::atlas::build

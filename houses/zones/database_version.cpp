#include <fstream>
#include <string>

#include "zones/time_zone.h"

namespace houses::zones {
namespace {

// The first line of `path` with `prefix` taken off, if it starts with it.
std::optional<std::string> first_line_after(const std::filesystem::path& path,
                                            std::string_view prefix) {
  std::ifstream file(path, std::ios::binary);
  std::string line;
  if (!file || !std::getline(file, line)) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  line.erase(0, prefix.size());
  // A version is a year and a letter ("2025b"); anything longer is not one.
  if (line.empty() || line.size() > 16) return std::nullopt;
  for (const char c : line) {
    if (!(c >= '0' && c <= '9') && !(c >= 'a' && c <= 'z')) return std::nullopt;
  }
  return line;
}

}  // namespace

std::optional<std::string> database_version(const std::filesystem::path& zoneinfo_dir) {
  if (auto version = first_line_after(zoneinfo_dir / "tzdata.zi", "# version ")) return version;
  return first_line_after(zoneinfo_dir / "+VERSION", "");
}

}  // namespace houses::zones

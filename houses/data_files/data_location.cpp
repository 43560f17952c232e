#include "data_files/data_location.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace houses::install {

std::filesystem::path locate_data(std::string_view variable,
                                  const std::filesystem::path& executable_dir,
                                  std::initializer_list<std::filesystem::path> candidates,
                                  const std::filesystem::path& fallback) {
  const std::string name(variable);
  if (const char* value = std::getenv(name.c_str()); value != nullptr && *value != '\0') {
    return value;
  }
  // Without the executable's directory a relative location would be taken
  // from the current directory, where anyone may have put anything. (On
  // Windows a path without a drive, "/usr/share", is the current drive's.)
  const auto from_current_directory = [](const std::filesystem::path& path) {
    return path.is_relative();
  };
  for (const std::filesystem::path& candidate : candidates) {
    if (from_current_directory(candidate) && executable_dir.empty()) continue;
    const std::filesystem::path path =
        candidate.is_absolute() ? candidate : executable_dir / candidate;
    std::error_code error;
    if (std::filesystem::exists(path, error)) return path;
  }
  if (from_current_directory(fallback)) return {};
  return fallback;
}

}  // namespace houses::install

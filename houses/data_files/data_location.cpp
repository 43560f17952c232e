#include "data_files/data_location.h"

#include <cstdlib>
#include <string>
#include <system_error>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace houses::install {

std::filesystem::path executable_directory() {
#if defined(_WIN32)
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0) return {};
    if (length < name.size()) {
      name.resize(length);
      return std::filesystem::path(name).parent_path();
    }
    name.resize(name.size() * 2);
  }
#else
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return self.parent_path();
#endif
}

std::filesystem::path locate_data(std::string_view variable,
                                  const std::filesystem::path& executable_dir,
                                  std::initializer_list<std::filesystem::path> candidates,
                                  const std::filesystem::path& fallback) {
  const std::string name(variable);
  if (const char* value = std::getenv(name.c_str()); value != nullptr && *value != '\0') {
    return value;
  }
  // Without the executable's directory a relative location would be taken
  // from the current directory, where anyone may have put anything.
  for (const std::filesystem::path& candidate : candidates) {
    if (candidate.is_relative() && executable_dir.empty()) continue;
    const std::filesystem::path path =
        candidate.is_absolute() ? candidate : executable_dir / candidate;
    std::error_code error;
    if (std::filesystem::exists(path, error)) return path;
  }
  if (fallback.is_relative()) return {};
  return fallback;
}

}  // namespace houses::install

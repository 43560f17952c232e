// The executable's directory on Windows: from the module's file name.
#include <windows.h>

#include <string>

#include "data_files/data_location.h"

namespace houses::install {

std::filesystem::path executable_directory() {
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
}

}  // namespace houses::install

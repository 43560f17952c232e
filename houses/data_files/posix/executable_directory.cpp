// The executable's directory on Linux: where /proc/self/exe points.
#include <system_error>

#include "data_files/data_location.h"

namespace houses::install {

std::filesystem::path executable_directory() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return self.parent_path();
}

}  // namespace houses::install

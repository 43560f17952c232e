// The atlas file mapped read-only: only the pages that are read are loaded.
#include "atlas/detail/file_mapping.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace houses::atlas::detail {

AtlasData::~AtlasData() {
  // Tests mapping and not base, because an empty file's base is a string literal that was never
  // mapped. size must still be the mapped length.
  if (mapping != nullptr) ::munmap(mapping, size);
}

std::optional<AtlasError> map_file(const std::filesystem::path& path, AtlasData& data) {
  // Not blocking: a FIFO or device in its place is refused, not waited on.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0) return AtlasError{AtlasError::Kind::missing};
  struct stat status {};
  std::optional<AtlasError> error;
  // A directory can be opened read-only, so it is caught here and reported as missing. If fstat
  // itself fails, the zeroed mode matches no directory and the error is unreadable.
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    error = AtlasError{S_ISDIR(status.st_mode) ? AtlasError::Kind::missing
                                               : AtlasError::Kind::unreadable};
  } else if (static_cast<std::uintmax_t>(status.st_size) > kLargestFile) {
    error = AtlasError{AtlasError::Kind::bad_layout};
  } else if (status.st_size == 0) {
    data.base = reinterpret_cast<const unsigned char*>("");
    data.size = 0;
  } else {
    // The mapping stays valid after the descriptor is closed, so data keeps only the address and
    // the size.
    void* mapped = ::mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE,
                          descriptor, 0);
    if (mapped == MAP_FAILED) {
      error = AtlasError{AtlasError::Kind::unreadable};
    } else {
      data.mapping = mapped;
      data.base = static_cast<const unsigned char*>(mapped);
      data.size = static_cast<std::size_t>(status.st_size);
    }
  }
  ::close(descriptor);
  // With an error, data is left as it was; with none, base and size are set.
  return error;
}

}  // namespace houses::atlas::detail

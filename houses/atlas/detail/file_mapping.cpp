/*
 * Brings an atlas file into an AtlasData, by one whole read on Windows and by a private read-only
 * mapping elsewhere. map_file turns away directories, files over kLargestFile and failed reads,
 * and sets base and size only when it succeeds. The destructor releases what was acquired. The
 * contents are not examined here.
 */
#include "atlas/detail/file_mapping.h"

#if defined(_WIN32)
#include <cstdio>
#include <memory>
#else
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace houses::atlas::detail {

#if defined(_WIN32)

// Windows: the file is read whole into memory.
AtlasData::~AtlasData() = default;

std::optional<AtlasError> map_file(const std::filesystem::path& path, AtlasData& data) {
  std::error_code status;
  if (std::filesystem::is_directory(path, status)) return AtlasError{AtlasError::Kind::missing};
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(_wfopen(path.c_str(), L"rb"), std::fclose);
  if (!file) return AtlasError{AtlasError::Kind::missing};
  const std::uintmax_t size = std::filesystem::file_size(path, status);
  if (status) return AtlasError{AtlasError::Kind::unreadable};
  if (size > kLargestFile) return AtlasError{AtlasError::Kind::bad_layout};
  data.copy.resize(static_cast<std::size_t>(size));
  // A short read is a failure, so base is never set over a partly filled buffer.
  if (std::fread(data.copy.data(), 1, data.copy.size(), file.get()) != data.copy.size()) {
    return AtlasError{AtlasError::Kind::unreadable};
  }
  // base points into copy, so copy must not be resized after this.
  data.base = data.copy.data();
  data.size = data.copy.size();
  return std::nullopt;
}

#else

AtlasData::~AtlasData() {
  if (mapping != nullptr) ::munmap(mapping, size);
}

std::optional<AtlasError> map_file(const std::filesystem::path& path, AtlasData& data) {
  // Not blocking: a FIFO or device in its place is refused, not waited on.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0) return AtlasError{AtlasError::Kind::missing};
  // Zeroed, so that after a failed fstat the mode is not a directory's and the error is
  // unreadable.
  struct stat status {};
  // Errors are kept here and not returned at once, so that each branch reaches the close below.
  std::optional<AtlasError> error;
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    error = AtlasError{S_ISDIR(status.st_mode) ? AtlasError::Kind::missing
                                               : AtlasError::Kind::unreadable};
  } else if (static_cast<std::uintmax_t>(status.st_size) > kLargestFile) {
    error = AtlasError{AtlasError::Kind::bad_layout};
  } else if (status.st_size == 0) {
    // mmap refuses a length of zero, so an empty file gets a non-null base and no mapping.
    data.base = reinterpret_cast<const unsigned char*>("");
    data.size = 0;
  } else {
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
  return error;
}

#endif

}  // namespace houses::atlas::detail

// The atlas file on Windows: read whole into memory (no mapping to keep).
#include "atlas/detail/file_mapping.h"

#include <cstdio>
#include <memory>

namespace houses::atlas::detail {

// copy frees its own memory, and mapping is never set here.
AtlasData::~AtlasData() = default;

std::optional<AtlasError> map_file(const std::filesystem::path& path, AtlasData& data) {
  std::error_code status;
  if (std::filesystem::is_directory(path, status)) return AtlasError{AtlasError::Kind::missing};
  // The pointer closes the file on each return below.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(_wfopen(path.c_str(), L"rb"), std::fclose);
  if (!file) return AtlasError{AtlasError::Kind::missing};
  const std::uintmax_t size = std::filesystem::file_size(path, status);
  if (status) return AtlasError{AtlasError::Kind::unreadable};
  // Checked before the resize, so a file over 256 << 20 = 268435456 bytes allocates nothing.
  if (size > kLargestFile) return AtlasError{AtlasError::Kind::bad_layout};
  data.copy.resize(static_cast<std::size_t>(size));
  // Getting fewer bytes than file_size reported, as when the file shrinks in between, is an error.
  if (std::fread(data.copy.data(), 1, data.copy.size(), file.get()) != data.copy.size()) {
    return AtlasError{AtlasError::Kind::unreadable};
  }
  // Taken after the resize, which may move the buffer.
  data.base = data.copy.data();
  data.size = data.copy.size();
  return std::nullopt;
}

}  // namespace houses::atlas::detail

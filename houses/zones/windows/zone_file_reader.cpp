// Zone files on Windows. The library's own file reader takes a name that
// does not begin with '/' as relative to /usr/share/zoneinfo, which a drive
// letter never does; so the library is given a reader of its own that opens
// exactly the file the program chose (the name passed is that file's path
// in UTF-8, opened with its wide name: the folder may be anywhere).
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "absl/time/internal/cctz/include/cctz/zone_info_source.h"
#include "zone_library.h"

namespace houses::zones {
namespace {

class ZoneFile final : public tz::ZoneInfoSource {
 public:
  explicit ZoneFile(std::FILE* file) : file_(file) {}
  ~ZoneFile() override { std::fclose(file_); }
  ZoneFile(const ZoneFile&) = delete;
  ZoneFile& operator=(const ZoneFile&) = delete;

  std::size_t Read(void* ptr, std::size_t size) override { return std::fread(ptr, 1, size, file_); }
  int Skip(std::size_t offset) override {
    return std::fseek(file_, static_cast<long>(offset), SEEK_CUR);
  }

 private:
  std::FILE* file_;
};

std::filesystem::path path_of(const std::string& name) {
  return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

std::unique_ptr<tz::ZoneInfoSource> open_zone_file(
    const std::string& name,
    const std::function<std::unique_ptr<tz::ZoneInfoSource>(const std::string&)>&) {
  // Only absolute paths come here (load_zone_file); nothing else is looked for.
  const std::filesystem::path file = path_of(name);
  if (!file.is_absolute()) return nullptr;
  std::FILE* opened = _wfopen(file.c_str(), L"rb");
  if (opened == nullptr) return nullptr;
  return std::make_unique<ZoneFile>(opened);
}

}  // namespace

bool load_zone_file(const std::filesystem::path& file, tz::time_zone* zone) {
  // Set once, before the first zone is read; the library reads it on every load.
  static const bool installed = [] {
    ::absl::time_internal::cctz_extension::zone_info_source_factory = open_zone_file;
    return true;
  }();
  (void)installed;
  const std::u8string name = file.u8string();
  return tz::load_time_zone(std::string(name.begin(), name.end()), zone);
}

}  // namespace houses::zones

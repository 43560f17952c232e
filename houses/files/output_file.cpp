#include "files/output_file.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <string_view>
#include <utility>

#include "system/termination.h"

namespace houses {
namespace {

std::string directory_of(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Follows symbolic links from `path` to the name that writing through it
// would create or replace. Gives up (returns the last name reached) after as
// many links as the system itself follows.
std::string follow_links(std::string path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat info;
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    char link[PATH_MAX];
    ssize_t length = readlink(path.c_str(), link, sizeof link - 1);
    if (length < 0) return path;
    std::string_view next(link, static_cast<std::size_t>(length));
    if (next.front() == '/') {
      path = next;
    } else {
      std::string joined = directory_of(path);
      joined += '/';
      joined += next;
      path = std::move(joined);
    }
  }
  return path;
}

}  // namespace

OutputFile::~OutputFile() { discard(); }

bool OutputFile::fail() {
  if (error_ == 0) error_ = errno != 0 ? errno : EIO;
  discard();
  return false;
}

bool OutputFile::open() {
  target_ = follow_links(name_);
  termination::install_handlers();

  struct stat info;
  if (stat(target_.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    // A device or FIFO cannot be replaced by renaming: write into it.
    fd_ = ::open(target_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd_ < 0) return fail();
    return true;
  }

  // A fresh name beside the target; O_EXCL never reuses someone else's file.
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string candidate = target_;
    candidate += ".tmp";
    candidate += std::to_string(getpid());
    if (attempt > 0) {
      candidate += '-';
      candidate += std::to_string(attempt);
    }
    fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0) {
      temp_path_ = candidate;
      termination::remember_temp_file(temp_path_.c_str());
      return true;
    }
    if (errno != EEXIST) break;
  }
  return fail();
}

bool OutputFile::write(std::string_view bytes) {
  if (fd_ < 0) return false;
  while (!bytes.empty()) {
    ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return fail();
    }
    if (write_back_early_) {
      sync_file_range(fd_, static_cast<off_t>(written_), written, SYNC_FILE_RANGE_WRITE);
    }
    written_ += static_cast<std::uint64_t>(written);
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

void OutputFile::write_back_early(std::uint64_t expected_size) {
  if (fd_ < 0 || temp_path_.empty()) return;
  fallocate(fd_, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(expected_size));
  write_back_early_ = true;
}

bool OutputFile::commit() {
  if (fd_ < 0) return false;
  if (temp_path_.empty()) {
    // Written in place: a device or FIFO may not support fsync; only the
    // close is checked.
    int fd = fd_;
    fd_ = -1;
    if (close(fd) != 0) return fail();
    return true;
  }
  if (fsync(fd_) != 0) return fail();
  int fd = fd_;
  fd_ = -1;
  if (close(fd) != 0) return fail();
  if (rename(temp_path_.c_str(), target_.c_str()) != 0) return fail();
  termination::forget_temp_file();
  temp_path_.clear();
  // Make the rename itself durable; a failure here loses nothing.
  int dir = ::open(directory_of(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return true;
}

void OutputFile::discard() {
  if (fd_ >= 0) {
    close(fd_);
    fd_ = -1;
  }
  if (!temp_path_.empty()) {
    unlink(temp_path_.c_str());
    termination::forget_temp_file();
    temp_path_.clear();
  }
}

}  // namespace houses

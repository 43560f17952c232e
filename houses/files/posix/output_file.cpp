#include "files/output_file.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <utility>

#include "files/posix/replacement_path.h"
#include "process/cleanup.h"
#include "process/termination.h"

namespace houses {
namespace {

// On the clean-up chain while a temporary file exists.
void remove_temp_file(void* path) { unlink(static_cast<const char*>(path)); }

// The file about to be replaced, opened for writing as the shell's ">" would
// open it, so that a file the user may not write is refused as the shell
// refuses it (the file itself is not changed). Its status, or nothing with
// errno ENOENT when there is no file yet, or with the reason it may not be
// written.
std::optional<struct stat> writable_file(const std::string& target) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info;
  const bool known = fstat(fd, &info) == 0;
  const int error = errno;
  close(fd);
  if (!known) {
    errno = error;
    return std::nullopt;
  }
  return info;
}

// Gives the new file the owner, group and mode of the one it replaces. The
// owner where the process may give files away (root), else the group where
// the user is in it; the set-id bits only when the owner and group are kept.
void take_mode_and_owner(int fd, const struct stat& old) {
  mode_t mode = old.st_mode & 07777;
  struct stat now;
  if (fstat(fd, &now) == 0 && (now.st_uid != old.st_uid || now.st_gid != old.st_gid)) {
    if (fchown(fd, old.st_uid, old.st_gid) != 0) {
      if (now.st_gid != old.st_gid && fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        mode &= 0777 & ~mode_t{S_IRWXG};  // the group's rights are not given to another group
      }
      mode &= 0777;
    }
  }
  fchmod(fd, mode);  // a file system without modes keeps its own
}

}  // namespace

bool is_same_file(int input_fd, const std::string& name) {
  struct stat input, output;
  if (fstat(input_fd, &input) != 0 || !S_ISREG(input.st_mode)) return false;
  const int found = name == "-" ? fstat(STDOUT_FILENO, &output) : stat(name.c_str(), &output);
  return found == 0 && output.st_dev == input.st_dev && output.st_ino == input.st_ino;
}

OutputFile::~OutputFile() { discard(); }

bool OutputFile::fail() {
  if (error_ == 0) error_ = errno != 0 ? errno : EIO;
  discard();
  return false;
}

bool OutputFile::open() {
  termination::install_handlers();

  struct stat info;
  if (stat(name_.c_str(), &info) == 0) {
    // A device, a FIFO or anything else that is not a regular file cannot be
    // replaced by renaming: it is written into, through the name as given,
    // so that the system resolves links such as /dev/stdout.
    if (!S_ISREG(info.st_mode)) {
      fd_ = ::open(name_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
      if (fd_ < 0) return fail();
      return true;
    }
  } else if (errno != ENOENT) {
    return fail();  // a link loop, a directory that cannot be searched, ...
  }

  std::optional<std::string> target = file_to_replace(name_);
  if (!target) return fail();
  target_ = std::move(*target);
  if (!can_replace(target_)) return fail();
  const std::optional<struct stat> old = writable_file(target_);
  if (!old && errno != ENOENT) return fail();

  // A fresh name beside the target; O_EXCL never reuses someone else's file.
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string candidate = temporary_name(target_, attempt);
    // Created and put on the clean-up chain as one step, as a signal sees it.
    cleanup::Critical critical;
    // A file that replaces another is readable by no one else until it has
    // the old one's mode; a new file gets the umask's, as any new file does.
    fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, old ? 0600 : 0666);
    if (fd_ >= 0) {
      if (old) take_mode_and_owner(fd_, *old);
      temp_path_ = std::move(candidate);
      cleanup_handle_ = cleanup::add(remove_temp_file, temp_path_.data());
      if (cleanup_handle_ >= 0) return true;
      errno = EMFILE;  // more output files at once than the chain can hold
      return fail();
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
#if defined(__linux__)
    if (write_back_early_) {
      sync_file_range(fd_, static_cast<off_t>(written_), written, SYNC_FILE_RANGE_WRITE);
    }
#endif
    written_ += static_cast<std::uint64_t>(written);
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

void OutputFile::write_back_early(std::uint64_t expected_size) {
  if (fd_ < 0 || temp_path_.empty()) return;
  // fallocate and sync_file_range are Linux's own (WebAssembly's POSIX
  // layer has neither): elsewhere the file is written the ordinary way.
#if defined(__linux__)
  fallocate(fd_, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(expected_size));
#else
  (void)expected_size;
#endif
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
  {
    cleanup::Critical critical;
    if (rename(temp_path_.c_str(), target_.c_str()) != 0) return fail();
    forget_temp_file();
  }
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
    cleanup::Critical critical;
    unlink(temp_path_.c_str());
    forget_temp_file();
  }
}

void OutputFile::forget_temp_file() {
  cleanup::remove(cleanup_handle_);
  cleanup_handle_ = -1;
  temp_path_.clear();
}

}  // namespace houses

/*
 * Settles where a rename will land before anything is written. Links are resolved first, since the
 * sticky-bit check and the temporary name both depend on the directory of the final target, not on
 * that of the link. directory_of() is the shared step: it anchors relative links and finds the
 * directory whose name limit and sticky bit count. Nothing is created or changed here; a refusal
 * leaves its reason in errno, to be read before another system call.
 */
#include "files/posix/replacement_path.h"

#include <errno.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/capability.h>
#include <sys/syscall.h>
#endif

#include <string_view>
#include <utility>

#include "text/text.h"

namespace houses {
namespace {

// As many links as the system itself follows in one path.
constexpr int kMaxLinks = 40;

// The longest file name the directory takes.
std::size_t longest_name_in(const std::string& directory) {
  const long longest = pathconf(directory.c_str(), _PC_NAME_MAX);
  // pathconf gives -1 on an error or where there is no limit; NAME_MAX then stands in, and it also
  // caps larger answers.
  return longest > 0 && longest < NAME_MAX ? static_cast<std::size_t>(longest) : NAME_MAX;
}

// True when the effective capabilities include overriding file ownership,
// which a sticky directory's rule gives way to (root has it, as a rule).
bool may_override_ownership() {
#ifdef __linux__
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
  if (syscall(SYS_capget, &header, data) != 0) return geteuid() == 0;
  // The bits are spread over 32-bit words: CAP_FOWNER is 3, so this tests bit 3 of word 0.
  return (data[CAP_FOWNER / 32].effective & (1u << (CAP_FOWNER % 32))) != 0;
#else
  return geteuid() == 0;
#endif
}

}  // namespace

std::string directory_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::optional<std::string> file_to_replace(const std::string& name) {
  std::string path = name;
  for (int hops = 0; hops <= kMaxLinks; ++hops) {
    struct stat info;
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    // The last pass only looks: once 40 links have been followed, a 41st ends in ELOOP.
    if (hops == kMaxLinks) break;
    char link[PATH_MAX];
    const ssize_t length = readlink(path.c_str(), link, sizeof link);
    if (length < 0) return std::nullopt;
    // readlink cuts a long target without an error, so a full buffer may hold only part of it.
    if (length == 0 || static_cast<std::size_t>(length) == sizeof link) {
      errno = ENAMETOOLONG;
      return std::nullopt;
    }
    const std::string_view next(link, static_cast<std::size_t>(length));
    // A relative target counts from the link's own directory: a/b pointing to c leads to a/c.
    path = next.front() == '/' ? std::string(next) : directory_of(path) + '/' + std::string(next);
  }
  errno = ELOOP;
  return std::nullopt;
}

std::string temporary_name(const std::string& target, int attempt) {
  std::string suffix = ".tmp" + std::to_string(getpid());
  if (attempt > 0) suffix += '-' + std::to_string(attempt);
  const std::size_t slash = target.rfind('/');
  const std::size_t base = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t longest = longest_name_in(directory_of(target));
  std::size_t stem = target.size() - base;
  if (stem + suffix.size() > longest) {
    // With a limit of 255 and the suffix .tmp1234 (8 bytes), 247 bytes of the name stay.
    stem = longest > suffix.size() ? longest - suffix.size() : 0;
    // The byte at base + stem is the first one dropped; while it continues a character, the cut
    // moves back towards that character's start.
    while (stem > 0 &&
           text::is_utf8_continuation(static_cast<unsigned char>(target[base + stem]))) {
      --stem;
    }
  }
  return target.substr(0, base + stem) + suffix;
}

bool can_replace(const std::string& target) {
  struct stat file, directory;
  if (lstat(target.c_str(), &file) != 0) return true;                    // nothing to replace yet
  if (stat(directory_of(target).c_str(), &directory) != 0) return true;  // the rename will tell
  if ((directory.st_mode & S_ISVTX) == 0) return true;
  const uid_t me = geteuid();
  if (file.st_uid == me || directory.st_uid == me || may_override_ownership()) return true;
  errno = EPERM;
  return false;
}

}  // namespace houses

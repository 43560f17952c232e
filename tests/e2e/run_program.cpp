/*
 * Starts programs as child processes on pipes and turns what they do into values a test can
 * compare. run_program feeds the input, collects both outputs in one poll loop and reaps the child
 * before it returns. ChildProcess leaves the child running instead: its waiting methods all read
 * through pump, which gathers output into the string they search. Both ways set up the child
 * between fork and exec in the same order: descriptors, directory, environment, SIGPIPE, the
 * caller's hook, then the program.
 */
#include "run_program.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace houses::testing {
namespace {

// A program that ends before it has read all its input (out of memory, a
// failed start) must not take the test down with SIGPIPE: the write then
// fails with EPIPE and the rest of the input is dropped. Children get the
// default action back.
void ignore_sigpipe_here() { signal(SIGPIPE, SIG_IGN); }

// Replaces the child with the program. A cross build's programs run under
// its emulator (TEST_EMULATOR: the command's words with "|" between them),
// which is given the program and its arguments.
[[noreturn]] void exec_program(const std::string& path, const std::vector<std::string>& args) {
  std::vector<std::string> words;
#ifdef TEST_EMULATOR
  const std::string emulator = TEST_EMULATOR;
  // The bound is <= so that a last word is taken up to the end of the text: "a|b" gives "a" with
  // start 0 and "b" with start 2, then start becomes 4 and the loop ends.
  for (std::size_t start = 0; start <= emulator.size();) {
    const std::size_t end = std::min(emulator.find('|', start), emulator.size());
    words.push_back(emulator.substr(start, end - start));
    start = end + 1;
  }
#endif
  words.push_back(path);
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers are taken only once words is complete, since a growing vector would move its
  // strings and leave them dangling.
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  execvp(argv[0], argv.data());
  // Reached only when exec fails. _exit keeps the child from running the test process's exit
  // handlers or flushing its copied stdio buffers.
  _exit(127);
}

}  // namespace

// The exit code is meaningful only after a normal exit, so that is checked first: on Linux exit(3)
// gives status 768, from which WEXITSTATUS takes 3.
bool RunResult::exited(int code) const { return WIFEXITED(status) && WEXITSTATUS(status) == code; }
bool RunResult::killed_by(int sig) const { return WIFSIGNALED(status) && WTERMSIG(status) == sig; }

RunResult run_program(const std::string& path, const std::vector<std::string>& args,
                      const RunOptions& options) {
  ignore_sigpipe_here();
  int in[2], out[2], err[2];
  if (pipe2(in, O_CLOEXEC) || pipe2(out, O_CLOEXEC) || pipe2(err, O_CLOEXEC)) {
    throw std::runtime_error("pipe failed");
  }
  // A standard output whose reader is gone has none from the start: closed
  // before the fork, so that no write of the program can reach a reader.
  if (options.close_stdout) {
    close(out[0]);
    out[0] = -1;
  }
  pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    // dup2 leaves close-on-exec off on the copies, so 0, 1 and 2 survive the exec while the
    // original pipe ends vanish with it.
    dup2(in[0], 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    if (!options.cwd.empty() && chdir(options.cwd.c_str()) != 0) _exit(126);
    // Texts are compared in UTF-8 unless a test asks for another locale.
    setenv("LC_ALL", "C.UTF-8", 1);
    // putenv keeps the pointer itself, which stays valid because the child's copy of options lasts
    // until exec. Coming after setenv, a setting of LC_ALL here wins.
    for (const std::string& setting : options.env) putenv(const_cast<char*>(setting.c_str()));
    signal(SIGPIPE, SIG_DFL);
    // The hook comes last so that it can override the set-up above, for example by closing a
    // standard descriptor or ignoring a signal.
    if (options.before_exec) options.before_exec();
    exec_program(path, args);
  }
  // The parent must drop its copies of the child's ends: with a write end still open here, the
  // reads below would never see end of file.
  close(in[0]);
  close(out[1]);
  close(err[1]);

  RunResult result;
  std::string_view pending = options.input;
  int in_fd = in[1];
  if (pending.empty()) {
    close(in_fd);
    in_fd = -1;
  }
  const time_t deadline = time(nullptr) + options.timeout_seconds;
  while (out[0] >= 0 || err[0] >= 0 || in_fd >= 0) {
    pollfd fds[3];
    int n = 0;
    if (out[0] >= 0) fds[n++] = {out[0], POLLIN, 0};
    if (err[0] >= 0) fds[n++] = {err[0], POLLIN, 0};
    if (in_fd >= 0) fds[n++] = {in_fd, POLLOUT, 0};
    if (time(nullptr) > deadline) {
      kill(child, SIGKILL);
      break;
    }
    // An interrupted poll leaves the zeroed revents as they were, so the loop below does nothing
    // and the next round polls again.
    if (poll(fds, n, 1000) < 0 && errno != EINTR) break;
    for (int k = 0; k < n; ++k) {
      if (!fds[k].revents) continue;
      if (fds[k].fd == in_fd) {
        ssize_t w = write(in_fd, pending.data(), pending.size());
        if (w > 0) pending.remove_prefix(static_cast<std::size_t>(w));
        if (w < 0 || pending.empty()) {
          close(in_fd);
          in_fd = -1;
        }
        continue;
      }
      char buffer[65536];
      ssize_t r = read(fds[k].fd, buffer, sizeof buffer);
      std::string& sink = fds[k].fd == out[0] ? result.out : result.err;
      if (r > 0) {
        sink.append(buffer, static_cast<std::size_t>(r));
      } else {
        close(fds[k].fd);
        (fds[k].fd == out[0] ? out[0] : err[0]) = -1;
      }
    }
  }
  if (in_fd >= 0) close(in_fd);
  if (out[0] >= 0) close(out[0]);
  if (err[0] >= 0) close(err[0]);
  rusage usage{};
  // wait4 gives the resource usage of this one child; on Linux ru_maxrss is in KiB. After a
  // timeout the status shows death by SIGKILL.
  wait4(child, &result.status, 0, &usage);
  result.max_rss_kib = usage.ru_maxrss;
  return result;
}

ChildProcess::ChildProcess(const std::string& path, const RunOptions& options,
                           int stdout_capacity) {
  ignore_sigpipe_here();
  int in[2], out[2];
  if (pipe2(in, O_CLOEXEC) || pipe2(out, O_CLOEXEC)) throw std::runtime_error("pipe failed");
  // Set before the fork, so the size holds from the program's first write. Linux rounds it up to
  // at least a page.
  if (stdout_capacity > 0) fcntl(out[1], F_SETPIPE_SZ, stdout_capacity);
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 2);
    if (!options.cwd.empty() && chdir(options.cwd.c_str()) != 0) _exit(126);
    // Texts are compared in UTF-8 unless a test asks for another locale.
    setenv("LC_ALL", "C.UTF-8", 1);
    for (const std::string& setting : options.env) putenv(const_cast<char*>(setting.c_str()));
    ::signal(SIGPIPE, SIG_DFL);
    if (options.before_exec) options.before_exec();
    exec_program(path, {});
  }
  close(in[0]);
  close(out[1]);
  in_ = in[1];
  out_fd_ = out[0];
  // The input pipe stays open afterwards, so a program that has used up these answers waits for
  // more instead of seeing end of file.
  send(options.input);
}

ChildProcess::~ChildProcess() {
  // Once the child has been reaped its pid may belong to another process, so it is signalled only
  // while ended_ is false.
  if (!ended_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, &status_, 0);
  }
  if (in_ >= 0) close(in_);
  if (out_fd_ >= 0) close(out_fd_);
}

void ChildProcess::send(const std::string& text) {
  std::string_view rest = text;
  while (!rest.empty()) {
    ssize_t w = write(in_, rest.data(), rest.size());
    if (w <= 0) return;
    rest.remove_prefix(static_cast<std::size_t>(w));
  }
}

void ChildProcess::close_input() {
  if (in_ >= 0) close(in_);
  in_ = -1;
}

bool ChildProcess::pump(int timeout_ms) {
  if (out_fd_ < 0) return false;
  pollfd fd{out_fd_, POLLIN, 0};
  // A timeout or an interrupted poll also returns true: false means only that the output has
  // ended.
  if (poll(&fd, 1, timeout_ms) <= 0) return true;
  char buffer[4096];
  ssize_t r = read(out_fd_, buffer, sizeof buffer);
  if (r <= 0) {
    close(out_fd_);
    out_fd_ = -1;
    return false;
  }
  out_.append(buffer, static_cast<std::size_t>(r));
  return true;
}

bool ChildProcess::wait_for_output(const std::string& text, int timeout_seconds) {
  const time_t deadline = time(nullptr) + timeout_seconds;
  // The search covers all output since the start, so text that was already shown matches at once.
  while (out_.find(text) == std::string::npos) {
    if (time(nullptr) > deadline || !pump(200)) return out_.find(text) != std::string::npos;
  }
  return true;
}

void ChildProcess::signal(int sig) { kill(pid_, sig); }

int ChildProcess::wait() {
  if (ended_) return status_;
  const time_t deadline = time(nullptr) + 60;
  // Output is read on while waiting, because a program blocked on a full pipe would never end. The
  // loop stops when the child is reaped, its output ends or 60 seconds pass; in the last case it
  // is killed before the blocking waitpid.
  while (pump(200) && time(nullptr) <= deadline) {
    if (waitpid(pid_, &status_, WNOHANG) == pid_) {
      ended_ = true;
      return status_;
    }
  }
  if (time(nullptr) > deadline) kill(pid_, SIGKILL);
  waitpid(pid_, &status_, 0);
  ended_ = true;
  return status_;
}

bool wait_for_file(const std::string& dir, const std::string& prefix, int timeout_seconds) {
  const time_t deadline = time(nullptr) + timeout_seconds;
  for (;;) {
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      // rfind from position 0 can match only at the start of the name, which makes it a prefix
      // test.
      if (entry.path().filename().string().rfind(prefix, 0) == 0) return true;
    }
    if (time(nullptr) > deadline) return false;
    usleep(10000);
  }
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "houses-test-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's in place, so pattern then holds the real path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // The error_code overload reports failures without throwing, which a destructor must not do.
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace houses::testing

/*
 * Runs a program on a pseudo-terminal and lets a test type to it, match its output and follow its
 * stops and its end. Three processes take part: the test, which holds the master side; a session
 * leader made by forkpty; and the program, which the leader forks into a foreground group of its
 * own. The leader writes the program's pid and then its wait statuses to a pipe as raw ints. In
 * the test, pump() alone reads both terminal and pipe, and the waiting methods call it until the
 * shared buffers hold what they want or their deadline passes.
 */
#include "pty_session.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

extern char** environ;

namespace houses::testing {
namespace {

using Clock = std::chrono::steady_clock;

// Never negative, since poll would take a negative timeout as "wait forever".
int milliseconds_until(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

void write_whole(int fd, const void* data, std::size_t size) {
  const char* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t written = write(fd, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
}

void set_disposition(int sig, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  sigaction(sig, &action, nullptr);
}

// The session leader on the terminal's slave side (standard input, output
// and error are the terminal). It only makes system calls, since it is a
// fork of the test process.
[[noreturn]] void run_reporter(int report_fd, char** argv, char** envp, const char* cwd,
                               const std::function<void()>& before_exec) {
  // Handing the terminal to the program's group must not stop the reporter
  // when the program has already taken it.
  set_disposition(SIGTTOU, SIG_IGN);
  // The program is not the session leader itself: with a parent in the same session but another
  // group, its group is not orphaned, so the terminal's stop key can stop it.
  const pid_t program = fork();
  if (program < 0) _exit(126);
  if (program == 0) {
    close(report_fd);
    setpgid(0, 0);
    tcsetpgrp(STDIN_FILENO, getpid());
    // Ignored signals stay ignored across exec, so the SIGTTOU setting above would reach the
    // program. This must follow tcsetpgrp, which would stop a background group under the default
    // action.
    for (int sig = 1; sig < 32; ++sig) {
      if (sig != SIGKILL && sig != SIGSTOP) set_disposition(sig, SIG_DFL);
    }
    // The signal mask survives exec too.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    if (cwd[0] != '\0' && chdir(cwd) != 0) _exit(126);
    if (before_exec) before_exec();
    execve(argv[0], argv, envp);
    _exit(127);
  }
  // Done on both sides of the fork, so that it holds whichever runs first.
  setpgid(program, program);
  tcsetpgrp(STDIN_FILENO, program);
  // The pid must go first: pump() takes the first int on the pipe as the pid and the later ones as
  // statuses.
  write_whole(report_fd, &program, sizeof program);
  for (;;) {
    int status = 0;
    // Stops and continues are reported as well as the end, so the loop goes on until an exit or a
    // killing signal.
    if (waitpid(program, &status, WUNTRACED | WCONTINUED) < 0) {
      if (errno == EINTR) continue;
      _exit(125);
    }
    write_whole(report_fd, &status, sizeof status);
    if (WIFEXITED(status) || WIFSIGNALED(status)) _exit(0);
  }
}

std::vector<std::string> environment_with(const std::vector<std::string>& settings) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) environment.emplace_back(*entry);
  for (const std::string& setting : settings) {
    // The name keeps its '=', so that "TERM=" replaces TERM but leaves TERMINFO alone. Each
    // setting must contain one.
    const std::string name = setting.substr(0, setting.find('=') + 1);
    std::erase_if(environment, [&](const std::string& e) { return e.starts_with(name); });
    environment.push_back(setting);
  }
  return environment;
}

// The pointers lead into the strings' own buffers, so the vector must stay alive and unchanged
// until exec.
std::vector<char*> pointers_to(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

PtySession::PtySession(const PtyOptions& options) {
  // Everything the children use is made before the fork.
  std::vector<std::string> arguments{options.program};
  arguments.insert(arguments.end(), options.args.begin(), options.args.end());
  std::vector<std::string> environment = environment_with(options.env);
  std::vector<char*> argv = pointers_to(arguments);
  std::vector<char*> envp = pointers_to(environment);
  const std::string cwd = options.cwd;

  int report_pipe[2];
  if (pipe2(report_pipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  winsize size{};
  size.ws_row = options.rows;
  size.ws_col = options.columns;
  const pid_t leader = forkpty(&master_, nullptr, nullptr, &size);
  if (leader < 0) {
    close(report_pipe[0]);
    close(report_pipe[1]);
    throw std::runtime_error(std::string("forkpty failed: ") + strerror(errno));
  }
  if (leader == 0) {
    close(report_pipe[0]);
    run_reporter(report_pipe[1], argv.data(), envp.data(), cwd.c_str(), options.before_exec);
  }
  reporter_ = leader;
  // With the test's copy of the write end closed, the leader's exit shows as end of file on
  // reports_.
  close(report_pipe[1]);
  reports_ = report_pipe[0];
  fcntl(master_, F_SETFD, FD_CLOEXEC);

  const Clock::time_point deadline = Clock::now() + kPtyWait;
  while (program_ < 0 && pump(milliseconds_until(deadline))) {
    if (Clock::now() >= deadline) break;
  }
  // A constructor that throws gets no destructor call, so the leader and the descriptors are
  // released here.
  if (program_ < 0) {
    kill(reporter_, SIGKILL);
    waitpid(reporter_, nullptr, 0);
    close(reports_);
    close(master_);
    throw std::runtime_error("the program did not start");
  }
}

PtySession::~PtySession() {
  if (program_ > 0 && !ended_) kill(program_, SIGKILL);
  // The reporter ends once it has seen the program end.
  const Clock::time_point deadline = Clock::now() + kPtyWait;
  while (reports_ >= 0 && Clock::now() < deadline && pump(milliseconds_until(deadline))) {
  }
  // The pipe is still open after the deadline, so the leader is killed; otherwise waitpid could
  // block for good.
  if (reports_ >= 0) kill(reporter_, SIGKILL);
  waitpid(reporter_, nullptr, 0);
  if (reports_ >= 0) close(reports_);
  close(master_);
}

void PtySession::type(std::string_view bytes) { write_whole(master_, bytes.data(), bytes.size()); }

// False means that both sources are closed and nothing more can come. A timeout returns true, so
// callers check their own deadlines.
bool PtySession::pump(int timeout_ms) {
  pollfd fds[2];
  nfds_t count = 0;
  if (master_readable_) fds[count++] = {master_, POLLIN, 0};
  if (reports_ >= 0) fds[count++] = {reports_, POLLIN, 0};
  if (count == 0) return false;
  if (poll(fds, count, timeout_ms) <= 0) return true;
  for (nfds_t k = 0; k < count; ++k) {
    if (fds[k].revents == 0) continue;
    char chunk[4096];
    const ssize_t got = read(fds[k].fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (fds[k].fd == master_) {
      // EIO once the last process on the slave side has closed it.
      if (got > 0) {
        output_.append(chunk, static_cast<std::size_t>(got));
      } else {
        master_readable_ = false;
      }
      continue;
    }
    if (got <= 0) {
      close(reports_);
      reports_ = -1;
      continue;
    }
    report_bytes_.append(chunk, static_cast<std::size_t>(got));
    // A read may end inside an int or bring several. With 4-byte ints, 8 bytes holding 4711 and 0
    // set program_ to 4711 and queue status 0; a shorter remainder waits for the next read.
    while (report_bytes_.size() >= sizeof(int)) {
      int value;
      memcpy(&value, report_bytes_.data(), sizeof value);
      report_bytes_.erase(0, sizeof value);
      if (program_ < 0) {
        program_ = value;
        continue;
      }
      // Set on arrival, not when the test takes the status, so the destructor does not signal a
      // pid already reaped.
      if (WIFEXITED(value) || WIFSIGNALED(value)) ended_ = true;
      statuses_.push_back(value);
    }
  }
  return true;
}

// The search starts after the last match, so one piece of output satisfies one wait: in "a? a?",
// two waits for "a?" move match_end_ to 2 and then 5.
bool PtySession::wait_for_text(std::string_view text, std::chrono::milliseconds timeout) {
  const Clock::time_point deadline = Clock::now() + timeout;
  for (;;) {
    const std::size_t at = output_.find(text, match_end_);
    if (at != std::string::npos) {
      match_end_ = at + text.size();
      return true;
    }
    if (Clock::now() >= deadline) return false;
    if (!pump(std::min(milliseconds_until(deadline), 100))) {
      // Nothing more can arrive; one last look at what did.
      const std::size_t last = output_.find(text, match_end_);
      if (last == std::string::npos) return false;
      match_end_ = last + text.size();
      return true;
    }
  }
}

// Unlike wait_for_text, allows nothing between the last match and the text. On a mismatch
// match_end_ stays put.
bool PtySession::wait_for_next(std::string_view text, std::chrono::milliseconds timeout) {
  const Clock::time_point deadline = Clock::now() + timeout;
  while (output_.size() - match_end_ < text.size() && Clock::now() < deadline) {
    if (!pump(std::min(milliseconds_until(deadline), 100))) break;
  }
  if (output_after_match().substr(0, text.size()) != text) return false;
  match_end_ += text.size();
  return true;
}

// The view points into output_, so it holds only until pump() next appends.
std::string_view PtySession::output_after_match() const {
  return std::string_view(output_).substr(match_end_);
}

termios PtySession::settings() const {
  termios settings{};
  tcgetattr(master_, &settings);
  return settings;
}

// A change of settings wakes no poll, so they are looked at again at least every 5 ms or so.
bool PtySession::wait_for_settings(const std::function<bool(const termios&)>& ready,
                                   std::chrono::milliseconds timeout) {
  const Clock::time_point deadline = Clock::now() + timeout;
  for (;;) {
    if (ready(settings())) return true;
    if (Clock::now() >= deadline) return false;
    // Also keeps the terminal's output drained while the program runs on.
    if (!pump(std::min(milliseconds_until(deadline), 5))) {
      return ready(settings());
    }
  }
}

// Takes the oldest queued status, at once if there is one; nothing on timeout or when reports have
// ended.
std::optional<int> PtySession::wait_for_status_change(std::chrono::milliseconds timeout) {
  const Clock::time_point deadline = Clock::now() + timeout;
  while (statuses_.empty() && Clock::now() < deadline) {
    if (!pump(std::min(milliseconds_until(deadline), 100))) break;
  }
  if (statuses_.empty()) return std::nullopt;
  const int status = statuses_.front();
  statuses_.pop_front();
  return status;
}

// Stops and continues met on the way are taken from the queue and dropped, all under one deadline.
std::optional<int> PtySession::wait_for_end(std::chrono::milliseconds timeout) {
  const Clock::time_point deadline = Clock::now() + timeout;
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    const std::optional<int> status = wait_for_status_change(std::max(left, decltype(left){0}));
    if (!status) return std::nullopt;
    if (WIFEXITED(*status) || WIFSIGNALED(*status)) {
      // The status can arrive before the terminal has handed over all the
      // program wrote: read on until the slave side is closed (EIO).
      while (master_readable_ && Clock::now() < deadline && pump(milliseconds_until(deadline))) {
      }
      return status;
    }
  }
}

// Reaches the program alone, whereas an interrupt key typed at the terminal signals the whole
// foreground group.
void PtySession::send_signal(int sig) { kill(program_, sig); }

}  // namespace houses::testing

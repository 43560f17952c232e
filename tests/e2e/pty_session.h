// A program on a pseudo-terminal, for the end-to-end tests of what a user
// sees and types.
//
// The program runs as a job of a small stand-in for an interactive shell: a
// session leader that owns the terminal starts the program in a process group
// of its own, makes that group the terminal's foreground group and reports
// every change of the program's state (stopped, continued, ended). So Ctrl-C
// and Ctrl-Z typed on the terminal reach the program as they do under a shell
// with job control, and a stopped program really stops (a process group
// without such a parent would have its Ctrl-Z discarded by the kernel).
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace houses::testing {

struct PtyOptions {
  std::string program;
  std::vector<std::string> args;
  std::string cwd;                    // empty: the test's own directory
  std::vector<std::string> env;       // NAME=value settings on top of the test's environment
  std::function<void()> before_exec;  // runs in the program's process (resource limits)
  unsigned short rows = 24;
  unsigned short columns = 80;
};

// Generous, because the tests run on loaded machines and under sanitizers; a
// wait only lasts this long when what it waits for does not happen.
inline constexpr std::chrono::milliseconds kPtyWait{30000};

class PtySession {
 public:
  // Starts the program; throws std::runtime_error when it cannot.
  explicit PtySession(const PtyOptions& options);
  // Kills the program if it is still there.
  ~PtySession();
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  pid_t pid() const { return program_; }

  // Types bytes on the terminal's keyboard.
  void type(std::string_view bytes);

  // Waits until `text` appears in what the terminal shows after the previous
  // match; the next wait looks after this one. False on timeout.
  bool wait_for_text(std::string_view text, std::chrono::milliseconds timeout = kPtyWait);
  // Waits until the terminal shows `text` right after the previous match,
  // with nothing in between. False when something else is shown, or on
  // timeout.
  bool wait_for_next(std::string_view text, std::chrono::milliseconds timeout = kPtyWait);
  // Everything shown so far, and the part after the last match.
  const std::string& output() const { return output_; }
  std::string_view output_after_match() const;

  // The terminal's settings as the program sees them.
  termios settings() const;
  // Waits until the settings satisfy `ready`. False on timeout.
  bool wait_for_settings(const std::function<bool(const termios&)>& ready,
                         std::chrono::milliseconds timeout = kPtyWait);

  // The program's next change of state, as waitpid(WUNTRACED | WCONTINUED)
  // reports it; nothing on timeout.
  std::optional<int> wait_for_status_change(std::chrono::milliseconds timeout = kPtyWait);
  // The program's end (exit or death), passing over stops and continues.
  std::optional<int> wait_for_end(std::chrono::milliseconds timeout = kPtyWait);

  void send_signal(int sig);

 private:
  // Reads what has arrived from the terminal and from the reporter, waiting
  // at most `timeout_ms` for the first of it. False when nothing is left to
  // arrive.
  bool pump(int timeout_ms);

  int master_ = -1;
  bool master_readable_ = true;  // until the slave side has closed
  int reports_ = -1;             // the reporter's pipe
  pid_t reporter_ = -1;          // the session leader
  pid_t program_ = -1;
  bool ended_ = false;  // the program's end has been reported
  std::string output_;
  std::size_t match_end_ = 0;
  std::string report_bytes_;
  std::deque<int> statuses_;
};

}  // namespace houses::testing

// Runs a built program as a child process, for the end-to-end tests: in a
// chosen working directory, with given standard input, and with a hook that
// runs in the child before exec (resource limits, signal dispositions).
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace houses::testing {

struct RunResult {
  int status = -1;       // wait status as waitpid gives it
  std::string out;       // standard output
  std::string err;       // standard error
  long max_rss_kib = 0;  // the most memory the program had in use at once
  bool exited(int code) const;
  bool killed_by(int sig) const;
};

struct RunOptions {
  std::string cwd;                    // empty: the test's own directory
  std::string input;                  // standard input (a pipe that ends after it)
  bool close_stdout = false;          // standard output a pipe whose reader is gone
  std::vector<std::string> env;       // NAME=value settings (LC_ALL is C.UTF-8 unless set here)
  std::function<void()> before_exec;  // runs in the child
  int timeout_seconds = 120;

  RunOptions& in(std::string dir) {
    cwd = std::move(dir);
    return *this;
  }
  RunOptions& with_input(std::string text) {
    input = std::move(text);
    return *this;
  }
  RunOptions& with_env(std::string setting) {
    env.push_back(std::move(setting));
    return *this;
  }
  RunOptions& before(std::function<void()> hook) {
    before_exec = std::move(hook);
    return *this;
  }
  RunOptions& without_stdout() {
    close_stdout = true;
    return *this;
  }
};

// Options for a run in directory `cwd`.
inline RunOptions in_dir(std::string cwd) { return RunOptions().in(std::move(cwd)); }

RunResult run_program(const std::string& path, const std::vector<std::string>& args,
                      const RunOptions& options);

// A program left running while the test talks to it through pipes: answers
// are sent piece by piece, output is awaited, signals are sent.
class ChildProcess {
 public:
  // Standard output goes to a pipe of `stdout_capacity` bytes (the pipe's
  // default when 0); a small one makes the program wait once it is full.
  ChildProcess(const std::string& path, const RunOptions& options, int stdout_capacity = 0);
  ~ChildProcess();  // kills the program if it is still running
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  void send(const std::string& text);
  void close_input();
  // Waits until `text` has appeared on standard output; false on timeout.
  bool wait_for_output(const std::string& text, int timeout_seconds = 30);
  void signal(int sig);
  // Waits for the end (reading standard output meanwhile), wait status.
  int wait();
  const std::string& out() const { return out_; }

 private:
  bool pump(int timeout_ms);
  pid_t pid_ = -1;
  int in_ = -1;
  int out_fd_ = -1;
  std::string out_;
  bool ended_ = false;
  int status_ = -1;
};

// True when `dir` holds a file whose name starts with `prefix` (waits up to
// `timeout_seconds` for it).
bool wait_for_file(const std::string& dir, const std::string& prefix, int timeout_seconds = 30);

// A fresh directory under the system's temporary directory, removed with
// everything in it when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  std::vector<std::string> entries() const;  // names in the directory, sorted

 private:
  std::string path_;
};

std::string read_file(const std::string& path);
// The lines of a text with DOS line ends, as an editor shows them: split at
// each CR LF; a last line without one is a line too.
std::vector<std::string> crlf_lines(const std::string& text);
// How often `what` stands in `text`.
std::size_t occurrences(const std::string& text, const std::string& what);
void write_file(const std::string& path, const std::string& content);

}  // namespace houses::testing

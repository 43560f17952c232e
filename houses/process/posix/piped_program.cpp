// A program run with pipes on Linux and the other POSIX systems:
// posix_spawn with the three pipes put in place of its standard streams,
// then one poll loop that feeds its input and drains its two outputs
// together, so that neither side ever waits for the other with a full pipe.
#include "process/piped_program.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

extern char** environ;

namespace houses {
namespace {

// A pipe's two ends, closed on exec (the child gets copies made by dup2).
struct Pipe {
  int read = -1, write = -1;
  bool open() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return false;
    read = ends[0];
    write = ends[1];
    return true;
  }
};

void close_end(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

void close_pipes(std::span<Pipe> pipes) {
  for (Pipe& p : pipes) {
    close_end(p.read);
    close_end(p.write);
  }
}

int spawn(const std::filesystem::path& program, std::span<const std::string> arguments,
          const Pipe& in, const Pipe& out, const Pipe& err, pid_t& child) {
  std::vector<char*> argv;
  std::string path = program.string();
  argv.push_back(path.data());
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in.read, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out.write, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err.write, STDERR_FILENO);
  posix_spawnattr_init(&attributes);
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);  // ignored here; the child's writes to a closed pipe end it
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  const int error = posix_spawn(&child, path.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return error;
}

// SIGPIPE held back while the input is written, so that a program that
// stops reading makes the write fail (EPIPE) instead of ending the caller,
// whatever the caller does with the signal; one raised here is taken
// before it is let through again.
class PipeSignalHeld {
 public:
  PipeSignalHeld() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_, &before_);
    sigset_t pending;
    sigpending(&pending);
    was_pending_ = sigismember(&pending, SIGPIPE) == 1;
  }
  ~PipeSignalHeld() {
    if (sigismember(&before_, SIGPIPE) != 1 && !was_pending_) {
      const timespec now{0, 0};
      while (sigtimedwait(&pipe_, nullptr, &now) == SIGPIPE) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
  }
  PipeSignalHeld(const PipeSignalHeld&) = delete;
  PipeSignalHeld& operator=(const PipeSignalHeld&) = delete;

 private:
  sigset_t pipe_, before_;
  bool was_pending_ = false;
};

// Reads what is there; false at the end of the stream (or on an error).
bool drain(int fd, std::string& into) {
  char buffer[65536];
  const ssize_t got = read(fd, buffer, sizeof buffer);
  if (got > 0) {
    into.append(buffer, static_cast<std::size_t>(got));
    return true;
  }
  return got < 0 && (errno == EINTR || errno == EAGAIN);
}

}  // namespace

PipedRun run_piped(const std::filesystem::path& program, std::span<const std::string> arguments,
                   std::string_view input) {
  PipedRun run;
  Pipe pipes[3];
  Pipe &in = pipes[0], &out = pipes[1], &err = pipes[2];
  for (Pipe& p : pipes) {
    if (!p.open()) {
      run.start_error = errno;
      close_pipes(pipes);
      return run;
    }
  }
  pid_t child = -1;
  run.start_error = spawn(program, arguments, in, out, err, child);
  close_end(in.read);
  close_end(out.write);
  close_end(err.write);
  if (run.start_error != 0) {
    close_pipes(pipes);
    return run;
  }

  fcntl(in.write, F_SETFL, fcntl(in.write, F_GETFL) | O_NONBLOCK);
  if (input.empty()) close_end(in.write);
  const PipeSignalHeld held;
  while (in.write >= 0 || out.read >= 0 || err.read >= 0) {
    pollfd watched[3] = {{in.write, POLLOUT, 0}, {out.read, POLLIN, 0}, {err.read, POLLIN, 0}};
    if (poll(watched, 3, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (watched[0].revents != 0) {
      const ssize_t put = write(in.write, input.data(), input.size());
      if (put > 0) input.remove_prefix(static_cast<std::size_t>(put));
      // The whole input given, or a reader that stopped reading (EPIPE).
      if (input.empty() || (put < 0 && errno != EINTR && errno != EAGAIN)) close_end(in.write);
    }
    if (watched[1].revents != 0 && !drain(out.read, run.out)) close_end(out.read);
    if (watched[2].revents != 0 && !drain(err.read, run.err)) close_end(err.read);
  }
  close_pipes(pipes);

  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return run;
  }
  if (WIFEXITED(status)) run.exit_status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  return run;
}

}  // namespace houses

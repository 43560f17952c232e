/*
 * Forks a child that asks to be traced and stops itself, then moves it from one system call stop
 * to the next until an open succeeds on a file with the wanted name. The number of a call is known
 * at its entry stop and its result at the exit stop, so the loop carries the number from one to
 * the other. Once the signal is sent and the child detached, a last wait collects how it ended.
 */
#include "traced_run.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace houses::testing {
namespace {

constexpr int kCannotTrace = 120;

// Some architectures lack the older calls, hence the conditions around them.
bool is_open_call(unsigned long long number) {
  switch (number) {
#ifdef SYS_open
    case SYS_open:
#endif
#ifdef SYS_creat
    case SYS_creat:
#endif
#ifdef SYS_openat2
    case SYS_openat2:
#endif
    case SYS_openat:
      return true;
    default:
      return false;
  }
}

// The name of the file behind descriptor `fd` of process `pid`.
std::string file_name(pid_t pid, long long fd) {
  const std::string link = "/proc/" + std::to_string(pid) + "/fd/" + std::to_string(fd);
  char target[4096];
  const ssize_t length = readlink(link.c_str(), target, sizeof target - 1);
  if (length <= 0) return {};
  const std::string path(target, static_cast<std::size_t>(length));
  // A target without a slash, such as a pipe's, is kept whole, because npos + 1 wraps to 0.
  return path.substr(path.rfind('/') + 1);
}

}  // namespace

std::optional<int> signal_after_open(const std::string& program, const std::string& cwd,
                                     const std::string& prefix, int sig, std::string& why) {
  const pid_t child = fork();
  if (child < 0) {
    why = "fork failed";
    return std::nullopt;
  }
  if (child == 0) {
    const int null = open("/dev/null", O_RDWR);
    for (int fd = 0; fd <= 2; ++fd) dup2(null, fd);
    if (chdir(cwd.c_str()) != 0) _exit(126);
    setenv("LC_ALL", "C.UTF-8", 1);
    // An ignored signal would stay ignored across exec.
    signal(SIGPIPE, SIG_DFL);
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(kCannotTrace);
    // Holds the child before exec until the parent has set the trace options.
    raise(SIGSTOP);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFSTOPPED(status)) {
    why = "ptrace is not permitted here";
    return std::nullopt;
  }
  // TRACESYSGOOD adds 0x80 to the signal of system call stops, which tells them from a real
  // SIGTRAP; EXITKILL ends the child if the test dies.
  ptrace(PTRACE_SETOPTIONS, child, nullptr,
         reinterpret_cast<void*>(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL | PTRACE_O_TRACEEXEC));
  unsigned long long call = ~0ull;  // the system call being made
  int pass_on = 0;                  // a signal to hand on to the program
  for (;;) {
    ptrace(PTRACE_SYSCALL, child, nullptr, reinterpret_cast<void*>(static_cast<long>(pass_on)));
    // Cleared at once so that a signal is handed on only once.
    pass_on = 0;
    if (waitpid(child, &status, 0) < 0 || WIFEXITED(status) || WIFSIGNALED(status)) {
      why = "the program never opened a file named " + prefix + "...";
      return std::nullopt;
    }
    if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
      // A signal for the program, or the stop at exec.
      if (status >> 16 == 0 && WSTOPSIG(status) != SIGTRAP) pass_on = WSTOPSIG(status);
      continue;
    }
    __ptrace_syscall_info info{};
    if (ptrace(PTRACE_GET_SYSCALL_INFO, child, reinterpret_cast<void*>(sizeof info), &info) <= 0) {
      why = "PTRACE_GET_SYSCALL_INFO failed: " + std::string(strerror(errno));
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      return std::nullopt;
    }
    if (info.op == PTRACE_SYSCALL_INFO_ENTRY) {
      call = info.entry.nr;
      continue;
    }
    if (info.op != PTRACE_SYSCALL_INFO_EXIT || info.exit.is_error || !is_open_call(call)) continue;
    if (file_name(child, info.exit.rval).rfind(prefix, 0) != 0) continue;
    // The child is still stopped, so the signal stays pending until the detach lets it run.
    kill(child, sig);
    ptrace(PTRACE_DETACH, child, nullptr, nullptr);
    waitpid(child, &status, 0);
    return status;
  }
}

}  // namespace houses::testing

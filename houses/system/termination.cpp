#include "system/termination.h"

#include <errno.h>
#include <limits.h>
#include <signal.h>
#include <string.h>
#include <unistd.h>

#include <atomic>

namespace houses::termination {
namespace {

// Written only outside signal handlers, with the handlers' signals blocked,
// so that a handler never sees a half-written path or settings.
char temp_path[PATH_MAX];
volatile sig_atomic_t have_temp_path = 0;
termios terminal_settings;
int terminal_fd = -1;
volatile sig_atomic_t have_terminal = 0;

constexpr int kStopSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};

// Blocks the signals whose handler reads the remembered path and settings.
class BlockStopSignals : public SignalsBlocked {
 public:
  BlockStopSignals() : SignalsBlocked(kStopSignals) {}
};

void on_stop_signal(int sig) {
  int saved_errno = errno;
  if (have_temp_path) unlink(temp_path);
  restore_terminal();
  // End by the same signal, with its default action, so that the parent sees
  // how the program ended.
  signal(sig, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(sig);
  errno = saved_errno;
}

}  // namespace

void install_handlers() {
  static std::atomic<bool> installed{false};
  if (installed.exchange(true)) return;
  struct sigaction action {};
  action.sa_handler = on_stop_signal;
  sigemptyset(&action.sa_mask);
  for (int sig : kStopSignals) sigaddset(&action.sa_mask, sig);
  action.sa_flags = 0;  // no SA_RESTART: a blocking read returns at once
  for (int sig : kStopSignals) sigaction(sig, &action, nullptr);
  signal(SIGPIPE, SIG_IGN);
}

void remember_temp_file(const char* path) {
  BlockStopSignals block;
  size_t length = strlen(path);
  if (length >= sizeof temp_path) {
    have_temp_path = 0;
    return;
  }
  memcpy(temp_path, path, length + 1);
  have_temp_path = 1;
}

void forget_temp_file() {
  BlockStopSignals block;
  have_temp_path = 0;
}

void remember_terminal(int fd, const termios& settings) {
  BlockStopSignals block;
  terminal_settings = settings;
  terminal_fd = fd;
  have_terminal = 1;
}

void forget_terminal() {
  BlockStopSignals block;
  have_terminal = 0;
}

void restore_terminal() {
  if (have_terminal) tcsetattr(terminal_fd, TCSANOW, &terminal_settings);
}

}  // namespace houses::termination

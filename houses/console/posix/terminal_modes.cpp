#include "console/detail/terminal_modes.h"

#include <errno.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "process/cleanup.h"

namespace houses::terminal_modes {
namespace {

// The terminal's state, kept here and nowhere else. Changed only inside a
// cleanup::Critical section, so that the suspend, continue and fatal-signal
// handlers never see it half-changed.
int terminal_fd = -1;
termios as_found;
termios key_settings;
volatile sig_atomic_t key_settings_in_force = 0;
int cleanup_handle = -1;  // the restore on the clean-up chain

// What the console is doing; the handlers do not look at these.
bool awaiting_key = false;
bool quiet = false;

struct sigaction suspend_action;
struct sigaction continue_action;

void set_settings(const termios& settings) {
  while (tcsetattr(terminal_fd, TCSANOW, &settings) != 0 && errno == EINTR) {
  }
}

// The settings as found, if the key settings are in force. Async-signal-safe:
// the clean-up chain and the suspend handler call it.
void restore_as_found(void* = nullptr) {
  if (key_settings_in_force) tcsetattr(terminal_fd, TCSANOW, &as_found);
}

// Puts in force the settings that the current state asks for.
void apply() {
  cleanup::Critical critical;
  const bool want_key_settings = awaiting_key || quiet;
  if (want_key_settings && !key_settings_in_force) {
    key_settings_in_force = 1;
    set_settings(key_settings);
  } else if (!want_key_settings && key_settings_in_force) {
    set_settings(as_found);
    key_settings_in_force = 0;
  }
}

// Ctrl-Z: the shell gets the terminal back as it was found, the process
// stops as it would without this handler, and once continued the key
// settings are back in force.
void on_suspend(int) {
  const int saved_errno = errno;
  restore_as_found();

  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  sigaction(SIGTSTP, &default_action, nullptr);
  sigset_t suspend;
  sigemptyset(&suspend);
  sigaddset(&suspend, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &suspend, nullptr);
  raise(SIGTSTP);  // the process stops here until SIGCONT

  sigprocmask(SIG_BLOCK, &suspend, nullptr);
  sigaction(SIGTSTP, &suspend_action, nullptr);
  if (key_settings_in_force) tcsetattr(terminal_fd, TCSANOW, &key_settings);
  errno = saved_errno;
}

// Continued after a stop that did not go through on_suspend (SIGSTOP, or a
// stop for reading in the background): whoever had the terminal meanwhile
// may have put other settings in force.
void on_continue(int) {
  const int saved_errno = errno;
  if (key_settings_in_force) tcsetattr(terminal_fd, TCSANOW, &key_settings);
  errno = saved_errno;
}

void at_exit() {
  if (terminal_fd >= 0) give_back();
}

void install_handlers_once() {
  static bool installed = false;
  if (installed) return;
  installed = true;

  suspend_action.sa_handler = on_suspend;
  sigemptyset(&suspend_action.sa_mask);
  suspend_action.sa_flags = SA_RESTART;
  struct sigaction previous {};
  sigaction(SIGTSTP, nullptr, &previous);
  // A program started with Ctrl-Z ignored (no job control) keeps it ignored.
  if (previous.sa_handler != SIG_IGN) sigaction(SIGTSTP, &suspend_action, nullptr);

  continue_action.sa_handler = on_continue;
  sigemptyset(&continue_action.sa_mask);
  continue_action.sa_flags = SA_RESTART;
  sigaction(SIGCONT, &continue_action, nullptr);

  atexit(at_exit);
}

}  // namespace

bool take(int fd) {
  if (terminal_fd == fd && key_settings_in_force) return true;  // already ours
  termios settings;
  if (!isatty(fd) || tcgetattr(fd, &settings) != 0) return false;
  {
    cleanup::Critical critical;
    terminal_fd = fd;
    as_found = settings;
    key_settings = settings;
    key_settings.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    key_settings.c_cc[VMIN] = 1;
    key_settings.c_cc[VTIME] = 0;
    key_settings_in_force = 0;
    awaiting_key = false;
    quiet = false;
    if (cleanup_handle < 0) cleanup_handle = cleanup::add(restore_as_found, nullptr);
  }
  install_handlers_once();
  return true;
}

bool typing_is_echoed() { return terminal_fd >= 0 && !quiet && (as_found.c_lflag & ECHO) != 0; }

std::size_t begin_key_read() {
  if (terminal_fd < 0) return 0;
  awaiting_key = true;
  cleanup::Critical critical;
  if (key_settings_in_force) return 0;  // kept quiet: nothing has been echoed since
  key_settings_in_force = 1;
  // Line mode goes off first, with echo still on: everything waiting then,
  // half-typed lines included, has been echoed, and whatever arrives before
  // echo goes off too is echoed as it comes. So the count never takes an
  // unseen byte for a seen one.
  int waiting = 0;
  if ((as_found.c_lflag & ECHO) != 0) {
    termios line_mode_off = key_settings;
    line_mode_off.c_lflag |= ECHO;
    set_settings(line_mode_off);
    if (ioctl(terminal_fd, FIONREAD, &waiting) != 0 || waiting < 0) waiting = 0;
  }
  set_settings(key_settings);
  return static_cast<std::size_t>(waiting);
}

void end_key_read() {
  if (terminal_fd < 0) return;
  awaiting_key = false;
  apply();
}

void keep_quiet(bool keep) {
  if (terminal_fd < 0) return;
  quiet = keep;
  apply();
}

void drop_typed() {
  if (terminal_fd < 0) return;
  while (tcflush(terminal_fd, TCIFLUSH) != 0 && errno == EINTR) {
  }
}

void give_back() {
  if (terminal_fd < 0) return;
  awaiting_key = false;
  quiet = false;
  apply();
  cleanup::Critical critical;
  cleanup::remove(cleanup_handle);
  cleanup_handle = -1;
  terminal_fd = -1;
}

}  // namespace houses::terminal_modes

// What ends a Windows console program from outside: Ctrl-C and Ctrl-Break,
// closing the console window, logging off and shutting down arrive as console
// control events (SetConsoleCtrlHandler), on a thread of their own. The
// handler takes the clean-up lock (so that the program is not in the middle
// of a step the chain must not see half done), runs the chain and ends the
// process with STATUS_CONTROL_C_EXIT, the status Windows gives a program that
// Ctrl-C has ended.
#include "process/termination.h"

#include <windows.h>

#include "process/cleanup.h"
#include "process/windows/cleanup_lock.h"

namespace houses::termination {
namespace {

constexpr UINT kControlCExit = 0xC000013A;  // STATUS_CONTROL_C_EXIT

BOOL WINAPI on_console_event(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      break;
    default:
      return FALSE;
  }
  // Never left: the process ends with the lock held, so that nothing of the
  // program's own runs after the clean-up.
  EnterCriticalSection(&cleanup::lock());
  cleanup::run_all();
  TerminateProcess(GetCurrentProcess(), kControlCExit);
  return TRUE;
}

}  // namespace

void install_handlers() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  cleanup::lock();  // made before any event can arrive
  SetConsoleCtrlHandler(on_console_event, TRUE);
}

}  // namespace houses::termination

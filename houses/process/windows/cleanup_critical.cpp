// Critical sections of the clean-up chain on Windows. A console event
// (Ctrl-C, the window closed) runs the chain on a thread of its own while the
// program goes on; that thread takes the same lock first (termination.cpp),
// so that it never sees a change half made and never runs in the middle of a
// step such as moving the finished file into place.
#include <windows.h>

#include "process/cleanup.h"
#include "process/windows/cleanup_lock.h"

namespace houses::cleanup {

CRITICAL_SECTION& lock() {
  static struct Lock {
    Lock() { InitializeCriticalSection(&section); }
    CRITICAL_SECTION section;
  } instance;
  return instance.section;
}

Critical::Critical() { EnterCriticalSection(&lock()); }  // nests: the lock is recursive

Critical::~Critical() { LeaveCriticalSection(&lock()); }

}  // namespace houses::cleanup

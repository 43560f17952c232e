#include "process/cleanup.h"

#include <atomic>

namespace houses::cleanup {
namespace {

// A slot is filled (action and argument written, then `used` set) and
// emptied (`used` cleared) only inside a Critical section; the lock-free
// atomics keep the order as a signal handler sees it. Critical itself is
// the platform's: signals held back on POSIX systems (posix/), a lock that
// the console-event thread takes on Windows (windows/).
struct Entry {
  std::atomic<Action> action{nullptr};
  std::atomic<void*> arg{nullptr};
  std::atomic<bool> used{false};
  std::atomic<unsigned> order{0};  // later additions have higher numbers
};

Entry chain[kCapacity];
unsigned next_order = 1;

static_assert(std::atomic<Action>::is_always_lock_free);
static_assert(std::atomic<void*>::is_always_lock_free);
static_assert(std::atomic<bool>::is_always_lock_free);
static_assert(std::atomic<unsigned>::is_always_lock_free);

}  // namespace

int add(Action action, void* arg) {
  Critical critical;
  for (int handle = 0; handle < kCapacity; ++handle) {
    Entry& entry = chain[handle];
    if (entry.used.load()) continue;
    entry.action.store(action);
    entry.arg.store(arg);
    entry.order.store(next_order++);
    entry.used.store(true);
    return handle;
  }
  return -1;
}

void remove(int handle) {
  if (handle < 0 || handle >= kCapacity) return;
  Critical critical;
  chain[handle].used.store(false);
}

void run_all() {
  for (;;) {
    Entry* latest = nullptr;
    for (Entry& entry : chain) {
      if (entry.used.load() && (latest == nullptr || entry.order.load() > latest->order.load())) {
        latest = &entry;
      }
    }
    if (latest == nullptr) return;
    latest->used.store(false);
    latest->action.load()(latest->arg.load());
  }
}

}  // namespace houses::cleanup

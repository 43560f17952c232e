// Clean-up that must happen however the program ends.
//
// A module that would leave something behind if the program were stopped half
// way (a temporary file not yet renamed into place, a terminal in key mode)
// puts an action on one shared chain for as long as that thing exists. The
// fatal-signal handlers and the out-of-memory handler run the chain; they
// know nothing of files or terminals.
//
// An action may run inside a signal handler: it makes only
// async-signal-safe calls, and everything it reads is changed inside a
// Critical section, so that it never sees a half-made change.
#pragma once

namespace houses::cleanup {

using Action = void (*)(void* arg);

// How many actions the chain holds at once.
inline constexpr int kCapacity = 16;

// Puts `action(arg)` on the chain. Gives the handle to take it off again, or
// -1 when the chain is full.
int add(Action action, void* arg);

// Takes an action off the chain; -1 is ignored.
void remove(int handle);

// Runs every action on the chain, the latest added first, and takes each off
// before running it, so that none runs twice. Async-signal-safe.
void run_all();

// While a Critical exists, no clean-up runs: the signals whose handlers run
// the chain wait until the last one ends. Both what the actions read and
// steps that must look like one to them (creating a file and putting its
// removal on the chain) happen inside one. Nests. The signals are held back
// for the calling thread; the programs run on one.
class Critical {
 public:
  Critical();
  ~Critical();
  Critical(const Critical&) = delete;
  Critical& operator=(const Critical&) = delete;
};

}  // namespace houses::cleanup

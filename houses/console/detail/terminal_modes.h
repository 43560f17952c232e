// The settings of the terminal the console reads keys from.
//
// Between reads the terminal keeps the settings it was found with (canonical
// mode and echo, so that a number is typed with the terminal's own line
// editing). While a key is awaited, and during a long run that keeps keys
// quiet, canonical mode and echo are off; signal keys still work. Whatever
// happens, the terminal is left as it was found:
//   - on return to the settings as found, and at exit() through an exit hook;
//   - on every signal that ends the program, through the clean-up chain;
//   - on Ctrl-Z (SIGTSTP): the settings as found while the program is
//     stopped, and the key settings again once it is continued (also after a
//     stop by any other signal, on SIGCONT).
#pragma once

#include <cstddef>

namespace houses::terminal_modes {

// Takes over the terminal on `fd` and remembers its settings as found.
// Installs the suspend and continue handlers and the exit hook (once). False
// when `fd` is not a terminal.
bool take(int fd);

// True when what is typed between reads is echoed: the settings as found
// echo, and keys are not being kept quiet.
bool typing_is_echoed();

// Key settings on (canonical mode and echo off, one byte at a time) while a
// key is awaited, then back to the settings between reads. begin_key_read()
// tells how many bytes had been typed, and echoed, before echo went off.
std::size_t begin_key_read();
void end_key_read();

// Keys typed between reads are not shown (true), or the settings as found
// come back (false).
void keep_quiet(bool quiet);

// Drops everything typed and not yet read.
void drop_typed();

// The settings as found, now; the terminal is not touched again until the
// next take().
void give_back();

}  // namespace houses::terminal_modes

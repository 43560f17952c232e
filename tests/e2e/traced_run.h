// A program stopped at an exact point for the end-to-end tests: right after
// the system call that opens a given file returns.
#pragma once

#include <optional>
#include <string>

namespace houses::testing {

// Runs `program` (no arguments, standard streams on /dev/null, LC_ALL=C.UTF-8)
// in `cwd` under ptrace. When an open(2) call of it returns a descriptor for
// a file whose name starts with `prefix`, `sig` is sent to it there, so that
// the signal is taken before the program's next instruction; the program is
// then let go untraced. Gives its wait status. Nothing when the program cannot
// be traced here or never opened such a file; `why` then says which.
std::optional<int> signal_after_open(const std::string& program, const std::string& cwd,
                                     const std::string& prefix, int sig, std::string& why);

}  // namespace houses::testing

// Another program run to its end with pipes for its standard streams: the
// bytes given are its standard input, and what it writes on standard output
// and standard error is read back whole. It is started by its path, with an
// argument vector, never through a shell or the PATH, with the signals it
// would otherwise inherit blocked or ignored back at their defaults.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace houses {

struct PipedRun {
  int start_error = 0;   // errno when the program did not start (ENOENT: no such file)
  int exit_status = -1;  // its status when it exited
  int signal = 0;        // the signal that ended it, when one did
  std::string out, err;
};

// Runs `program` with `arguments` (argv[1] onwards; argv[0] is its path).
// Its standard input ends after `input` (if it stops reading earlier, the
// rest is dropped, and no SIGPIPE reaches the caller); the call returns
// when it has ended.
PipedRun run_piped(const std::filesystem::path& program, std::span<const std::string> arguments,
                   std::string_view input);

}  // namespace houses

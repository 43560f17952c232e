// Messages for the user on standard error, and the command line both
// programs understand (help and version only).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace houses {

// Writes "<program>: <text>" and a line break to standard error, in the
// locale's character set. Whatever in the text could drive the terminal or
// is not UTF-8 is shown escaped, as echoed() shows it.
void report_error(std::string_view program, std::string_view utf8_text);

// The longest value a message echoes, in characters.
inline constexpr std::size_t kLongestEchoedValue = 200;

// A value from the user or from a file (an option's value, a cell, a name),
// as a message shows it: each unprintable character (charset.h) as
// "\x1b" or "\u009b", each byte that is not UTF-8 as "\xff", and cut after
// kLongestEchoedValue characters, with "…" where it was cut.
std::string echoed(std::string_view value);

// The system's reason for an errno value, as the C library words it.
std::string system_reason(int error);

struct ProgramInfo {
  std::string_view name;   // "latsheet"
  std::string_view usage;  // Polish usage text in UTF-8, ending with a line break
};

// With no arguments: nothing (the program runs). "-h"/"--help": usage on
// standard output, status 0. "--version": version, status 0. Either of them
// is the product of the run: when it cannot be written whole, an error on
// standard error and status 1. Anything else: an error and the usage on
// standard error, status 2.
std::optional<int> handle_arguments(int argc, char** argv, const ProgramInfo& program);

}  // namespace houses

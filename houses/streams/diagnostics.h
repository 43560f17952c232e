// Messages for the user on standard error, and the command line both
// programs understand (help and version only).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace houses {

// Writes "<program>: <text>" and a line break to standard error, in the
// locale's character set.
void report_error(std::string_view program, std::string_view utf8_text);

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

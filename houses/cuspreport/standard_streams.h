// The command line's texts for the user: the help, the version and the
// summary on standard output (a failed write is an error), usage errors on
// standard error.
#pragma once

#include <string_view>

namespace houses::cuspreport {

// Shows a UTF-8 text on standard output in the locale's character set and
// closes it; 0, or 1 with a message when it could not be written.
int print_to_standard_output(std::string_view utf8_text);

// Shows "cuspreport: <message>" and the usage reminder on standard error;
// returns 2, the status of a usage error.
int usage_failure(std::string_view message);

}  // namespace houses::cuspreport

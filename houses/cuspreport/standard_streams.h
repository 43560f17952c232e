// The command line's usage errors on standard error. (The help, the version
// and the summary go to standard output through write_product,
// streams/standard_output.h.)
#pragma once

#include <string_view>

namespace houses::cuspreport {

// Shows "cuspreport: <message>" and the usage reminder on standard error;
// returns 2, the status of a usage error.
int usage_failure(std::string_view message);

}  // namespace houses::cuspreport

// Charts from a CSV file of births, one per row, written in input order as
// JSON Lines or as CSV rows under one header. The file is read and the
// charts written as a stream: memory stays the same whatever the count.
#pragma once

#include "cuspreport/options.h"

namespace houses::cuspreport {

// The exit status: 0 every row written; 1 some rows were wrong (each is
// reported with its line and skipped, the others are all written) or the
// input or output failed; 2 the header or the options are wrong (nothing
// is written then).
int run_batch(const Options& options);

}  // namespace houses::cuspreport

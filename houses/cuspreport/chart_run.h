// One chart from the options: checked, computed, written in the chosen
// format to its file or to standard output, summed up on the screen.
#pragma once

#include "cuspreport/options.h"

namespace houses::cuspreport {

// The exit status: 0 written, 1 the output could not be written, 2 a value
// is wrong (nothing is written then).
int run_chart(const Options& options);

}  // namespace houses::cuspreport

// The calculator with no arguments: the dialog on the console, the report
// into "dwady.txt", the closing screens.
#pragma once

namespace houses::cuspreport {

// The whole run; the exit status.
int run_dialog();

}  // namespace houses::cuspreport

// The calculator with arguments: a chart (or a batch of charts) from the
// command line, written as the report, JSON or CSV.
#pragma once

namespace houses::cuspreport {

// The whole run; the exit status (0 done, 1 failure, 2 wrong usage).
int run_command_line(int argc, char** argv);

}  // namespace houses::cuspreport

// Standard input, output and error as the program finds them.
//
// A program started with descriptor 0, 1 or 2 closed would hand that number
// to the first file it opens, and its console would then read from or write
// into that file. So, before anything else, each of them that is closed is
// opened on /dev/null; the product output (standard_output.h) remembers that
// standard output was closed and fail instead of writing nowhere.
#pragma once

#include <string_view>

namespace houses::standard_descriptors {

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed. When that
// cannot be done, says so on standard error (if it is open) as `program` and
// gives false: the program must then end, with status 1, before it opens
// anything.
bool open_closed_ones(std::string_view program);

// True when descriptor `fd` (0, 1 or 2) was closed when open_closed_ones()
// looked at it.
bool was_closed(int fd);

}  // namespace houses::standard_descriptors

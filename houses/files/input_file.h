// A file opened for reading by descriptor, as the CSV reader's
// DescriptorSource reads it. POSIX form in posix/input_file.cpp, Windows form
// (the name in UTF-16, not inherited by child processes) in
// windows/input_file.cpp.
#pragma once

#include <cstddef>
#include <string>

namespace houses {

// The descriptor of standard input.
inline constexpr int kStandardInput = 0;

// Opens the file `name` (UTF-8) for reading, not inherited by child
// processes; -1 with errno set when it cannot.
int open_for_reading(const std::string& name);

// Reads up to `size` bytes from `descriptor` into `buffer`: how many, 0 at
// the end, -1 with errno set on an error. A read that a signal interrupts
// is made again.
long read_input(int descriptor, char* buffer, std::size_t size);

// Closes a descriptor open_for_reading gave.
void close_input(int descriptor);

}  // namespace houses

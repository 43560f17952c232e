/*
 * Opens inputs read-only, on descriptors that close when the process executes another program.
 */
#include "files/input_file.h"

#include <fcntl.h>
#include <unistd.h>

namespace houses {

int open_for_reading(const std::string& name) { return ::open(name.c_str(), O_RDONLY | O_CLOEXEC); }

void close_input(int descriptor) { ::close(descriptor); }

}  // namespace houses

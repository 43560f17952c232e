// What the unit tests need of the system they run on, with a POSIX and a
// Windows version (posix/, windows/): environment variables, the process id
// for names of scratch files, and the system's `zdump` to compare with.
#pragma once

#include <optional>
#include <string>

namespace houses::testing {

void set_environment(const std::string& name, const std::string& value);
void clear_environment(const std::string& name);
long process_id();

// What `zdump -v -c 1800,2100 ZONE` writes, or nothing where there is no
// zdump to run (Windows).
std::optional<std::string> zdump_output(const std::string& zone);

}  // namespace houses::testing

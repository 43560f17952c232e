#include "test_platform.h"

#include <process.h>

#include <cstdlib>

namespace houses::testing {

void set_environment(const std::string& name, const std::string& value) {
  _putenv_s(name.c_str(), value.c_str());
}

// An empty value removes the variable from the C runtime's environment.
void clear_environment(const std::string& name) { _putenv_s(name.c_str(), ""); }

long process_id() { return static_cast<long>(_getpid()); }

std::optional<std::string> zdump_output(const std::string&) { return std::nullopt; }

}  // namespace houses::testing

/*
 * Gives the tests the POSIX calls for changing the environment, reading the process id and
 * capturing what zdump prints.
 */
#include "test_platform.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace houses::testing {

void set_environment(const std::string& name, const std::string& value) {
  ::setenv(name.c_str(), value.c_str(), 1);
}

void clear_environment(const std::string& name) { ::unsetenv(name.c_str()); }

long process_id() { return static_cast<long>(::getpid()); }

std::optional<std::string> zdump_output(const std::string& zone) {
  const std::string command = "zdump -v -c 1800,2100 " + zone + " 2>/dev/null";
  FILE* pipe = ::popen(command.c_str(), "r");
  // popen starts a shell, so a missing zdump yields empty text; nullopt means that the pipe itself
  // could not be opened.
  if (pipe == nullptr) return std::nullopt;
  std::string text;
  char chunk[4096];
  std::size_t count = 0;
  while ((count = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) text.append(chunk, count);
  ::pclose(pipe);
  return text;
}

}  // namespace houses::testing

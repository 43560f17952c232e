// The command line's arguments as UTF-8 text, whatever the system's own
// encoding of them: on Windows they are taken from the wide command line
// (a place name typed as "Kraków" stays "Kraków" in any code page); on
// POSIX systems they are the bytes given.
#pragma once

#include <string>
#include <vector>

namespace houses {

class ProgramArguments {
 public:
  ProgramArguments(int argc, char** argv);
  int argc() const { return static_cast<int>(pointers_.size()) - 1; }
  char** argv() { return pointers_.data(); }

 private:
  std::vector<std::string> texts_;
  std::vector<char*> pointers_;  // into texts_, then a null pointer
};

}  // namespace houses

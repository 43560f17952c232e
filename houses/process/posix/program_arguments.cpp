/*
 * Builds a writable argv over its own copies.
 */
#include "process/program_arguments.h"

namespace houses {

ProgramArguments::ProgramArguments(int argc, char** argv) : texts_(argv, argv + argc) {
  // Growing texts_ after this would leave the pointers dangling.
  for (std::string& text : texts_) pointers_.push_back(text.data());
  pointers_.push_back(nullptr);
}

}  // namespace houses

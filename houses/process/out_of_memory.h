// Running out of memory, anywhere in the program, ends it as a failure: a
// message on standard error, the clean-up chain (cleanup.h), status 1.
//
// Without this, a failed allocation throws std::bad_alloc, which ends the
// program by abort() (status 134) with a temporary file left and, on a
// terminal, the key settings still in force.
#pragma once

#include <string_view>

namespace houses::out_of_memory {

// The handler (std::set_new_handler) is in place before the program's own
// static objects are made, with the name the program was started under.
// This gives it the program's name and prepares its message, "<program>:
// brak pamięci; praca przerwana.", in the console's character set, so that
// nothing needs to be allocated once memory has run out.
void install_handler(std::string_view program);

}  // namespace houses::out_of_memory

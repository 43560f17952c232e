// A library to preload (LD_PRELOAD) into a program that opens libraries at
// run time, as if none of them were installed: every dlopen fails, with a
// reason of its own.
#include <cstddef>

extern "C" {

void* dlopen(const char*, int) { return nullptr; }

char* dlerror() {
  static char reason[] = "biblioteki ukryte na próbę";
  return reason;
}

}  // extern "C"

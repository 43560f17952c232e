/*
 * Rebuilds the program's arguments as UTF-8 strings with an argv-style pointer array over them,
 * using the wide command line when its count agrees with argc and the given argv otherwise.
 */
#include <windows.h>
// After windows.h:
#include <shellapi.h>

#include "process/program_arguments.h"

namespace houses {
namespace {

std::string utf8_of(const wchar_t* text) {
  // A length of -1 makes the size include the terminator: "ab" gives 3, and 2 remain after the
  // pop.
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return {};
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
  utf8.pop_back();  // the terminating NUL
  return utf8;
}

}  // namespace

ProgramArguments::ProgramArguments(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide != nullptr && count == argc) {
    for (int i = 0; i < count; ++i) texts_.push_back(utf8_of(wide[i]));
  } else {
    texts_.assign(argv, argv + argc);  // the code page's text, as the C runtime gave it
  }
  if (wide != nullptr) LocalFree(wide);
  // Taken only once texts_ is complete: growing it could move the strings and leave these pointers
  // dangling.
  for (std::string& text : texts_) pointers_.push_back(text.data());
  pointers_.push_back(nullptr);
}

}  // namespace houses

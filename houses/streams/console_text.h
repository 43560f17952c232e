// Texts for the user on standard output and standard error, as the console
// shows them. The text is in the console's character set (charset.h): on
// POSIX systems it is written as it is; on Windows, where the character set
// is UTF-8, a console window gets it as UTF-16 (so that the Polish letters
// are right whatever the window's code page) and a file or pipe in the
// console's code page.
#pragma once

#include <string_view>

namespace houses::console_text {

enum class Stream { kOutput, kError };

// True when the stream is a terminal or a console window.
bool is_console(Stream stream);

// Writes the whole text, however many system calls it takes. False when the
// stream cannot take it (a closed pipe, a console that has gone).
bool write(Stream stream, std::string_view text);

// Clears the console window and puts the cursor at its top left corner.
void clear(Stream stream);

}  // namespace houses::console_text

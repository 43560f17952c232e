// Messages for the user on standard error, and the command line both
// programs understand (help and version only).
#pragma once

#include <string>
#include <string_view>

namespace houses {

// Writes "<program>: <text>" and a line break to standard error, in the
// locale's character set. Whatever in the text could drive the terminal or
// is not UTF-8 is shown escaped, as echoed() shows it (but its line breaks,
// which a message of several lines has: a value is passed through echoed()).
void report_error(std::string_view program, std::string_view utf8_text);

// Writes a UTF-8 text as it is (a usage reminder, a help text after a
// usage error) to standard error, in the locale's character set. Nothing is
// escaped: it is the program's own text, not the user's.
void show_on_standard_error(std::string_view utf8_text);

// The longest value a message echoes, in characters.
inline constexpr std::size_t kLongestEchoedValue = 200;

// A value from the user or from a file (an option's value, a cell, a name),
// as a message shows it: each unprintable character (charset.h) as
// "\x1b" or "\u009b", each byte that is not UTF-8 as "\xff", and cut after
// kLongestEchoedValue characters, with "…" where it was cut.
std::string echoed(std::string_view value);

// What every message about a wrong value says, the value echoed:
// wrong_value_text("13,5h", "dozwolone: liczba godzin") ==
//     "nieprawidłowa wartość \"13,5h\"; dozwolone: liczba godzin".
std::string wrong_value_text(std::string_view value, std::string_view why);

// The system's reason for an errno value, as the C library words it.
std::string system_reason(int error);

}  // namespace houses

// Parsing a number the user typed as one line of the dialog.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace houses {

// The longest line that can be an entry, in bytes, a final CR not counted.
// Every number the dialog takes fits many times over; a longer line is not an
// entry, so that it can be read past without being held whole.
inline constexpr std::size_t kMaxEntryLength = 4096;

// An integer entry: optional spaces or tabs, an optional sign, decimal digits,
// optional spaces or tabs, nothing else. Values outside -32768..32767 are not
// an entry, nor is a line longer than kMaxEntryLength. A trailing CR is
// allowed (answers prepared on DOS machines).
std::optional<std::int16_t> parse_int_entry(std::string_view line);

// A real entry: optional blanks, an optional sign, digits with "." or "," as
// the decimal point (digits on at least one side of it), an optional exponent
// ("e" or "E", optional sign, digits), optional blanks, within kMaxEntryLength
// bytes. The decimal is rounded
// once, to nearest, to a 4-byte float; a value that overflows the float range
// is not an entry, "inf", "nan" and hexadecimal forms are not entries either.
std::optional<float> parse_float_entry(std::string_view line);

}  // namespace houses

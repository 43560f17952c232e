// Text on the ground floor: UTF-8 read in one way with two policies for what
// is malformed, doubles in their shortest read-back form and in the report's
// exact decimal form, offsets from Universal Time, and the Latin letters'
// base forms that place names are folded and transliterated with. Nothing
// here knows of charts, files or consoles.
#pragma once

#include <charconv>
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>

namespace houses::text {

// ------------------------------------------- floating numbers and chars

// std::to_chars and std::from_chars of a double or a float, with the same
// arguments and the same results: the standard library's own where it has
// them, and where it lacks them (an older libc++, Emscripten's), the same
// texts from {fmt}'s shortest formatting and fast_float's reading
// (detail/floating_chars.cpp). Integers take std:: directly.
namespace detail {
std::to_chars_result formatted_chars(char* first, char* last, double value);
std::to_chars_result formatted_chars(char* first, char* last, float value);
std::to_chars_result formatted_chars(char* first, char* last, double value,
                                     std::chars_format format);
std::to_chars_result formatted_chars(char* first, char* last, float value,
                                     std::chars_format format);
std::to_chars_result formatted_chars(char* first, char* last, double value,
                                     std::chars_format format, int precision);
std::from_chars_result read_chars(const char* first, const char* last, double& value,
                                  std::chars_format format);
std::from_chars_result read_chars(const char* first, const char* last, float& value,
                                  std::chars_format format);
}  // namespace detail

template <std::floating_point T, class... Format>
inline std::to_chars_result to_chars(char* first, char* last, T value, Format... format) {
#if HOUSES_FLOATING_TO_CHARS_BY_FMT
  return detail::formatted_chars(first, last, value, format...);
#else
  return std::to_chars(first, last, value, format...);
#endif
}

template <std::floating_point T>
inline std::from_chars_result from_chars(const char* first, const char* last, T& value,
                                         std::chars_format format = std::chars_format::general) {
#if HOUSES_FLOATING_FROM_CHARS_BY_FAST_FLOAT
  return detail::read_chars(first, last, value, format);
#else
  return std::from_chars(first, last, value, format);
#endif
}

// ---------------------------------------------------------------- UTF-8

// U+FFFD, the character that stands for a malformed byte on display.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;
inline constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

// The number of bytes of a UTF-8 character that begins with `lead`, from the
// lead byte alone; 1 for a byte that cannot begin one (a continuation byte
// or an invalid lead). utf8_length(0xC5) == 2, utf8_length(0x80) == 1.
int utf8_length(unsigned char lead);

// True for the bytes 10xxxxxx that continue a UTF-8 character.
inline bool is_utf8_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// One character from the front of a text.
struct Utf8Character {
  char32_t code;       // kReplacementCharacter where `valid` is false
  std::size_t length;  // bytes taken: 1 for a malformed sequence
  bool valid;
};

// The character at the front of a non-empty `text`. Well-formed means what
// RFC 3629 allows: no overlong form, no surrogate (U+D800 to U+DFFF), nothing
// above U+10FFFF, no cut-off sequence. A malformed sequence gives one byte,
// so that a scan goes on with the next. "ł..." gives {U+0142, 2, true};
// "\xC0\xAF" (an overlong '/') gives {U+FFFD, 1, false}.
Utf8Character decode_utf8(std::string_view text);

// What a scan does with a malformed sequence.
enum class Utf8Policy {
  kStrict,       // input: the text is rejected
  kReplacement,  // display: each malformed byte stands as U+FFFD
};

// Calls `each(const Utf8Character&)` for the characters of `text` in order.
// With kStrict it stops at the first malformed sequence and returns false;
// with kReplacement it passes the malformed bytes on (valid == false) and
// returns true.
template <class Each>
bool for_each_character(std::string_view text, Utf8Policy policy, Each&& each) {
  while (!text.empty()) {
    const Utf8Character character = decode_utf8(text);
    if (!character.valid && policy == Utf8Policy::kStrict) return false;
    each(character);
    text.remove_prefix(character.length);
  }
  return true;
}

// True for a character that no text written from data may carry: the C0 and
// C1 control characters and DEL (they drive terminals, and XML refuses
// them), the noncharacters (U+FDD0 to U+FDEF and the last two of each plane:
// U+FFFE, U+FFFF, ...), the line and paragraph separators and the marks that
// reorder text on the screen (U+202A to U+202E, U+2066 to U+2069).
bool is_unprintable(char32_t code);

// The strict policy: true when all of `text` is well-formed UTF-8.
bool is_valid_utf8(std::string_view text);

// The number of characters `text` shows, each malformed byte counting as one
// (the replacement policy): character_count("Łódź") == 4.
std::size_t character_count(std::string_view text);

// ------------------------------------------------------- numbers as text

// The longest shortest form of a double: "-2.2250738585072014e-308".
inline constexpr std::size_t kMaxShortestLength = 24;

// The shortest text that reads back to exactly `value` (std::to_chars):
// 0.1 → "0.1", 2448027.0208333335 → "2448027.0208333335", 1e-07 → "1e-07";
// a float in its own shortest form (30.25f → "30.25"). `at` must have room
// for kMaxShortestLength characters; returns the end of what was written.
// Not-a-number and the infinities, which have no such text in JSON or CSV,
// are the caller's to avoid.
inline char* put_shortest(char* at, double value) {
  return to_chars(at, at + kMaxShortestLength, value).ptr;
}
inline char* put_shortest(char* at, float value) {
  return to_chars(at, at + kMaxShortestLength, value).ptr;
}

inline void append_shortest(std::string& out, double value) {
  char digits[kMaxShortestLength];
  out.append(digits, put_shortest(digits, value));
}
inline void append_shortest(std::string& out, float value) {
  char digits[kMaxShortestLength];
  out.append(digits, put_shortest(digits, value));
}

inline std::string shortest(double value) {
  std::string text;
  append_shortest(text, value);
  return text;
}

// `value` with `decimals` digits after the point, exactly the characters of
// std::to_chars(chars_format::fixed, decimals): the exact binary value
// rounded, exact ties to even, a negative value (zero too) with "-".
// Finite values below 10^15 with up to four decimals, and below 10^14 with
// five, are written without the library's general conversion, several
// times faster; a negative count of decimals counts as 0.
void append_fixed(std::string& out, double value, int decimals);
// The same characters written at `at`, which has room for
// kMaxFixedLength of them; the end of what was written.
inline constexpr int kMaxFixedLength = 330 + 17;  // 309 digits, the point, the decimals
char* write_fixed(char* at, double value, int decimals);

// Text of `value` with `precision` digits after the point, the way the
// report file shows it (a precision of 0 or less counts as 6):
//  - zero of either sign is "0"; a negative value is "-" and its magnitude;
//  - with e the decimal exponent of the magnitude (10^e <= |x| < 10^(e+1)),
//    -4 <= e <= P is fixed-point form, otherwise exponent form ("3e-05",
//    "1.5e+07": mantissa in [1, 10), at least two exponent digits);
//  - the exact binary value is rounded half up to P digits after the point
//    (of the number, or of the mantissa in exponent form; a mantissa that
//    rounds to 10 becomes 1 and the exponent grows by one);
//  - trailing zeros are removed, and the point too when nothing follows it.
// A float is widened exactly before it is written. Not-a-number and the
// infinities are written "nan", "inf" and "-inf".
// format_real(0.125, 2) == "0.13", format_real(2.5e-5, 6) == "2.5e-05".
std::string format_real(double value, int precision);

// ------------------------------------------- offsets from Universal Time

// An offset in seconds in full: "+01:00", "-03:00", "+01:24",
// "+01:19:45.6" (seconds only where not zero, tenths only where the offset
// is not whole seconds).
std::string format_utc_offset(double seconds);

// An offset in hours to the minute, as short as it goes: "+1", "+5:30",
// "-3", "+0" (no minus on what rounds to zero).
std::string format_short_utc_offset(double hours);

// --------------------------------------------------------- Latin letters

// The base letters of a Latin letter with diacritics of U+00C0 to U+024F or
// U+1E00 to U+1EFF, in small ASCII letters: U+0141 'Ł' → "l", U+00DF 'ß' →
// "ss", U+00C6 'Æ' → "ae"; "" for any other character and for those of the
// ranges with no base (× and ÷ among them).
std::string_view latin_base_letters(char32_t code);

// Whether a letter that has base letters is a capital.
bool is_latin_capital(char32_t code);

// The combining diacritical marks, U+0300 to U+036F.
inline bool is_combining_mark(char32_t code) { return code >= 0x300 && code <= 0x36F; }

// A name in ASCII for the report file: "Łódź" → "Lodz", "Saint-Étienne" →
// "Saint-Etienne"; typographic apostrophes as "'", dashes as "-", the
// no-break space as a space, and any other character beyond ASCII (a
// malformed byte too) as "?".
std::string ascii_name(std::string_view utf8);

}  // namespace houses::text

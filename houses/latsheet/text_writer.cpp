#include "latsheet/text_writer.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/extended.h"
#include "core/notation.h"
#include "latsheet/number_text.h"

namespace houses::latsheet {
namespace {

constexpr std::string_view kRuledLine =
    "   ---------------------------------------------------\r\n";
constexpr std::string_view kColumnHeader =
    "    Szer     1        2        3       11       12    \r\n";

// Table columns: houses 1, 2, 3, 11 and 12.
constexpr int kColumns[] = {0, 1, 2, 10, 11};
constexpr std::size_t kRowLength = 10 + 5 * 9;

// `value` right-aligned in the `width` characters at `at`, padded with
// spaces, as the stream writes a number with a field width.
void put_right(char* at, int width, int value) {
  char digits[12];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
  const auto length = static_cast<int>(end - digits);
  const int padding = width > length ? width - length : 0;
  std::memset(at, ' ', static_cast<std::size_t>(padding));
  std::memcpy(at + padding, digits, static_cast<std::size_t>(length));
}

// A number 0..99 right-aligned in two characters: a row's latitude, and the
// cells' degrees and minutes in their tables.
constexpr void put_two(char* at, int value) {
  at[0] = value >= 10 ? static_cast<char>('0' + value / 10) : ' ';
  at[1] = static_cast<char>('0' + value % 10);
}

void append_right(std::string& out, int width, int value) {
  char field[16];
  const int length = std::max(width, digit_count(value));
  put_right(field, length, value);
  out.append(field, static_cast<std::size_t>(length));
}

void append_heading(std::string& out, const Section& section) {
  const double x = section.hours;
  const ClockForm time = clock_form(x);
  const auto dana = static_cast<std::int16_t>(ext{x} * 15.0f);
  out += "    RAMC ";
  append_right(out, 2, time.h);
  out += " h ";
  append_right(out, 2, time.m);
  out += " m / ";
  append_right(out, 3, dana);
  out += " st            MC:";
  const ZodiacalForm mc = zodiacal_form(section.MC(), Minutes::kRounded);
  if (mc.defined) {
    append_right(out, 4, mc.h);
    out += sign_spaced(mc.j);
    append_right(out, 2, mc.m);
  } else {
    out += "  -- -- --";
  }
  out += "\r\n";
  out += kRuledLine;
  out += kColumnHeader;
  out += kRuledLine;
}

// A cell's text for each whole degree of the circle, 0 to 360 (the full
// circle is 0 Aries again): the degrees within the sign, right-aligned, and
// the sign.
struct DegreeText {
  char digits[2];
  char sign[2];
};

constexpr std::array<DegreeText, 361> kDegreeTexts = [] {
  std::array<DegreeText, 361> texts{};
  for (int d = 0; d <= 360; ++d) {
    DegreeText& text = texts[static_cast<std::size_t>(d)];
    put_two(text.digits, d % 30);
    text.sign[0] = sign_bare(d / 30 % 12)[0];
    text.sign[1] = sign_bare(d / 30 % 12)[1];
  }
  return texts;
}();

// Minutes 0 to 59, right-aligned in two characters.
constexpr std::array<std::array<char, 2>, 60> kMinuteTexts = [] {
  std::array<std::array<char, 2>, 60> texts{};
  for (int m = 0; m < 60; ++m) put_two(texts[static_cast<std::size_t>(m)].data(), m);
  return texts;
}();

using SignText = std::uint16_t;  // a sign's two letters, as they lie in memory

// What a column remembers before its first sign and after an undefined cell:
// no sign's letters.
constexpr SignText kNoSign = 0;

SignText sign_text(const char* letters) {
  SignText text;
  std::memcpy(&text, letters, sizeof text);
  return text;
}

// A cell of 9 characters at `cell`. `last` is the sign last written in the
// cell's column, which this one leaves blank if it is the same.
void put_cell(char* cell, double x, SignText& last) {
  // Outside [0, 360] or not a number, told by the bits: those of the
  // doubles from +0 to 360 are in their order up to those of 360, every
  // other double's above them, -0's (which is 0) among them.
  const auto bits = std::bit_cast<std::uint64_t>(x);
  if (bits > std::bit_cast<std::uint64_t>(360.0) && bits != std::uint64_t{1} << 63) {
    std::memcpy(cell, "------ | ", 9);
    last = kNoSign;
    return;
  }
  const std::uint32_t minutes = rounded_minutes(x);
  const DegreeText& degree = kDegreeTexts[minutes / 60];
  const SignText sign = sign_text(degree.sign);
  const SignText shown = sign == last ? sign_text("  ") : sign;
  last = sign;
  // Stored piece by piece: a cell put together in memory first and copied
  // as one word would wait for its pieces' stores.
  std::memcpy(cell, degree.digits, 2);
  std::memcpy(cell + 2, &shown, 2);
  std::memcpy(cell + 4, kMinuteTexts[minutes % 60].data(), 2);
  std::memcpy(cell + 6, " | ", 3);
}

// A row: the latitude and five cells of 9 characters, written at `text`.
void put_row(char* text, const Row& row, std::array<SignText, 5>& last) {
  if (row.szerokosc >= 0 && row.szerokosc < 100) {
    std::memcpy(text, "   ", 3);
    put_two(text + 3, row.szerokosc);
  } else {
    put_right(text, 5, row.szerokosc);
  }
  std::memcpy(text + 5, "st | ", 5);
  for (std::size_t c = 0; c < std::size(kColumns); ++c) {
    put_cell(text + 10 + 9 * c, row.domy[kColumns[c]], last[c]);
  }
  std::memcpy(text + kRowLength, "\r\n", 2);
}

}  // namespace

void append_text_start(std::string& out, const Grid& grid) {
  if (grid.obliquity_degrees == kTableObliquityDegrees) return;
  out += "    Nachylenie ekliptyki: ";
  append_shortest(out, grid.obliquity_degrees);
  out += " st\r\n\r\n";
}

void append_text_section(std::string& out, const Section& section) {
  append_heading(out, section);
  // The rows are laid out in place, in room made for all of them at once.
  std::array<SignText, 5> last;
  last.fill(kNoSign);
  std::size_t at = out.size();
  out.resize(at + section.rows.size() * (kRowLength + 2));
  for (const Row& row : section.rows) {
    put_row(out.data() + at, row, last);
    at += kRowLength + 2;
  }
  out += kRuledLine;
  out += "\r\n";
}

}  // namespace houses::latsheet

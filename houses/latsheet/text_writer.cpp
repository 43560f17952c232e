#include "latsheet/text_writer.h"

#include <array>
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

// A number 0..99 right-aligned in two characters: the cells' degrees and
// minutes, laid out in place 220,000 times per table.
void put_two(char* at, int value) {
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

// A row: the latitude and five cells of 9 characters, written at `text`.
// `znak` holds the sign last written in each column + 1, or 0 for none yet.
void put_row(char* text, const Row& row, std::array<std::int16_t, 12>& znak) {
  if (row.szerokosc >= 0 && row.szerokosc < 100) {
    std::memcpy(text, "   ", 3);
    put_two(text + 3, row.szerokosc);
  } else {
    put_right(text, 5, row.szerokosc);
  }
  std::memcpy(text + 5, "st | ", 5);
  char* cell = text + 10;
  for (int i : kColumns) {
    const ZodiacalForm cusp = zodiacal_form(row.domy[i], Minutes::kRounded);
    if (!cusp.defined) {
      std::memcpy(cell, "------ | ", 9);
      znak[i] = 0;
    } else {
      put_two(cell, cusp.h);
      if (znak[i] != cusp.j + 1) {
        std::memcpy(cell + 2, sign_bare(cusp.j).data(), 2);
        znak[i] = static_cast<std::int16_t>(cusp.j + 1);
      } else {
        std::memcpy(cell + 2, "  ", 2);
      }
      put_two(cell + 4, cusp.m);
      std::memcpy(cell + 6, " | ", 3);
    }
    cell += 9;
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
  std::array<std::int16_t, 12> znak{};
  std::size_t at = out.size();
  out.resize(at + section.rows.size() * (kRowLength + 2));
  for (const Row& row : section.rows) {
    put_row(out.data() + at, row, znak);
    at += kRowLength + 2;
  }
  out += kRuledLine;
  out += "\r\n";
}

}  // namespace houses::latsheet

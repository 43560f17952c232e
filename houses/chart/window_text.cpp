/*
 * Turns computed birth-time windows into Polish text lines and gives single moments and angles a
 * textual form. window_lines drives most of it: a heading, then a line for each body present, then
 * one for each angle present, with an indented second line where alternatives exist. Each line is
 * put together from a padded name, a placement or sign, and a time span. Times in these lines go
 * through clock_moment, which needs the birth date to decide whether to print a date. The
 * functions keep no state between calls.
 */
#include "chart/detail/window_text.h"

#include <cmath>
#include <cstdio>

#include "chart/detail/birth_text.h"
#include "core/notation.h"

namespace houses {
namespace {

bool same_date(const CalendarDate& a, const CalendarDate& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day;
}

// Pads on the left to two characters, so 7 gives "07"; longer values pass unchanged. A minus sign
// would count as a character, so callers pass magnitudes.
std::string two_digits(long value) {
  std::string text = std::to_string(value);
  if (text.size() < 2) text.insert(text.begin(), '0');
  return text;
}

std::string_view angle_name(AngleName angle) {
  switch (angle) {
    case AngleName::kAscendant:
      return "Ascendent";
    case AngleName::kMidheaven:
      return "MC";
    case AngleName::kDescendant:
      return "Descendent";
    case AngleName::kImumCoeli:
      return "IC";
  }
  // Reached only by a value outside the four enumerators, which then gets an empty name.
  return "";
}

// The name padded to ten letters (a Polish letter takes two bytes), then " :  ".
std::string name_column(std::string_view name) {
  std::string text(name);
  std::size_t letters = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so a name of 7 letters in
  // 9 bytes still gets 3 spaces.
  for (unsigned char c : name) letters += (c & 0xC0) != 0x80;
  // The comparison comes before the subtraction because size_t would wrap for a name of more than
  // ten letters.
  text.append(letters < 10 ? 10 - letters : 0, ' ');
  return text + ":  ";
}

std::string placement_text(const planets::Placement& placed) {
  char text[32];
  // With numbers of one or two digits the result is always 15 characters, which keeps the spans of
  // the bodies in one column.
  std::snprintf(text, sizeof text, "Dom %2d Dwada %2d", placed.house, placed.dwada);
  return text;
}

std::string span_text(const TimeWindow& window, const CalendarDate& birth_date) {
  const std::string from =
      window.from ? clock_moment(*window.from, birth_date) : std::string("ponad 12 h przed");
  const std::string until =
      window.until ? clock_moment(*window.until, birth_date) : std::string("ponad 12 h po");
  return from + " - " + until;
}

// The others a placement may take, in time order: "przed 14:20:03 Dom  5
// Dwada 10; od 14:31:41 Dom  5 Dwada 12" (before: up to and with its last
// second; after: from its first).
template <class Alternatives, class Describe>
std::string alternatives_text(const Alternatives& alternatives, const CalendarDate& birth_date,
                              Describe describe) {
  std::string text;
  for (const auto& alternative : alternatives) {
    if (!text.empty()) text += "; ";
    // The sign of at.seconds picks the word: negative gives "do" (until), zero or positive gives
    // "od" (from).
    text += alternative.at.seconds < 0 ? "do " : "od ";
    text += clock_moment(alternative.at, birth_date);
    text += ' ';
    text += describe(alternative);
  }
  return text;
}

}  // namespace

std::string iso_moment(const ClockMoment& moment) {
  std::string text = date_text(moment.date);
  text += 'T';
  text += clock_text(static_cast<float>(moment.hour), static_cast<float>(moment.minute),
                     static_cast<float>(moment.second));
  // Rounding to whole seconds before splitting lets a carry reach the hours: 3599.6 becomes 3600
  // and prints +01:00.
  const long offset = std::lround(moment.utc_offset_seconds);
  // The sign is split off first so that the divisions work on a magnitude: -5025 gives -01:23:45.
  const long size = std::labs(offset);
  text += offset < 0 ? '-' : '+';
  text += two_digits(size / 3600);
  text += ':';
  text += two_digits(size / 60 % 60);
  // Seconds appear only when the offset is not a whole number of minutes: 5040 prints as +01:24.
  if (size % 60 != 0) {
    text += ':';
    text += two_digits(size % 60);
  }
  return text;
}

std::string clock_moment(const ClockMoment& moment, const CalendarDate& birth_date) {
  std::string text;
  if (!same_date(moment.date, birth_date)) text = date_text(moment.date) + " ";
  return text + clock_text(static_cast<float>(moment.hour), static_cast<float>(moment.minute),
                           static_cast<float>(moment.second));
}

std::string_view angle_id(AngleName angle) {
  switch (angle) {
    case AngleName::kAscendant:
      return "ascendant";
    case AngleName::kMidheaven:
      return "midheaven";
    case AngleName::kDescendant:
      return "descendant";
    case AngleName::kImumCoeli:
      return "imum_coeli";
  }
  return "";
}

std::vector<std::string> window_lines(const TimeWindows& windows, bool ascii) {
  const CalendarDate& birth_date = windows.birth_date;
  std::vector<std::string> lines;
  std::string heading = "Okna czasu urodzenia (od - do wg zegara";
  if (windows.uncertainty_minutes) {
    std::string minutes = std::to_string(*windows.uncertainty_minutes);
    // to_string writes six decimals, so 2.500000 becomes 2.5 and 10.000000 becomes "10.", whose
    // point goes next. That point also stops the erasing before the zeros of the whole part.
    minutes.erase(minutes.find_last_not_of('0') + 1);
    if (minutes.back() == '.') minutes.pop_back();
    heading += std::string(ascii ? "; * niepewne przy +-" : "; * niepewne przy ±") + " " + minutes +
               " min";
  }
  lines.push_back(heading + "):");
  const std::string indent(14, ' ');
  for (int i = 0; i < planets::kBodyCount; ++i) {
    const auto& body = windows.bodies[i];
    if (!body) continue;
    const planets::Body which = planets::kBodies[i];
    std::string line = name_column(ascii ? planet_name_ascii(which) : planet_name(which));
    line += placement_text(body->placement) + "   " + span_text(body->window, birth_date);
    if (!body->certain) line += "  *";
    lines.push_back(line);
    if (!body->alternatives.empty()) {
      lines.push_back(indent + alternatives_text(body->alternatives, birth_date,
                                                 [](const BodyAlternative& alternative) {
                                                   return placement_text(alternative.placement);
                                                 }));
    }
  }
  for (int a = 0; a < kAngleCount; ++a) {
    if (!windows.angles[a]) continue;
    const AngleWindow& angle = *windows.angles[a];
    // The index is cast straight to AngleName, so the enumerators must keep the order of
    // windows.angles.
    std::string line = name_column(angle_name(static_cast<AngleName>(a)));
    line += std::string(sign_bare(angle.sign)) + std::string(15, ' ') + "   " +
            span_text(angle.window, birth_date);
    if (!angle.certain) line += "  *";
    lines.push_back(line);
    if (!angle.alternatives.empty()) {
      lines.push_back(indent + alternatives_text(angle.alternatives, birth_date,
                                                 [](const SignAlternative& alternative) {
                                                   return std::string(sign_bare(alternative.sign));
                                                 }));
    }
  }
  return lines;
}

}  // namespace houses

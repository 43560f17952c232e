/*
 * Builds the summary of a finished chart as one string and leaves the printing to the caller.
 * chart_summary appends its sections in a fixed order: name, cusps, angles, planets, aspects,
 * windows, notes and the saved file. Sections with nothing to add are left out, heading included.
 * Cusps, angles and planets all go through append_position, so they share one notation.
 */
#include "cuspreport/summary.h"

#include "core/notation.h"
#include "streams/diagnostics.h"
#include "text/text.h"

namespace houses::cuspreport {
namespace {

// Pads on the left and never cuts: 7 at width 2 becomes " 7", while 123 stays whole and pushes the
// rest of the line right.
void append_width(std::string& out, int value, std::size_t width) {
  const std::string digits = std::to_string(value);
  if (digits.size() < width) out.append(width - digits.size(), ' ');
  out += digits;
}

// A longitude as the report writes it: "24 Vi  2.6", tenths truncated.
void append_position(std::string& out, double longitude) {
  const ZodiacalForm p = zodiacal_form(longitude, Minutes::kTruncated);
  // The dashes are ten characters, as wide as "24 Vi  2.6", so the columns after an undefined
  // position still line up.
  if (!p.defined) {
    out += "-- -- --.-";
    return;
  }
  append_width(out, p.h, 2);
  out += sign_spaced(p.j);
  append_width(out, p.m, 2);
  out += '.';
  append_width(out, p.s1, 1);
}

}  // namespace

std::string chart_summary(const Chart& chart, std::string_view file_name, std::string_view name) {
  std::string text;
  // The name as messages show a value: control characters escaped.
  if (!name.empty()) text += "Karta: " + echoed(name) + "\n";
  text += "Wierzchołki domów:\n";
  for (int house = 1; house <= 12; ++house) {
    text += "  Dom ";
    append_width(text, house, 2);
    text += ":  ";
    append_position(text, chart.cusp(house));
    // The label appears only where the cusp coincides with its angle; otherwise the separate block
    // below gives the angle.
    if (house == 1 && cusp_is_angle(chart, 1)) text += "   ascendent (ASC)";
    if (house == 10 && cusp_is_angle(chart, 10)) text += "   medium coeli (MC)";
    text += '\n';
  }
  // Where a cusp is not its angle, the angles on lines of their own; the
  // notes below say by how much.
  if (!cusp_is_angle(chart, 1) || !cusp_is_angle(chart, 10)) {
    // One differing cusp is enough to list all four angles, even if the other cusp already carries
    // its label.
    text += "Osie horoskopu:\n";
    const std::pair<const char*, double> angles[] = {
        {"  ascendent (ASC):     ", chart.angles.ascendant},
        {"  medium coeli (MC):   ", chart.angles.midheaven},
        {"  descendent (DSC):    ", chart.angles.descendant},
        {"  imum coeli (IC):     ", chart.angles.imum_coeli},
    };
    for (const auto& [name, longitude] : angles) {
      text += name;
      append_position(text, longitude);
      text += '\n';
    }
  }
  if (chart.planets) {
    text += "Planety:\n";
    for (int i = 0; i < planets::kBodyCount; ++i) {
      const planets::BodyPosition& body = chart.planets->positions.bodies[i];
      const std::string_view name = planet_name(body.body);
      text += "  ";
      text += name;
      // Pad by letters, not bytes: the Polish letters take two bytes each.
      const std::size_t letters = text::character_count(name);
      // "Słońce" has 6 letters in 8 bytes and so gets 4 spaces. The comparison comes first because
      // the subtraction is unsigned and would wrap for a name longer than 10.
      text.append(letters < 10 ? 10 - letters : 0, ' ');
      text += ' ';
      if (!body.available()) {
        text += "-- -- --.-   ";
        text += planets::availability_note(body.availability);
        text += '\n';
        continue;
      }
      append_position(text, body.longitude);
      text += body.retrograde ? " R  " : "    ";
      // Placements share the index of the bodies; one without a value gets dashes of the same
      // width as the numbers.
      if (const auto& placed = chart.planets->placements[i]) {
        text += "dom ";
        append_width(text, placed->house, 2);
        text += ", dwada ";
        append_width(text, placed->dwada, 2);
      } else {
        text += "dom --, dwada --";
      }
      text += '\n';
    }
  }
  // planets is tested first because the aspects are reached through it.
  if (chart.planets && !chart.planets->aspects.empty()) {
    // "  Słońce     trygon      Księżyc     orb 3°00′, oddalający"
    const auto padded = [&](std::string_view word, std::size_t width) {
      text += word;
      const std::size_t letters = text::character_count(word);
      text.append(letters < width ? width - letters : 0, ' ');
    };
    text += "Aspekty:\n";
    for (const aspects::Aspect& aspect : chart.planets->aspects) {
      text += "  ";
      padded(aspect_point_name(aspect.a), 10);
      text += ' ';
      padded(aspects::kind_name(aspect.kind), 11);
      text += ' ';
      padded(aspect_point_name(aspect.b), 10);
      text += "  orb ";
      text += aspects::orb_text(aspect.orb);
      if (aspect.applying) {
        text += ", ";
        text += aspects::phase_name(aspect.applying);
      }
      text += '\n';
    }
  }
  if (chart.windows) {
    for (const std::string& line : window_lines(*chart.windows, false)) {
      text += line + '\n';
    }
  }
  if (!chart.notes.empty()) {
    text += "Uwagi:\n";
    for (const std::string& note : chart.notes) {
      text += "  ";
      text += note;
      text += '\n';
    }
  }
  // States the file as already saved, which nothing here checks, so the summary belongs after a
  // successful write.
  text += "Zapisano plik \"";
  text += echoed(file_name);
  text += "\".\n";
  return text;
}

}  // namespace houses::cuspreport

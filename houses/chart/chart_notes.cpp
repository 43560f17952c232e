/*
 * Measures how far cusps 1 and 10 lie from the ascendant and the midheaven, and puts what the
 * reader should know into Polish sentences. angle_notes asks cusp_is_angle, which holds the
 * distance from cusp_to_angle against the tolerance, and prints that same distance through
 * arc_text.
 */
#include "chart/detail/chart_notes.h"

#include <cmath>

#include "core/extended.h"
#include "core/notation.h"

namespace houses {
namespace {

// "16 Pi 26.0", the summary's notation (tenths truncated).
std::string position_text(double longitude) {
  const ZodiacalForm p = zodiacal_form(longitude, Minutes::kTruncated);
  if (!p.defined) return "-- -- --.-";
  return std::to_string(p.h) + std::string(sign_spaced(p.j)) + (p.m < 10 ? "0" : "") +
         std::to_string(p.m) + "." + std::to_string(p.s1);
}

}  // namespace

// Any house other than 1 is measured against the midheaven, so the result has meaning for 1 and 10
// only.
double cusp_to_angle(const Chart& chart, int house) {
  const double angle = house == 1 ? chart.angles.ascendant : chart.angles.midheaven;
  ext arc = houses::fabs(ext{chart.cusp(house)} - angle);
  // Takes the shorter way round the circle: 359.9 and 0.1 differ by 359.8, which becomes 0.2.
  if (arc > 180) arc = 360 - arc;
  return static_cast<double>(arc);
}

bool cusp_is_angle(const Chart& chart, int house) {
  // A distance that is NaN compares false, the same answer as a cusp too far away, so angle_notes
  // tests isfinite first.
  return cusp_to_angle(chart, house) <= kAngleAgreementDegrees;
}

std::string arc_text(double degrees) {
  // Rounds once, to tenths of a minute (600 to a degree), so that a carry reaches the degrees:
  // 1.9999 gives 1200 tenths and "2° 0,0′", not 60 minutes.
  const long long tenths = std::llround(static_cast<double>(ext{degrees} * 600));
  return std::to_string(tenths / 600) + "° " + std::to_string(tenths % 600 / 10) + "," +
         std::to_string(tenths % 10) + "′";
}

std::vector<std::string> angle_notes(const Chart& chart) {
  std::vector<std::string> notes;
  // A cusp that is not a number (a latitude with no division) says nothing.
  if (std::isfinite(chart.cusp(1)) && !cusp_is_angle(chart, 1)) {
    notes.push_back(
        "Na tej szerokości geograficznej i o tej godzinie wierzchołek domu 1 w tym systemie domów "
        "nie jest "
        "ascendentem: leży " +
        arc_text(cusp_to_angle(chart, 1)) + " od niego.");
  }
  if (std::isfinite(chart.cusp(10)) && !cusp_is_angle(chart, 10)) {
    notes.push_back(
        "Na tej szerokości geograficznej i o tej godzinie wierzchołek domu 10 w tym systemie domów "
        "nie jest "
        "medium coeli: leży " +
        arc_text(cusp_to_angle(chart, 10)) + " od niego.");
  }
  if (chart.angles.ascendant_setting) {
    notes.push_back("Za kołem podbiegunowym ascendent (" + position_text(chart.angles.ascendant) +
                    ") leży tu na zachodniej stronie widnokręgu i zachodzi; na wschodzie wschodzi "
                    "descendent (" +
                    position_text(chart.angles.descendant) + ").");
  }
  return notes;
}

}  // namespace houses

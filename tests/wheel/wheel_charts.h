// Charts to draw in the wheel's tests: the house division of a few birth
// moments computed by the core, from the middle latitudes to beyond the
// polar circle.
#pragma once

#include <array>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "core/dwady.h"
#include "core/angles.h"
#include "core/house_division.h"
#include "core/sidereal_time.h"
#include "drawing/wheel_svg.h"

namespace houses::wheel_test {

struct ChartCase {
  std::string name;
  int year, month, day;
  double hour;            // Universal Time, hours
  double dl_geogr;        // degrees, east positive
  double szer_geogr_deg;  // degrees, north positive
};

// Test names and failure messages show the chart's name.
inline void PrintTo(const ChartCase& c, std::ostream* os) { *os << c.name; }

// The 144 dwada points of a chart.
inline std::array<double, 144> chart_domy(const ChartCase& c) {
  const SiderealTime sidereal =
      sidereal_time(static_cast<std::int16_t>(c.year), static_cast<std::int16_t>(c.month),
                    static_cast<std::int16_t>(c.day), c.hour, 1, c.dl_geogr);
  std::array<double, 144> domy;
  divide_houses(sidereal.RAMC, c.szer_geogr_deg / 180.0 * std::numbers::pi, sidereal.E,
                kDwadaPoints, kDwadaStep, domy);
  return domy;
}

// The four angles of a chart, from the RAMC the division gives back.
inline drawing::WheelAngles chart_wheel_angles(const ChartCase& c) {
  const SiderealTime sidereal =
      sidereal_time(static_cast<std::int16_t>(c.year), static_cast<std::int16_t>(c.month),
                    static_cast<std::int16_t>(c.day), c.hour, 1, c.dl_geogr);
  std::array<double, 144> domy;
  const double szer = c.szer_geogr_deg / 180.0 * std::numbers::pi;
  const Division division =
      divide_houses(sidereal.RAMC, szer, sidereal.E, kDwadaPoints, kDwadaStep, domy);
  const Angles angles = chart_angles(division.RAMC, szer, sidereal.E);
  return {angles.ascendant, angles.midheaven, angles.descendant, angles.imum_coeli};
}

// Warsaw, 17 May 1990, 13:45 summer time (11:45 UT), 21°01′E 52°14′N.
inline const ChartCase kWarsaw = {"warsaw", 1990, 5, 17, 11.75, 21 + 1 / 60.0, 52 + 14 / 60.0};
// At 69°39′N the first three houses and the ninth and tenth take a few degrees.
inline const ChartCase kPolar69 = {"polar69",      1965,          3, 7, 8 + 5.5 / 60 + 0.25 / 3600,
                                   18 + 57 / 60.0, 69 + 39 / 60.0};
inline const ChartCase kPolar70 = {"polar70",      1965, 3, 7, 8 + 5.5 / 60 + 0.25 / 3600,
                                   18 + 57 / 60.0, 70.0};

// Bodies standing close together, to make the labels crowd.
inline std::vector<drawing::WheelBody> crowded_bodies(double around) {
  std::vector<drawing::WheelBody> bodies;
  const char* names[] = {"sun",    "moon",   "mercury", "venus", "mars",     "jupiter",
                         "saturn", "uranus", "neptune", "pluto", "mean_node"};
  for (int i = 0; i < 11; ++i) {
    bodies.push_back({names[i], around + 0.7 * i - (i % 2 == 0 ? 0 : 180), i % 3 == 0});
  }
  return bodies;
}

inline const std::vector<std::string> kPolishTitle = {
    "Kosmogram: Łódź, środa 17 maja 1990", "Godzina 13:45, strefa +1, czas letni",
    "Długość 21°01′E, szerokość 52°14′N — zażółć gęślą jaźń"};

}  // namespace houses::wheel_test

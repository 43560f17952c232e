// A birth chart: the Julian Day, the sidereal time, the midheaven's right
// ascension and the 144 dwady, computed from a birth record. compute_chart
// is the only place these numbers are made; every writer only writes them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "chart/detail/birth_record.h"
#include "chart/detail/chart_planets.h"
#include "chart/detail/time_windows.h"
#include "core/angles.h"
#include "core/dwady.h"
#include "core/extended.h"

namespace houses {

struct Chart {
  double hour;            // Universal Time of birth, hours, not reduced to [0, 24)
  std::int16_t gregflag;  // the calendar flag handed to julday: 1 Gregorian, 0 Julian
  double julian_day;      // of the birth moment
  double dl_geogr;        // longitude, degrees, east positive
  double szer_geogr;      // latitude, radians, north positive, never 0
  ext E;                  // mean obliquity of the ecliptic, radians
  double Czas_G;          // sidereal time less `hour`, hours (the report's "Czas gwiazdowy")
  // Right ascension of the midheaven, radians, as the division gives it back
  // (turned back after its half turn), the same in degrees, and in hours: the
  // local sidereal time (ramc_degrees / 15).
  double RAMC;
  double ramc_degrees;
  double local_sidereal_time_hours;
  std::int16_t half_turn;  // the division's half-turn flag
  // Where each dwada begins, degrees in [0, 360), in the order of
  // DwadaOfHouse::index (core/dwady.h).
  std::array<double, kDwady> domy;
  // The ascendant, midheaven, descendant and imum coeli from this chart's
  // RAMC, latitude and E (core/angles.h); cusps 1 and 10 need not be them.
  Angles angles;

  // What the reader of the chart should know, one Polish sentence each: the
  // birth record's notes first (its zone, its place), then the chart's own
  // (cusp 1 away from the ascendant, a setting ascendant). Every writer but
  // the report file shows them.
  std::vector<std::string> notes;

  // The Sun, the Moon and the planets with their houses and dwady, when
  // asked for (add_planets); none otherwise.
  std::optional<ChartPlanets> planets;

  // How long each placement holds around the birth moment, when asked for
  // (add_time_windows); none otherwise.
  std::optional<TimeWindows> windows;

  DwadaPoints dwady() const { return domy; }
  // The cusp of house 1..12: its first dwada.
  double cusp(int house) const { return dwady().cusp(house); }
};

Chart compute_chart(const BirthRecord& birth);

// The same chart with the cusps alone among its dwady, each the same double
// as compute_chart's, for a twelfth of the division's work: the other dwady
// are not numbers.
Chart compute_cusps(const BirthRecord& birth);

// The chart's angles alone, the same as compute_chart's to the bit (its
// division's half turn and RAMC without the division's points): what the
// time windows of the angles recompute.
Angles compute_angles(const BirthRecord& birth);

// Computes the chart's planets for its Julian Day, places them among its
// dwady and finds their aspects within the orbs.
void add_planets(Chart& chart, const aspects::Orbs& orbs = {});

// Universal Time from the clock time as typed: ((S / 60 + M) / 60 + G),
// less the offset, less one more hour for summer time, each step in extended
// precision and rounded to a double.
double universal_time(float G, float M, float S, double utc_offset_hours, bool summer_time);

// Latitude in radians from degrees. A latitude within 1e-07 degrees of the
// equator, exactly 0 included, is computed as 1e-07 degrees with its sign
// (north for 0): closer to the equator the house division's first point
// falls on the wrong side.
double latitude_radians(double degrees);

}  // namespace houses

#include <cmath>
#include <limits>

#include "chart/chart.h"
#include "chart/detail/chart_notes.h"
#include "core/angle_units.h"
#include "core/angles.h"
#include "core/extended.h"
#include "core/house_division.h"
#include "core/sidereal_time.h"

namespace houses {
namespace {

constexpr double kEquatorLatitude = 1e-07;  // degrees, the smallest latitude computed

}  // namespace

double universal_time(float G, float M, float S, double utc_offset_hours, bool summer_time) {
  double hour = static_cast<double>((ext{S} / 60.0f + M) / 60.0f + G);
  hour = static_cast<double>(ext{hour} - utc_offset_hours);
  if (summer_time) hour = static_cast<double>(ext{hour} - 1);
  return hour;
}

double latitude_radians(double degrees) {
  double szer_geogr = degrees;
  if (std::fabs(szer_geogr) < kEquatorLatitude) {
    szer_geogr = std::signbit(szer_geogr) && szer_geogr != 0 ? -kEquatorLatitude : kEquatorLatitude;
  }
  return radians_from_degrees(szer_geogr);
}

namespace {

// The chart up to its angles, its division with `points` points per half
// circle: all of them for a chart; one where only the angles are wanted,
// since the division settles its half turn and RAMC before its points. Of
// the points only every `every`-th is carried to the ecliptic.
Chart chart_with_points(const BirthRecord& birth, int points, int every = 1) {
  Chart chart;
  if (every != 1) chart.domy.fill(std::numeric_limits<double>::quiet_NaN());
  chart.hour = universal_time(birth.G, birth.M, birth.S, birth.utc_offset_hours, birth.summer_time);
  chart.gregflag = birth.calendar == Calendar::kJulian ? 0 : 1;
  chart.szer_geogr = latitude_radians(birth.latitude.degrees);

  // Sidereal time and the right ascension of the midheaven.
  const SiderealSteps sidereal =
      sidereal_steps(birth.date.year, birth.date.month, birth.date.day, chart.hour, chart.gregflag,
                     birth.longitude.degrees);
  chart.julian_day = sidereal.jd;
  chart.E = sidereal.E;
  chart.Czas_G = sidereal.Czas_G;

  // House division: one point per dwada.
  const Division division = divide_houses_every(sidereal.RAMC, chart.szer_geogr, sidereal.E, points,
                                                kDwadaStep, every, chart.domy);
  chart.half_turn = division.half_turn;
  chart.RAMC = division.RAMC;

  // The angles from the same RAMC, latitude and E.
  chart.angles = chart_angles(chart.RAMC, chart.szer_geogr, chart.E);
  return chart;
}

}  // namespace

namespace {

Chart chart_with_notes(const BirthRecord& birth, int every) {
  Chart chart = chart_with_points(birth, kDwadaPoints, every);
  // What to say of the angles.
  chart.notes = birth.notes;
  for (std::string& note : angle_notes(chart)) chart.notes.push_back(std::move(note));
  return chart;
}

}  // namespace

Chart compute_chart(const BirthRecord& birth) { return chart_with_notes(birth, 1); }

Chart compute_cusps(const BirthRecord& birth) { return chart_with_notes(birth, kDwadyPerHouse); }

Angles compute_angles(const BirthRecord& birth) { return chart_with_points(birth, 1).angles; }

}  // namespace houses

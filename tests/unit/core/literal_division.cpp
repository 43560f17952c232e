#include "literal_division.h"

#include <cassert>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/rounded_math.h"

namespace houses {
namespace {

using ld = ext;

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kHalfPi = 1.5707963267948966;  // nearest double to pi/2
// pi/2 to the 9 decimals the tables were built with (2.05e-10 more than pi/2):
// the offset that puts the first point of the loop at the descendant.
constexpr double kHalfPi9 = 1.570796327;

// Every expression is evaluated in extended precision and rounded once, when
// it is stored in a double or handed to a library function.
double to_degrees(double radians) { return static_cast<double>(ld{radians} * 180 / kPi); }
double to_radians(double degrees) { return static_cast<double>(ld{degrees} / 180 * kPi); }
double plus(double a, double b) { return static_cast<double>(ld{a} + b); }
double minus(double a, double b) { return static_cast<double>(ld{a} - b); }

}  // namespace

double literal_Angle(double x, double y) {
  double a;
  if (x != 0 && y != 0) {
    a = rounded::atan(static_cast<double>(ld{y} / x));
  } else if (x != 0) {
    a = x < 0 ? kPi : 0;
  } else {
    a = y < 0 ? -kHalfPi : kHalfPi;
  }
  if (a < 0) a = plus(a, kPi);
  if (y < 0) a = plus(a, kPi);
  return a;
}

Division literal_divide_houses(double RAMC, double szer_geogr, ext E, int N, double step,
                               std::span<double> domy) {
  assert(N >= 1 && N <= kMaxPoints);
  assert(domy.size() >= static_cast<std::size_t>(2 * N));
  const double sinE = rounded::sin(static_cast<double>(E));
  const double cosE = rounded::cos(static_cast<double>(E));

  // Midheaven: the ecliptic point whose right ascension is RAMC.
  double MC = rounded::atan(static_cast<double>(ld{rounded::tan(RAMC)} / cosE));
  if (RAMC < kPi && MC < 0) MC = plus(MC, kPi);
  if (RAMC > kPi) {
    if (MC < 0) MC = plus(MC, kPi);
    MC = plus(MC, kPi);
  }
  MC = to_degrees(MC);

  // Imum coeli; this one reduction is strict, an IC of exactly 360 stays.
  double IC = plus(MC, 180);
  if (IC > 360) IC = minus(IC, 360);

  // Ascendant and descendant.
  double Asc = literal_Angle(
      static_cast<double>(-ld{rounded::sin(RAMC)} * cosE - ld{rounded::tan(szer_geogr)} * sinE),
      rounded::cos(RAMC));
  Asc = to_degrees(Asc);
  if (Asc >= 360) Asc = minus(Asc, 360);
  if (Asc < 0) Asc = plus(Asc, 360);
  double Desc = plus(Asc, 180);
  if (Desc >= 360) Desc = minus(Desc, 360);

  // Half turn: start the construction from whichever of ascendant and
  // descendant lies in the first half circle; with the ascendant there, every
  // right ascension of the construction is shifted by pi.
  std::int16_t half_turn = 0;
  if (Desc >= 180) {
    RAMC = plus(RAMC, kPi);
    if (RAMC >= kTwoPi) RAMC = minus(RAMC, kTwoPi);
    Desc = Asc;
    MC = IC;
    half_turn = 1;
  }
  MC = to_radians(MC);
  Desc = to_radians(Desc);

  // FI: angle between ecliptic and meridian at the meridian point. BETA: arc
  // of the horizon from the descendant to the meridian.
  const double FI = rounded::asin(static_cast<double>(ld{rounded::sin(RAMC)} / rounded::sin(MC)));
  const ld arc_to_mc = ld{MC} - Desc;  // ecliptic arc from the descendant to MC, unreduced
  double BETA = rounded::asin(
      static_cast<double>(ld{rounded::sin(static_cast<double>(arc_to_mc))} * rounded::sin(FI)));
  if (BETA < 0) BETA = plus(BETA, kPi);

  // b: arc of the vertical circle from the zenith through the descendant to
  // the equator, more than pi/2 when the crossing lies below the horizon.
  double b = rounded::atan(static_cast<double>(ld{rounded::tan(szer_geogr)} / rounded::cos(BETA)));
  if (b < 0) b = plus(b, kPi);
  if (arc_to_mc > kHalfPi && b < kHalfPi) b = minus(kPi, b);
  if (arc_to_mc < kHalfPi && b > kHalfPi) b = minus(kPi, b);

  // The crossing with the equator: the angle ALFA there, the equator arc a to
  // the meridian and its right ascension z.
  const double ALFA =
      rounded::asin(static_cast<double>(ld{rounded::sin(szer_geogr)} / rounded::sin(b)));
  const double cosALFA = rounded::cos(ALFA);
  double a = rounded::atan(static_cast<double>(ld{rounded::tan(b)} * cosALFA));
  if (a < 0) a = plus(a, kPi);
  const double z = minus(RAMC, a);

  // From here b is the signed arc from the crossing to the current point,
  // positive towards the zenith; the first point is the descendant (or, after
  // the half turn, the ascendant).
  b = minus(b, kHalfPi9);

  double domy1[kMaxPoints];
  for (int i = 0; i < N; ++i) {
    double a1 = rounded::atan(static_cast<double>(ld{rounded::tan(b)} * cosALFA));
    if (a1 < 0 && b > 0) a1 = plus(a1, kPi);
    const ld ra = ld{a1} + z;  // right ascension of the point, the same sum throughout
    double Dl =
        rounded::atan(static_cast<double>(ld{rounded::tan(static_cast<double>(ra))} / cosE));
    if (ra < kPi && Dl < 0) Dl = plus(Dl, kPi);
    if (b > kPi && rounded::tan(b) > 0) Dl = plus(Dl, kPi);
    if (ra > kPi) {
      if (Dl < 0) Dl = plus(Dl, kPi);
      Dl = plus(Dl, kPi);
    }
    domy1[i] = to_degrees(Dl);
    b = plus(b, step);
  }

  // Each half circle in its place, the other half 180 degrees on.
  for (int i = 0; i < N; ++i) {
    double zmienna = plus(domy1[i], 180);
    if (zmienna >= 360) zmienna = minus(zmienna, 360);
    if (half_turn == 0) {
      domy[N + i] = domy1[i];
      domy[i] = zmienna;
    } else {
      domy[i] = domy1[i];
      domy[N + i] = zmienna;
    }
  }

  // Turn RAMC back by the same two steps that moved it on.
  if (half_turn == 1) {
    RAMC = plus(RAMC, kPi);
    if (RAMC >= kTwoPi) RAMC = minus(RAMC, kTwoPi);
  }
  return {half_turn, RAMC};
}

}  // namespace houses

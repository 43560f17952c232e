#include "core/house_division.h"

#include <cassert>
#include <cmath>
#include <limits>

#include "core/angle_units.h"
#include "core/extended.h"
#include "core/rounded_math.h"

namespace houses {
namespace {

constexpr double kTwoPi = 6.283185307179586;
// pi/2 to the 9 decimals the tables were built with (2.05e-10 more than pi/2):
// the offset that puts the first point of the loop at the descendant.
constexpr double kHalfPi9 = 1.570796327;

// Every expression is evaluated in extended precision and rounded once, when
// it is stored in a double or handed to sin, cos, tan, atan or asin, which
// are rounded correctly (core/rounded_math.h).
double plus(double a, double b) { return static_cast<double>(ext{a} + b); }
double minus(double a, double b) { return static_cast<double>(ext{a} - b); }

}  // namespace

double Angle(double x, double y) {
  double a;
  if (x != 0 && y != 0) {
    a = rounded::atan(static_cast<double>(ext{y} / x));
  } else if (x != 0) {
    a = x < 0 ? kPi : 0;
  } else {
    a = y < 0 ? -kHalfPi : kHalfPi;
  }
  if (a < 0) a = plus(a, kPi);
  if (y < 0) a = plus(a, kPi);
  return a;
}

RamcTerms ramc_terms(double RAMC, ext E) {
  RamcTerms t;
  t.sinE = rounded::sin(static_cast<double>(E));
  t.cosE = rounded::cos(static_cast<double>(E));

  // Midheaven: the ecliptic point whose right ascension is RAMC.
  double MC = rounded::atan(static_cast<double>(ext{rounded::tan(RAMC)} / t.cosE));
  if (RAMC < kPi && MC < 0) MC = plus(MC, kPi);
  if (RAMC > kPi) {
    if (MC < 0) MC = plus(MC, kPi);
    MC = plus(MC, kPi);
  }
  MC = degrees_from_radians(MC);

  // Imum coeli; this one reduction is strict, an IC of exactly 360 stays.
  double IC = plus(MC, 180);
  if (IC > 360) IC = minus(IC, 360);

  t.ramc_term = -ext{rounded::sin(RAMC)} * t.cosE;
  t.cosRAMC = rounded::cos(RAMC);

  // Without the half turn the construction starts from the descendant at the
  // given RAMC; with it, from the ascendant, every right ascension shifted by
  // pi and the midheaven's place taken by the imum coeli.
  double turned = plus(RAMC, kPi);
  if (turned >= kTwoPi) turned = minus(turned, kTwoPi);
  double back = plus(turned, kPi);
  if (back >= kTwoPi) back = minus(back, kTwoPi);
  t.start[0] = {RAMC, radians_from_degrees(MC), 0, RAMC, 0};
  t.start[1] = {turned, radians_from_degrees(IC), 0, back, 0};

  // FI: angle between ecliptic and meridian at the meridian point.
  for (RamcTerms::Start& start : t.start) {
    start.FI =
        rounded::asin(static_cast<double>(ext{rounded::sin(start.RAMC)} / rounded::sin(start.MC)));
    start.sinFI = rounded::sin(start.FI);
  }
  return t;
}

LatitudeTerms latitude_terms(double szer_geogr) {
  return {szer_geogr, rounded::tan(szer_geogr), rounded::sin(szer_geogr)};
}

Division divide_houses(double RAMC, double szer_geogr, ext E, int N, double step,
                       std::span<double> domy) {
  return divide_houses(ramc_terms(RAMC, E), latitude_terms(szer_geogr), N, step, domy);
}

namespace {

Division divide_points(const RamcTerms& at_ramc, const LatitudeTerms& at_latitude, int N,
                       double step, int every, std::span<double> domy) {
  assert(N >= 1 && N <= kMaxPoints);
  assert(every >= 1);
  assert(domy.size() >= static_cast<std::size_t>(2 * N));
  const double cosE = at_ramc.cosE;

  // Ascendant and descendant.
  double Asc =
      Angle(static_cast<double>(at_ramc.ramc_term - ext{at_latitude.tan_szer} * at_ramc.sinE),
            at_ramc.cosRAMC);
  Asc = degrees_from_radians(Asc);
  if (Asc >= 360) Asc = minus(Asc, 360);
  if (Asc < 0) Asc = plus(Asc, 360);
  double Desc = plus(Asc, 180);
  if (Desc >= 360) Desc = minus(Desc, 360);

  // Half turn: start the construction from whichever of ascendant and
  // descendant lies in the first half circle.
  std::int16_t half_turn = 0;
  if (Desc >= 180) {
    Desc = Asc;
    half_turn = 1;
  }
  const RamcTerms::Start& start = at_ramc.start[half_turn];
  const double RAMC = start.RAMC;
  const double MC = start.MC;
  Desc = radians_from_degrees(Desc);

  // BETA: arc of the horizon from the descendant to the meridian.
  const ext arc_to_mc = ext{MC} - Desc;  // ecliptic arc from the descendant to MC, unreduced
  double BETA = rounded::asin(
      static_cast<double>(ext{rounded::sin(static_cast<double>(arc_to_mc))} * start.sinFI));
  if (BETA < 0) BETA = plus(BETA, kPi);

  // b: arc of the vertical circle from the zenith through the descendant to
  // the equator, more than pi/2 when the crossing lies below the horizon.
  double b = rounded::atan(static_cast<double>(ext{at_latitude.tan_szer} / rounded::cos(BETA)));
  if (b < 0) b = plus(b, kPi);
  if (arc_to_mc > kHalfPi && b < kHalfPi) b = minus(kPi, b);
  if (arc_to_mc < kHalfPi && b > kHalfPi) b = minus(kPi, b);

  // The crossing with the equator: the angle ALFA there, the equator arc a to
  // the meridian and its right ascension z.
  const double ALFA =
      rounded::asin(static_cast<double>(ext{at_latitude.sin_szer} / rounded::sin(b)));
  const double cosALFA = rounded::cos(ALFA);
  double a = rounded::atan(static_cast<double>(ext{rounded::tan(b)} * cosALFA));
  if (a < 0) a = plus(a, kPi);
  const double z = minus(RAMC, a);

  // From here b is the signed arc from the crossing to the current point,
  // positive towards the zenith; the first point is the descendant (or, after
  // the half turn, the ascendant).
  b = minus(b, kHalfPi9);

  // The points in stages, each stage's calls independent of one another, so
  // that the processor can work on several at once (every value is the same
  // double as when each point is taken from start to end before the next).
  // Only every `every`-th point goes on past its arc: the M points taken.
  double bs[kMaxPoints], tan_b[kMaxPoints], ra_tan[kMaxPoints];
  ext ra[kMaxPoints];
  int M = 0;
  for (int i = 0, taken = 0; i < N; ++i) {
    if (i == taken) {
      bs[M++] = b;
      taken += every;
    }
    b = plus(b, step);
  }
  for (int i = 0; i < M; ++i) tan_b[i] = rounded::tan(bs[i]);  // the same in substeps 1 and 4
  for (int i = 0; i < M; ++i) {
    double a1 = rounded::atan(static_cast<double>(ext{tan_b[i]} * cosALFA));
    if (a1 < 0 && bs[i] > 0) a1 = plus(a1, kPi);
    ra[i] = ext{a1} + z;  // right ascension of the point, the same sum throughout
  }
  for (int i = 0; i < M; ++i) ra_tan[i] = rounded::tan(static_cast<double>(ra[i]));
  double domy1[kMaxPoints];
  for (int i = 0; i < M; ++i) {
    double Dl = rounded::atan(static_cast<double>(ext{ra_tan[i]} / cosE));
    if (ra[i] < kPi && Dl < 0) Dl = plus(Dl, kPi);
    if (bs[i] > kPi && tan_b[i] > 0) Dl = plus(Dl, kPi);
    if (ra[i] > kPi) {
      if (Dl < 0) Dl = plus(Dl, kPi);
      Dl = plus(Dl, kPi);
    }
    domy1[i] = degrees_from_radians(Dl);
  }

  // Each half circle in its place, the other half 180 degrees on.
  for (int j = 0; j < M; ++j) {
    const int i = j * every;
    double zmienna = plus(domy1[j], 180);
    if (zmienna >= 360) zmienna = minus(zmienna, 360);
    if (half_turn == 0) {
      domy[N + i] = domy1[j];
      domy[i] = zmienna;
    } else {
      domy[i] = domy1[j];
      domy[N + i] = zmienna;
    }
  }
  return {half_turn, start.RAMC_back};
}

}  // namespace

Division divide_houses(const RamcTerms& at_ramc, const LatitudeTerms& at_latitude, int N,
                       double step, std::span<double> domy) {
  return divide_points(at_ramc, at_latitude, N, step, 1, domy);
}

Division divide_houses_every(double RAMC, double szer_geogr, ext E, int N, double step, int every,
                             std::span<double> domy) {
  return divide_points(ramc_terms(RAMC, E), latitude_terms(szer_geogr), N, step, every, domy);
}

}  // namespace houses

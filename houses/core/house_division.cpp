#include "core/house_division.h"

#include <algorithm>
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

// Angle in two steps, so that many atan calls can be made together: the
// ratio whose atan it takes (0 when x or y is 0, where it takes none), and
// the angle from that atan.
double angle_ratio(double x, double y) {
  return x != 0 && y != 0 ? static_cast<double>(ext{y} / x) : 0;
}
double angle_from(double x, double y, double atan_of_ratio) {
  double a;
  if (x != 0 && y != 0) {
    a = atan_of_ratio;
  } else if (x != 0) {
    a = x < 0 ? kPi : 0;
  } else {
    a = y < 0 ? -kHalfPi : kHalfPi;
  }
  if (a < 0) a = plus(a, kPi);
  if (y < 0) a = plus(a, kPi);
  return a;
}

}  // namespace

double Angle(double x, double y) { return angle_from(x, y, rounded::atan(angle_ratio(x, y))); }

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

// Latitudes divided together: every stage of the construction is taken for
// all of them before the next, so that the calls of a stage, independent of
// one another, overlap (every value is the same double as when each latitude
// is divided from start to end before the next). At most kBlock latitudes,
// and as many as keep their points within kMaxPoints: the stack holds no
// more than the division of one latitude of dwady (a program short of memory
// cannot grow its stack, and would end without its message).
constexpr int kBlock = 12;

// f applied to each of the first n values, in place, by the form of f that
// takes many arguments at once.
void together(void (*f)(std::span<const double>, std::span<double>), double* values, int n) {
  double results[kMaxPoints];
  f(std::span(values, static_cast<std::size_t>(n)),
    std::span(results, static_cast<std::size_t>(n)));
  std::copy_n(results, n, values);
}

// Only every `every`-th point goes on past its arc: M points of each latitude.
void divide_block(const RamcTerms& at_ramc, std::span<const LatitudeTerms> latitudes, int N,
                  double step, int every, std::span<double> domy, std::span<Division> divisions) {
  const int n = static_cast<int>(latitudes.size());
  const double cosE = at_ramc.cosE;
  double v[kBlock];  // each stage's arguments, then its results

  // Ascendant and descendant.
  double x[kBlock];
  for (int k = 0; k < n; ++k) {
    x[k] = static_cast<double>(at_ramc.ramc_term - ext{latitudes[k].tan_szer} * at_ramc.sinE);
    v[k] = angle_ratio(x[k], at_ramc.cosRAMC);
  }
  together(rounded::atan, v, n);
  const RamcTerms::Start* start[kBlock];
  double Desc[kBlock];
  ext arc_to_mc[kBlock];
  for (int k = 0; k < n; ++k) {
    double Asc = degrees_from_radians(angle_from(x[k], at_ramc.cosRAMC, v[k]));
    if (Asc >= 360) Asc = minus(Asc, 360);
    if (Asc < 0) Asc = plus(Asc, 360);
    Desc[k] = plus(Asc, 180);
    if (Desc[k] >= 360) Desc[k] = minus(Desc[k], 360);

    // Half turn: start the construction from whichever of ascendant and
    // descendant lies in the first half circle.
    std::int16_t half_turn = 0;
    if (Desc[k] >= 180) {
      Desc[k] = Asc;
      half_turn = 1;
    }
    start[k] = &at_ramc.start[half_turn];
    divisions[k] = {half_turn, start[k]->RAMC_back};
    Desc[k] = radians_from_degrees(Desc[k]);
    // Ecliptic arc from the descendant to MC, unreduced.
    arc_to_mc[k] = ext{start[k]->MC} - Desc[k];
    v[k] = static_cast<double>(arc_to_mc[k]);
  }

  // BETA: arc of the horizon from the descendant to the meridian.
  together(rounded::sin, v, n);
  for (int k = 0; k < n; ++k) v[k] = static_cast<double>(ext{v[k]} * start[k]->sinFI);
  together(rounded::asin, v, n);
  for (int k = 0; k < n; ++k) {
    if (v[k] < 0) v[k] = plus(v[k], kPi);
  }

  // b: arc of the vertical circle from the zenith through the descendant to
  // the equator, more than pi/2 when the crossing lies below the horizon.
  together(rounded::cos, v, n);
  for (int k = 0; k < n; ++k) v[k] = static_cast<double>(ext{latitudes[k].tan_szer} / v[k]);
  together(rounded::atan, v, n);
  double b[kBlock];
  for (int k = 0; k < n; ++k) {
    b[k] = v[k];
    if (b[k] < 0) b[k] = plus(b[k], kPi);
    if (arc_to_mc[k] > kHalfPi && b[k] < kHalfPi) b[k] = minus(kPi, b[k]);
    if (arc_to_mc[k] < kHalfPi && b[k] > kHalfPi) b[k] = minus(kPi, b[k]);
    v[k] = b[k];
  }

  // The crossing with the equator: the angle ALFA there, the equator arc a to
  // the meridian and its right ascension z.
  together(rounded::sin, v, n);
  for (int k = 0; k < n; ++k) v[k] = static_cast<double>(ext{latitudes[k].sin_szer} / v[k]);
  together(rounded::asin, v, n);
  together(rounded::cos, v, n);
  double cosALFA[kBlock];
  for (int k = 0; k < n; ++k) {
    cosALFA[k] = v[k];
    v[k] = b[k];
  }
  together(rounded::tan, v, n);
  for (int k = 0; k < n; ++k) v[k] = static_cast<double>(ext{v[k]} * cosALFA[k]);
  together(rounded::atan, v, n);
  double z[kBlock];
  for (int k = 0; k < n; ++k) {
    double a = v[k];
    if (a < 0) a = plus(a, kPi);
    z[k] = minus(start[k]->RAMC, a);
    // From here b is the signed arc from the crossing to the current point,
    // positive towards the zenith; the first point is the descendant (or,
    // after the half turn, the ascendant).
    b[k] = minus(b[k], kHalfPi9);
  }

  // The points taken of every latitude, the j-th of latitude k at k * M + j
  // (point j * every of the division).
  const int M = (N + every - 1) / every;
  const int points = n * M;
  assert(points <= kMaxPoints);
  double bs[kMaxPoints], tan_b[kMaxPoints], w[kMaxPoints];
  ext ra[kMaxPoints];
  for (int k = 0; k < n; ++k) {
    double arc = b[k];
    for (int i = 0; i < N; ++i) {
      if (i % every == 0) bs[k * M + i / every] = arc;
      arc = plus(arc, step);
    }
  }
  const auto count = static_cast<std::size_t>(points);
  rounded::tan(std::span(bs, count), std::span(tan_b, count));  // the same in substeps 1 and 4
  // (Point p is the j-th of latitude k: the loops count both, without a
  // division of p by M for each.)
  for (int k = 0, p = 0; k < n; ++k) {
    for (int j = 0; j < M; ++j, ++p) w[p] = static_cast<double>(ext{tan_b[p]} * cosALFA[k]);
  }
  together(rounded::atan, w, points);
  for (int k = 0, p = 0; k < n; ++k) {
    for (int j = 0; j < M; ++j, ++p) {
      double a1 = w[p];
      if (a1 < 0 && bs[p] > 0) a1 = plus(a1, kPi);
      ra[p] = ext{a1} + z[k];  // right ascension of the point, the same sum throughout
      w[p] = static_cast<double>(ra[p]);
    }
  }
  together(rounded::tan, w, points);
  for (int p = 0; p < points; ++p) w[p] = static_cast<double>(ext{w[p]} / cosE);
  together(rounded::atan, w, points);
  for (int k = 0, p = 0; k < n; ++k) {
    double* out = domy.data() + 2 * N * k;
    for (int j = 0; j < M; ++j, ++p) {
      double Dl = w[p];
      if (ra[p] < kPi && Dl < 0) Dl = plus(Dl, kPi);
      if (bs[p] > kPi && tan_b[p] > 0) Dl = plus(Dl, kPi);
      if (ra[p] > kPi) {
        if (Dl < 0) Dl = plus(Dl, kPi);
        Dl = plus(Dl, kPi);
      }
      const double point = degrees_from_radians(Dl);

      // Each half circle in its place, the other half 180 degrees on.
      double zmienna = plus(point, 180);
      if (zmienna >= 360) zmienna = minus(zmienna, 360);
      const int i = j * every;
      if (divisions[k].half_turn == 0) {
        out[N + i] = point;
        out[i] = zmienna;
      } else {
        out[i] = point;
        out[N + i] = zmienna;
      }
    }
  }
}

}  // namespace

void divide_houses(const RamcTerms& at_ramc, std::span<const LatitudeTerms> latitudes, int N,
                   double step, std::span<double> domy, std::span<Division> divisions) {
  assert(N >= 1 && N <= kMaxPoints);
  assert(domy.size() >= 2 * static_cast<std::size_t>(N) * latitudes.size());
  assert(divisions.size() >= latitudes.size());
  const auto block = static_cast<std::size_t>(std::min(kBlock, kMaxPoints / N));
  for (std::size_t first = 0; first < latitudes.size(); first += block) {
    const std::size_t n = std::min(block, latitudes.size() - first);
    divide_block(at_ramc, latitudes.subspan(first, n), N, step, 1,
                 domy.subspan(2 * static_cast<std::size_t>(N) * first),
                 divisions.subspan(first, n));
  }
}

Division divide_houses(const RamcTerms& at_ramc, const LatitudeTerms& at_latitude, int N,
                       double step, std::span<double> domy) {
  assert(domy.size() >= static_cast<std::size_t>(2 * N));
  Division division;
  divide_houses(at_ramc, std::span(&at_latitude, 1), N, step, domy, std::span(&division, 1));
  return division;
}

Division divide_houses_every(double RAMC, double szer_geogr, ext E, int N, double step, int every,
                             std::span<double> domy) {
  assert(N >= 1 && N <= kMaxPoints);
  assert(every >= 1);
  assert(domy.size() >= static_cast<std::size_t>(2 * N));
  const LatitudeTerms at_latitude = latitude_terms(szer_geogr);
  Division division;
  divide_block(ramc_terms(RAMC, E), std::span(&at_latitude, 1), N, step, every, domy,
               std::span(&division, 1));
  return division;
}

}  // namespace houses

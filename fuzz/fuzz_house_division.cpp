// Fuzzes the house division and the notation over arbitrary sidereal
// times, latitudes and obliquities: no undefined behaviour for any input;
// every position the notation accepts splits into fields within their
// ranges; for inputs the programs can hand over, every point lies in
// [0, 360) with its opposite 180 degrees on.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numbers>

#include "core/dwady.h"
#include "core/house_division.h"
#include "core/notation.h"
#include "latsheet/grid.h"

namespace {

// Aborting is how a broken property reaches the fuzzer as a crash; 17 significant digits identify
// the double exactly, so the value can be replayed.
void fail(const char* what, double value) {
  std::fprintf(stderr, "%s: %.17g\n", what, value);
  std::abort();
}

// Takes x in degrees and tries both ways of getting minutes. A NaN fails both comparisons with 0
// and 360, so its form must be undefined, as for a value off the circle.
void check_notation(double x) {
  for (houses::Minutes minutes : {houses::Minutes::kTruncated, houses::Minutes::kRounded}) {
    const houses::ZodiacalForm z = houses::zodiacal_form(x, minutes);
    if (z.defined != (x >= 0 && x <= 360)) fail("zodiacal form defined wrongly", x);
    if (!z.defined) continue;
    if (z.j < 0 || z.j > 11 || z.h < 0 || z.h > 29 || z.m < 0 || z.m > 59 || z.s1 < 0 || z.s1 > 9) {
      fail("zodiacal field out of range", x);
    }
    (void)houses::sign_spaced(z.j);
    // Both sides count whole minutes from 0: 45.5 degrees is j 1, h 15, m 30, so 1800 + 900 + 30 =
    // 2730. The modulo is needed because a value just below 360 may round up to 21600, which the
    // fields write as 0.
    if (minutes == houses::Minutes::kRounded &&
        houses::rounded_minutes(x) % 21600 != 1800u * z.j + 60u * z.h + z.m) {
      fail("rounded minutes differ from the rounded form", x);
    }
    // Cutting off after a tenth of a minute loses less than 1/600 degree. The remainder measures
    // the difference around the circle, so 360 written as 0 still agrees.
    if (minutes == houses::Minutes::kTruncated &&
        std::fabs(std::remainder(z.j * 30 + z.h + (z.m + z.s1 / 10.0) / 60 - x, 360.0)) >
            1.0 / 600 + 1e-9) {
      fail("zodiacal form does not add up", x);
    }
  }
  const houses::ClockForm c = houses::clock_form(x / 15);
  // The seconds test is negated so that a NaN fails it too; exactly 60 is allowed.
  if (c.defined && (c.m < 0 || c.m > 59 || !(c.s >= 0 && c.s <= 60))) fail("clock form", x);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Three doubles of 8 bytes each and one byte that selects the division.
  if (size < 25) return 0;
  double RAMC, szer_geogr, obliquity;
  std::memcpy(&RAMC, data, 8);
  std::memcpy(&szer_geogr, data + 8, 8);
  std::memcpy(&obliquity, data + 16, 8);
  // The notation of any double at all, as well as of the division's points.
  for (const double x : {RAMC, szer_geogr, obliquity}) check_notation(x);
  const bool dwady = data[24] & 1;
  const int N = dwady ? houses::kDwadaPoints : houses::latsheet::kHousePoints;
  const double step = dwady ? houses::kDwadaStep : houses::latsheet::kHouseStep;

  std::array<double, 2 * houses::kMaxPoints> domy;
  // RAMC is overwritten with the division's result below, so the input is kept for the final
  // comparison.
  const double given = RAMC;
  const houses::Division division =
      houses::divide_houses(RAMC, szer_geogr, houses::ext(obliquity), N, step, domy);
  if (division.half_turn != 0 && division.half_turn != 1)
    fail("half-turn flag", division.half_turn);
  RAMC = division.RAMC;

  constexpr double pi = std::numbers::pi;
  // Angles here are in radians: latitude stays below 89.9 degrees either side and obliquity runs
  // from about 17 to 29 degrees. A NaN makes a comparison false, which leaves only the checks that
  // hold for any input.
  const bool handed_over = given > 1e-8 && given < 2 * pi && std::fabs(szer_geogr) > 1e-9 &&
                           std::fabs(szer_geogr) < 89.9 / 180 * pi && obliquity > 0.3 &&
                           obliquity < 0.5;
  for (int i = 0; i < 2 * N; ++i) {
    check_notation(domy[i]);
    if (!handed_over) continue;
    if (!(domy[i] >= 0 && domy[i] < 360)) fail("point outside the circle", domy[i]);
    // The second comparison accepts neighbours across 0: for 180 the expected opposite is 0, and a
    // stored 359.9999999999 differs from it by almost 360 though the points nearly coincide.
    if (i < N && std::fabs(std::fmod(domy[i] + 180, 360) - domy[N + i]) > 1e-9 &&
        std::fabs(std::fabs(std::fmod(domy[i] + 180, 360) - domy[N + i]) - 360) > 1e-9) {
      fail("opposite point not 180 degrees on", domy[i]);
    }
  }
  if (handed_over && std::fabs(RAMC - given) > 1e-12) fail("half turn not undone", given);
  return 0;
}

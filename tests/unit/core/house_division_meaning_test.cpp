// What the division's cusps mean, over random skies: cusp 10 is the
// midheaven, cusps 1 and 7 are the ascendant and the descendant, each found
// here from its geometric definition. The tolerances follow from the step
// constants; the two regions where cusps 1 and 7 are not the ascendant and
// the descendant (the tropics with the midheaven beyond the zenith, and
// beyond the polar circles) are told from the geometry of the sky alone.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <random>

#include "celestial_sphere.h"
#include "core/dwady.h"
#include "core/house_division.h"
#include "ext_testing.h"
#include "program_divisions.h"

namespace houses::testing {
namespace {

// The point loop starts 1.570796327 (pi/2 to 9 decimals) below the equator
// crossing and reaches the zenith after N/2 steps, short of it by this arc.
double zenith_shortfall_degrees(const ProgramDivision& d) {
  ext arc = 0;
  for (int i = 0; i < d.N / 2; ++i) arc += d.step;
  return degrees(static_cast<double>(houses::fabs(ext{1.570796327} - arc)));
}

// A point short of the zenith by an arc s along a vertical circle is off the
// meridian by at most s / cos(phi) in right ascension, and an arc of right
// ascension is at most 1 / cos(eps) of ecliptic longitude (at the equinoxes).
double cusp10_tolerance(const ProgramDivision& d, const Sky& sky) {
  return zenith_shortfall_degrees(d) / (std::cos(sky.phi) * std::cos(sky.eps)) + 1e-9;
}

// The first point lies 2.05e-10 rad from the descendant; the ecliptic's
// steep crossings of the horizon near the polar circles make that up to
// about 1e-6 degrees.
constexpr double kAscendantTolerance = 1e-6;

enum class Region { kRegular, kMidheavenBeyondZenith, kBeyondPolarCircle };

Region region_of(const Sky& sky) {
  if (std::fabs(sky.phi) > std::numbers::pi / 2 - sky.eps) return Region::kBeyondPolarCircle;
  // The midheaven lies on the pole side of the zenith when its declination
  // is beyond the latitude, towards the place's own pole; only where the
  // ecliptic reaches past the latitude, i.e. in the tropics.
  const double declination = Sky::declination(sky.midheaven());
  const bool beyond = sky.phi > 0 ? declination > sky.phi : declination < sky.phi;
  return beyond ? Region::kMidheavenBeyondZenith : Region::kRegular;
}

class DivisionMeaning : public ::testing::TestWithParam<ProgramDivision> {};

TEST_P(DivisionMeaning, CuspsAreTheMidheavenAscendantAndDescendant) {
  const ProgramDivision& d = GetParam();
  std::mt19937_64 random(19950101);
  std::uniform_real_distribution<double> turn(0.0, 2 * std::numbers::pi);
  std::uniform_real_distribution<double> latitude(radians(-89.0), radians(89.0));
  std::uniform_real_distribution<double> obliquity(radians(22.0), radians(24.5));

  std::array<int, 3> samples{};
  std::array<double, 3> largest_departure{};  // of cusps 1 and 7, degrees
  std::array<double, 2 * kMaxPoints> domy;
  for (int n = 0; n < 20000; ++n) {
    const Sky sky{turn(random), latitude(random), obliquity(random)};
    if (sky.RAMC == 0.0 || sky.phi == 0.0) continue;
    divide_houses(sky.RAMC, sky.phi, sky.eps, d.N, d.step, domy);
    const double cusp1 = domy[0], cusp7 = domy[d.N], cusp10 = domy[d.N + d.N / 2];

    const double MC = sky.longitude(sky.midheaven());
    ASSERT_LE(separation(cusp10, MC), cusp10_tolerance(d, sky))
        << "RAMC " << sky.RAMC << " latitude " << degrees(sky.phi) << " obliquity "
        << degrees(sky.eps);

    const double Asc = sky.longitude(sky.ascendant());
    const double departure = std::fmax(separation(cusp1, Asc), separation(cusp7, Asc + 180.0));
    const Region region = region_of(sky);
    ++samples[static_cast<int>(region)];
    largest_departure[static_cast<int>(region)] =
        std::fmax(largest_departure[static_cast<int>(region)], departure);
    if (region == Region::kRegular) {
      ASSERT_LE(departure, kAscendantTolerance)
          << "RAMC " << sky.RAMC << " latitude " << degrees(sky.phi) << " obliquity "
          << degrees(sky.eps);
    }
  }
  // Each region is well sampled, and the two set aside are where cusps 1
  // and 7 do leave the horizon: degrees, not rounding.
  for (int count : samples) EXPECT_GT(count, 1000);
  EXPECT_GT(largest_departure[static_cast<int>(Region::kMidheavenBeyondZenith)], 5.0);
  EXPECT_LT(largest_departure[static_cast<int>(Region::kMidheavenBeyondZenith)], 10.5);
  EXPECT_GT(largest_departure[static_cast<int>(Region::kBeyondPolarCircle)], 170.0);
}

// The tolerance that follows from the steps is about 1e-6 degrees at middle
// latitudes and 4e-5 at 89 degrees for the dwady, a fifth of that for the
// table's houses.
TEST_P(DivisionMeaning, MidheavenToleranceFollowsFromTheSteps) {
  const ProgramDivision& d = GetParam();
  const double scale = d.N == kDwadaPoints ? 1.0 : 0.2;
  const double eps = radians(23.44);
  EXPECT_LT(cusp10_tolerance(d, Sky{1.0, radians(45.0), eps}), scale * 1e-6);
  EXPECT_LT(cusp10_tolerance(d, Sky{1.0, radians(89.0), eps}), scale * 4e-5);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, DivisionMeaning, ::testing::ValuesIn(kDivisions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace houses::testing

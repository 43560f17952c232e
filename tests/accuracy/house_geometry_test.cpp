// The house division measured against the construction it stands for, made
// here from vectors: the great circle through the descendant, the zenith
// and the ascendant, points on it at equal arcs from the descendant, each
// carried along its hour circle to the ecliptic point of the same right
// ascension; the points above the horizon are houses 7 to 12, their
// opposites houses 1 to 6. Over every whole latitude from 0 to 89 degrees,
// north and south, and the whole sidereal day.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "celestial_sphere.h"
#include "core/dwady.h"
#include "core/house_division.h"
#include "program_divisions.h"

namespace houses::testing {
namespace {

using std::numbers::pi;

// The 2N points of the construction, laid out as the division lays out
// domy: entry N + k is the k-th point from the descendant, entry k its
// opposite.
std::vector<double> constructed(const Sky& sky, int N) {
  const Vec Asc = sky.ascendant();
  const Vec Desc = -Asc;
  const Vec zenith = sky.zenith();  // a right angle from both on the circle
  std::vector<double> points(2 * N);
  for (int k = 0; k < N; ++k) {
    const double arc = k * pi / N;
    const Vec p = std::cos(arc) * Desc + std::sin(arc) * zenith;
    const double ra = std::atan2(p.y, p.x);
    points[N + k] = sky.longitude_at_right_ascension(ra);
    points[k] = std::fmod(points[N + k] + 180.0, 360.0);
  }
  return points;
}

enum Region { kRegular, kMidheavenBeyondZenith, kBeyondPolarCircle, kRegions };

Region region_of(const Sky& sky) {
  if (std::fabs(sky.phi) > pi / 2 - sky.eps) return kBeyondPolarCircle;
  const double declination = Sky::declination(sky.midheaven());
  const bool beyond = sky.phi > 0 ? declination > sky.phi : declination < sky.phi;
  return beyond ? kMidheavenBeyondZenith : kRegular;
}

// Largest departure of any point from the construction, degrees: by
// region; in the regular region also by whole degree of latitude
// (magnitude); beyond the polar circles also over the part of the day where
// the division follows the construction (departures below a degree).
struct Departures {
  std::array<double, kRegions> by_region{};
  std::array<double, 90> regular_by_latitude{};
  double polar_where_following = 0;
};

Departures measure(const ProgramDivision& d, double eps) {
  Departures largest;
  std::array<double, 2 * kMaxPoints> domy;
  for (int latitude = -89; latitude <= 89; ++latitude) {
    // Latitude 0 as the calculator computes it, a hair north of the equator.
    const double phi = latitude == 0 ? radians(1e-7) : radians(latitude);
    for (int half_degree = 1; half_degree < 720; half_degree += 2) {
      const Sky sky{radians(half_degree / 2.0), phi, eps};
      divide_houses(sky.RAMC, sky.phi, sky.eps, d.N, d.step, domy);
      const std::vector<double> points = constructed(sky, d.N);
      double departure = 0;
      for (int k = 0; k < 2 * d.N; ++k) {
        departure = std::max(departure, separation(domy[k], points[k]));
      }
      const Region region = region_of(sky);
      largest.by_region[region] = std::max(largest.by_region[region], departure);
      if (region == kRegular) {
        double& band = largest.regular_by_latitude[std::abs(latitude)];
        band = std::max(band, departure);
      }
      if (region == kBeyondPolarCircle && departure < 1.0) {
        largest.polar_where_following = std::max(largest.polar_where_following, departure);
      }
    }
  }
  return largest;
}

// The bounds measured at the obliquity 23.44 degrees (polar circles at
// 66.56), with a margin of a few per cent; degrees.
struct Band {
  int up_to_latitude;
  double dwady, houses;
};
const Band kRegularBands[] = {
    {30, 1.4e-6, 4.7e-7},  // measured 1.34e-6 and 4.44e-7 (at latitude 0)
    {50, 1.9e-6, 3.3e-7},  // 1.77e-6 and 3.15e-7
    {60, 3.0e-6, 5.0e-7},  // 2.87e-6 and 4.80e-7
    {66, 1.0e-5, 7.0e-7},  // 9.60e-6 and 6.68e-7, growing fast towards the circle
};

class HouseGeometry : public ::testing::TestWithParam<ProgramDivision> {
 protected:
  // The whole grid is measured once per division.
  static const Departures& measured(const ProgramDivision& d) {
    static std::map<int, Departures> done;
    auto it = done.find(d.N);
    if (it == done.end()) it = done.emplace(d.N, measure(d, radians(23.44))).first;
    return it->second;
  }
  static double of(const ProgramDivision& d, double dwady, double houses) {
    return d.N == kDwadaPoints ? dwady : houses;
  }
};

TEST_P(HouseGeometry, DepartsOnlyByRoundingOutsideTheTwoRegions) {
  const ProgramDivision& d = GetParam();
  const Departures& m = measured(d);
  int latitude = 0;
  for (const Band& band : kRegularBands) {
    double largest = 0;
    for (; latitude <= band.up_to_latitude; ++latitude) {
      largest = std::max(largest, m.regular_by_latitude[latitude]);
    }
    EXPECT_LE(largest, of(d, band.dwady, band.houses)) << "up to " << band.up_to_latitude;
    EXPECT_GT(largest, 0.85 * of(d, band.dwady, band.houses)) << "up to " << band.up_to_latitude;
  }
  EXPECT_EQ(m.regular_by_latitude[67], 0.0) << "beyond the polar circle is not regular";
}

// In the tropics, with the midheaven beyond the zenith, the steps follow
// another vertical circle: up to 9.8 degrees away (measured 9.77 for the
// dwady, 9.70 for the houses).
TEST_P(HouseGeometry, MidheavenBeyondTheZenithDepartsByUpToTenDegrees) {
  const ProgramDivision& d = GetParam();
  const Departures& m = measured(d);
  EXPECT_LE(m.by_region[kMidheavenBeyondZenith], 9.8);
  EXPECT_GT(m.by_region[kMidheavenBeyondZenith], 9.6);
}

// Beyond the polar circles the steps put, for part of the day, the
// ascendant and the descendant the other way round (up to 180 degrees off,
// measured 179.9); for the rest of the day they follow the construction to
// a few thousandths of a degree (measured 2.86e-3 for the dwady, 6.0e-6 for
// the houses).
TEST_P(HouseGeometry, BeyondThePolarCirclesHalfTheSkyCanTurnOver) {
  const ProgramDivision& d = GetParam();
  const Departures& m = measured(d);
  EXPECT_GT(m.by_region[kBeyondPolarCircle], 179.0);
  EXPECT_LE(m.polar_where_following, of(d, 3.0e-3, 6.5e-6));
  EXPECT_GT(m.polar_where_following, of(d, 2.5e-3, 5.0e-6));
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, HouseGeometry, ::testing::ValuesIn(kDivisions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace houses::testing

// The four angles against their meaning, made here from vectors: the
// midheaven where the ecliptic crosses the meridian on the side of RAMC, the
// ascendant where it crosses the eastern horizon. Over the whole sidereal
// day, every latitude from 89 S to 89 N and three obliquities; beyond the
// polar circles the formula's ascendant is the western crossing exactly when
// it is flagged as setting.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "celestial_sphere.h"
#include "core/angles.h"

namespace houses::testing {
namespace {

using std::numbers::pi;

TEST(AnglesGeometry, CrossingsOfMeridianAndHorizon) {
  int setting = 0, compared = 0;
  for (const double eps_degrees : {22.6, 23.4392911, 24.2}) {
    for (int latitude = -89; latitude <= 89; ++latitude) {
      for (int k = 0; k < 720; ++k) {
        // Half-degree steps of RAMC, off the quarter points by a little.
        const double RAMC = (k + 0.3) / 720 * 2 * pi;
        const Sky sky{RAMC, radians(latitude == 0 ? 1e-7 : latitude), radians(eps_degrees)};
        const Angles angles = chart_angles(sky.RAMC, sky.phi, sky.eps);
        SCOPED_TRACE(::testing::Message()
                     << "E " << eps_degrees << " latitude " << latitude << " RAMC step " << k);
        for (double value :
             {angles.ascendant, angles.midheaven, angles.descendant, angles.imum_coeli}) {
          ASSERT_GE(value, 0);
          ASSERT_LT(value, 360);
        }
        EXPECT_NEAR(separation(angles.midheaven, sky.longitude(sky.midheaven())), 0, 1e-9);
        EXPECT_NEAR(separation(angles.imum_coeli, angles.midheaven), 180, 1e-9);
        EXPECT_NEAR(separation(angles.descendant, angles.ascendant), 180, 1e-9);

        // The ascendant is ill-conditioned where ecliptic and horizon all but
        // coincide: the tolerance grows as their crossing's sine shrinks.
        const double crossing = std::sqrt(dot(cross(sky.ecliptic_pole(), sky.zenith()),
                                              cross(sky.ecliptic_pole(), sky.zenith())));
        if (crossing < 1e-6) continue;
        ++compared;
        const double rising = sky.longitude(sky.ascendant());
        const double off = separation(angles.ascendant, rising);
        if (angles.ascendant_setting) {
          ++setting;
          EXPECT_GT(std::fabs(latitude), 90 - eps_degrees);
          EXPECT_NEAR(off, 180, 1e-9 / crossing);
        } else {
          EXPECT_NEAR(off, 0, 1e-9 / crossing);
        }
      }
    }
  }
  EXPECT_GT(compared, 3 * 179 * 700);
  // Inside the polar circles the western crossing comes up on a good part
  // of the day.
  EXPECT_GT(setting, 3000);
}

}  // namespace
}  // namespace houses::testing

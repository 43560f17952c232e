// Pluto by Meeus, Astronomical Algorithms (2nd ed., 1998), chapter 37: the
// 43 periodic terms of Table 37.A in the arguments of Jupiter (J), Saturn (S)
// and Pluto (P), fitted to the JPL ephemeris DE200 over 1885-2099, where they
// hold Pluto's heliocentric longitude to about 0.5". Heliocentric, on the
// ecliptic and equinox of J2000.
#include <array>
#include <cstddef>
#include <iterator>

#include "core/angle_units.h"
#include "core/rounded_math.h"
#include "planets/detail/ephemeris.h"

namespace houses::planets::detail {
namespace {

// Mean obliquity of J2000, 23.4392911 degrees (84381.448"), with which Meeus
// turns the series' ecliptic coordinates onto the J2000 equator.
constexpr double kObliquityJ2000 = 23.4392911 * kRadiansPerDegree;

struct PlutoTerm {
  signed char j, s, p;  // multiples of the arguments J, S, P
  double lon_a, lon_b;  // longitude, 1e-6 degree
  double lat_a, lat_b;  // latitude, 1e-6 degree
  double rad_a, rad_b;  // radius vector, 1e-7 au
};

// Table 37.A: term = A sin(alpha) + B cos(alpha), alpha = jJ + sS + pP.
constexpr PlutoTerm kTerms[] = {
    {0, 0, 1, -19799805, 19850055, -5452852, -14974862, 66865439, 68951812},
    {0, 0, 2, 897144, -4954829, 3527812, 1672790, -11827535, -332538},
    {0, 0, 3, 611149, 1211027, -1050748, 327647, 1593179, -1438890},
    {0, 0, 4, -341243, -189585, 178690, -292153, -18444, 483220},
    {0, 0, 5, 129287, -34992, 18650, 100340, -65977, -85431},
    {0, 0, 6, -38164, 30893, -30697, -25823, 31174, -6032},
    {0, 1, -1, 20442, -9987, 4878, 11248, -5794, 22161},
    {0, 1, 0, -4063, -5071, 226, -64, 4601, 4032},
    {0, 1, 1, -6016, -3336, 2030, -836, -1729, 234},
    {0, 1, 2, -3956, 3039, 69, -604, -415, 702},
    {0, 1, 3, -667, 3572, -247, -567, 239, 723},
    {0, 2, -2, 1276, 501, -57, 1, 67, -67},
    {0, 2, -1, 1152, -917, -122, 175, 1034, -451},
    {0, 2, 0, 630, -1277, -49, -164, -129, 504},
    {1, -1, 0, 2571, -459, -197, 199, 480, -231},
    {1, -1, 1, 899, -1449, -25, 217, 2, -441},
    {1, 0, -3, -1016, 1043, 589, -248, -3359, 265},
    {1, 0, -2, -2343, -1012, -269, 711, 7856, -7832},
    {1, 0, -1, 7042, 788, 185, 193, 36, 45763},
    {1, 0, 0, 1199, -338, 315, 807, 8663, 8547},
    {1, 0, 1, 418, -67, -130, -43, -809, -769},
    {1, 0, 2, 120, -274, 5, 3, 263, -144},
    {1, 0, 3, -60, -159, 2, 17, -126, 32},
    {1, 0, 4, -82, -29, 2, 5, -35, -16},
    {1, 1, -3, -36, -29, 2, 3, -19, -4},
    {1, 1, -2, -40, 7, 3, 1, -15, 8},
    {1, 1, -1, -14, 22, 2, -1, -4, 12},
    {1, 1, 0, 4, 13, 1, -1, 5, 6},
    {1, 1, 1, 5, 2, 0, -1, 3, 1},
    {1, 1, 3, -1, 0, 0, 0, 6, -2},
    {2, 0, -6, 2, 0, 0, -2, 2, 2},
    {2, 0, -5, -4, 5, 2, 2, -2, -2},
    {2, 0, -4, 4, -7, -7, 0, 14, 13},
    {2, 0, -3, 14, 24, 10, -8, -63, 13},
    {2, 0, -2, -49, -34, -3, 20, 136, -236},
    {2, 0, -1, 163, -48, 6, 5, 273, 1065},
    {2, 0, 0, 9, -24, 14, 17, 251, 149},
    {2, 0, 1, -4, 1, -2, 0, -25, -9},
    {2, 0, 2, -3, 1, 0, 0, 9, -2},
    {2, 0, 3, 1, 3, 0, 0, -8, 7},
    {3, 0, -2, -3, -1, 0, 1, 2, -10},
    {3, 0, -1, 5, -3, 0, 0, 19, 35},
    {3, 0, 0, 0, 0, 1, 0, 10, 3},
};

// The arguments at T = 0 and their rates, degrees and degrees per century.
constexpr double kJupiter0 = 34.35, kJupiterRate = 3034.9057;
constexpr double kSaturn0 = 50.08, kSaturnRate = 1222.1138;
constexpr double kPluto0 = 238.96, kPlutoRate = 144.9600;

}  // namespace

EclipticSpherical pluto_ecliptic_j2000(double jd_tt) {
  const double T = (jd_tt - kJ2000) / kDaysPerJulianCentury;
  const double J = kJupiter0 + kJupiterRate * T;
  const double S = kSaturn0 + kSaturnRate * T;
  const double P = kPluto0 + kPlutoRate * T;
  double l = 0, b = 0, r = 0;     // the sums, in the table's units
  double dl = 0, db = 0, dr = 0;  // their rates per century
  // The terms' arguments, their sines and cosines all at once.
  constexpr std::size_t kCount = std::size(kTerms);
  std::array<double, kCount> alphas, sines, cosines;
  for (std::size_t k = 0; k < kCount; ++k) {
    alphas[k] = (kTerms[k].j * J + kTerms[k].s * S + kTerms[k].p * P) * kRadiansPerDegree;
  }
  rounded::sin(alphas, sines);
  rounded::cos(alphas, cosines);
  for (std::size_t k = 0; k < kCount; ++k) {
    const PlutoTerm& term = kTerms[k];
    const double alpha_rate =
        (term.j * kJupiterRate + term.s * kSaturnRate + term.p * kPlutoRate) * kRadiansPerDegree;
    const double sin_a = sines[k], cos_a = cosines[k];
    l += term.lon_a * sin_a + term.lon_b * cos_a;
    b += term.lat_a * sin_a + term.lat_b * cos_a;
    r += term.rad_a * sin_a + term.rad_b * cos_a;
    dl += (term.lon_a * cos_a - term.lon_b * sin_a) * alpha_rate;
    db += (term.lat_a * cos_a - term.lat_b * sin_a) * alpha_rate;
    dr += (term.rad_a * cos_a - term.rad_b * sin_a) * alpha_rate;
  }
  EclipticSpherical out;
  out.longitude = 238.958116 + 144.96 * T + l * 1e-6;
  out.latitude = -3.908239 + b * 1e-6;
  out.distance = 40.7241346 + r * 1e-7;
  out.longitude_rate = (144.96 + dl * 1e-6) / kDaysPerJulianCentury;
  out.latitude_rate = db * 1e-6 / kDaysPerJulianCentury;
  out.distance_rate = dr * 1e-7 / kDaysPerJulianCentury;
  return out;
}

PositionVelocity pluto(double jd_tt) {
  const EclipticSpherical e = pluto_ecliptic_j2000(jd_tt);
  const double l = e.longitude * kRadiansPerDegree;
  const double b = e.latitude * kRadiansPerDegree;
  const double dl = e.longitude_rate * kRadiansPerDegree;
  const double db = e.latitude_rate * kRadiansPerDegree;
  double sl, cl, sb, cb;
  rounded::sincos(l, sl, cl);
  rounded::sincos(b, sb, cb);
  const double r = e.distance, dr = e.distance_rate;
  // On the ecliptic of J2000 ...
  const Vector p = {r * cb * cl, r * cb * sl, r * sb};
  const Vector v = {dr * cb * cl - r * sb * db * cl - r * cb * sl * dl,
                    dr * cb * sl - r * sb * db * sl + r * cb * cl * dl, dr * sb + r * cb * db};
  // ... and turned about the equinox onto the J2000 equator.
  double se, ce;
  rounded::sincos(kObliquityJ2000, se, ce);
  return {{p[0], ce * p[1] - se * p[2], se * p[1] + ce * p[2]},
          {v[0], ce * v[1] - se * v[2], se * v[1] + ce * v[2]}};
}

}  // namespace houses::planets::detail

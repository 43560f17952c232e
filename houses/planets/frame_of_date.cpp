// From the GCRS to the true ecliptic and equinox of date.
#include <erfa.h>

#include "planets/detail/ephemeris.h"

namespace houses::planets::detail {

FrameOfDate frame_of_date(double jd_tt) {
  const double d2 = jd_tt - kJ2000;
  // Fukushima-Williams angles of the IAU 2006 precession, bias included.
  double gamb, phib, psib, epsa;
  eraPfw06(kJ2000, d2, &gamb, &phib, &psib, &epsa);
  // IAU 2000B nutation: 77 luni-solar terms, within 1 mas of IAU 2000A over
  // 1995-2050 and some mas at 1000 and 3000, for a fifteenth of its cost.
  double dpsi, deps;
  eraNut00b(kJ2000, d2, &dpsi, &deps);
  // GCRS to the true equator and equinox of date (as eraPnm06a composes it).
  FrameOfDate frame;
  double npb[3][3];
  eraFw2m(gamb, phib, psib + dpsi, epsa + deps, npb);
  // Then about the equinox by the true obliquity onto the ecliptic (epsa is
  // the mean obliquity of eraObl06).
  double to_ecliptic[3][3];
  eraIr(to_ecliptic);
  eraRx(epsa + deps, to_ecliptic);
  eraRxr(to_ecliptic, npb, frame.to_true_ecliptic);
  frame.nutation_in_longitude = dpsi;
  return frame;
}

}  // namespace houses::planets::detail

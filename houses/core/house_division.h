// The house division: cusps of the twelve houses (and, with a finer step,
// the beginnings of their dwady) from the sidereal time, the latitude and
// the obliquity of the ecliptic.
//
// The great circle through the descendant, the zenith and the ascendant is
// divided into equal arcs starting at the descendant; every division point is
// carried along its hour circle to the ecliptic point of the same right
// ascension. The points above the horizon give houses 7 to 12, the opposite
// points houses 1 to 6.
#pragma once

#include <cstdint>
#include <span>

#include "core/extended.h"

namespace houses {

// Direction of the vector (x, y) from the positive x axis, radians in
// [0, 2*pi); (0, 0) gives pi/2. Negative zero counts as zero.
double Angle(double x, double y);

// The most points per half circle a division takes (one per dwada).
constexpr int kMaxPoints = 72;

// What a division gives back besides the points.
struct Division {
  // 1 when the construction started from the ascendant: every right
  // ascension of it was moved on by half a turn; 0 when it started from the
  // descendant.
  std::int16_t half_turn;
  // The RAMC the division was given, after the half turn and back (pi added,
  // 2*pi taken off once if reached, both ways), so that it may differ from
  // the given value in its last bits when half_turn is 1.
  double RAMC;
};

// Runs the division.
//  RAMC       right ascension of the midheaven, radians, 0 < RAMC < 2*pi for
//             a meaningful midheaven (not reduced)
//  szer_geogr geographic latitude, radians, north positive; never exactly 0
//  E          obliquity of the ecliptic, radians
//  N, step    points per half circle (1..kMaxPoints) and the arc between them
//  domy       2*N longitudes in degrees, each in [0, 360) for the inputs the
//             programs hand over; entry j and entry N + j lie 180 degrees
//             apart. Entries 0..N-1 run from the ascendant (house 1) on,
//             entries N..2N-1 from the descendant (house 7) on.
// Latitudes of 90 degrees or more, or a zero latitude or RAMC, can give
// not-a-number entries; nothing else happens.
Division divide_houses(double RAMC, double szer_geogr, ext E, int N, double step,
                       std::span<double> domy);

// The same division in two parts, for a table that divides many latitudes
// at one sidereal time: the values that depend only on RAMC and E (the
// midheaven, the sines and cosines of RAMC and E, and for each value of the
// half-turn flag the construction's RAMC, midheaven and FI), and those that
// depend only on the latitude (its tangent and sine). Every value is the
// very double the one-call division computes, so the points are the same
// bit for bit.
struct RamcTerms {
  double sinE, cosE;  // of E rounded to a double
  ext ramc_term;      // -sin(RAMC) * cos(E), the ascendant's first term
  double cosRAMC;
  // Where the construction starts, for half_turn 0 and 1.
  struct Start {
    double RAMC;       // as given, or moved on by half a turn
    double MC;         // the midheaven, or the imum coeli, radians
    double FI;         // angle between ecliptic and meridian at that point
    double RAMC_back;  // RAMC turned back, as Division::RAMC gives it
    double sinFI;      // sin(FI), as every division at this RAMC takes it
  };
  Start start[2];
};
RamcTerms ramc_terms(double RAMC, ext E);

struct LatitudeTerms {
  double szer_geogr;  // radians, north positive; never exactly 0
  double tan_szer;    // tan(szer_geogr)
  double sin_szer;    // sin(szer_geogr)
};
LatitudeTerms latitude_terms(double szer_geogr);

Division divide_houses(const RamcTerms& at_ramc, const LatitudeTerms& at_latitude, int N,
                       double step, std::span<double> domy);

// The divisions of many latitudes at one sidereal time, the same bit for bit
// as one call for each: latitude k's 2*N points at domy[2*N*k ...], its flag
// and RAMC at divisions[k]. Faster than one call for each, as the steps of
// all of them are taken together.
void divide_houses(const RamcTerms& at_ramc, std::span<const LatitudeTerms> latitudes, int N,
                   double step, std::span<double> domy, std::span<Division> divisions);

// Only the points 0, every, 2 * every, ... of the division of N points (and
// the points 180 degrees from them), each the very double the whole division
// gives it: the arcs are still summed step by step through every point. The
// other entries of domy are left as they are. With N = kMaxPoints and every =
// 12 (the dwady of a house), the twelve cusps for a twelfth of the work.
Division divide_houses_every(double RAMC, double szer_geogr, ext E, int N, double step, int every,
                             std::span<double> domy);

}  // namespace houses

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

namespace houses {

// Direction of the vector (x, y) from the positive x axis, radians in
// [0, 2*pi); (0, 0) gives pi/2. Negative zero counts as zero.
double Angle(double x, double y);

// Points per half circle and step of the point loop, as the two programs use
// them. The steps are written to 9 decimals, as the tables were built with.
constexpr int kHousePoints = 6;              // one point per house
constexpr double kHouseStep = 0.523598775;   // 30 degrees in radians
constexpr int kDwadaPoints = 72;             // one point per dwada
constexpr double kDwadaStep = 0.043633231;   // 2.5 degrees in radians
constexpr int kMaxPoints = kDwadaPoints;

// Runs the division.
//  RAMC       right ascension of the midheaven, radians, 0 < RAMC < 2*pi for
//             a meaningful midheaven (not reduced). On return it has been
//             moved on by half a turn (pi, then reduced below 2*pi) when the
//             returned flag is 1, and is unchanged when it is 0.
//  szer_geogr geographic latitude, radians, north positive; never exactly 0
//  E          obliquity of the ecliptic, radians
//  N, step    points per half circle (1..kMaxPoints) and the arc between them
//  domy       2*N longitudes in degrees, each in [0, 360) for the inputs the
//             programs hand over; entry j and entry N + j lie 180 degrees
//             apart. Entries 0..N-1 run from the ascendant (house 1) on,
//             entries N..2N-1 from the descendant (house 7) on.
// Returns the half-turn flag. Latitudes of 90 degrees or more, or a zero
// latitude or RAMC, can give not-a-number entries; nothing else happens.
std::int16_t divide_houses(double& RAMC, double szer_geogr, long double E, int N, double step,
                           std::span<double> domy);

// Turns RAMC back after a division that returned flag 1: adds pi and, if the
// result is 2*pi or more, subtracts 2*pi once. Any other flag leaves it.
void undo_half_turn(double& RAMC, std::int16_t gregflag);

}  // namespace houses

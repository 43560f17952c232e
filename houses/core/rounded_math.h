// sin, cos, tan, atan, asin and atan2 of doubles, correctly rounded: the double
// nearest to the exact value, the same on every system, C library and
// processor. The C libraries' own functions differ from one another in the
// last bit (and one C library picks a different code path by processor),
// while the files the programs write are compared byte for byte.
//
// sin, cos and tan of arguments below 65536, atan of arguments below 2^53,
// and asin, first try a fast path in double-double arithmetic
// (core/detail/fast_paths.h), which settles nearly every argument.
// Otherwise each value is computed in x87 extended precision and rounded
// when its error bound leaves no doubt about the nearest double; otherwise
// it is computed again with about 120 bits (a pair of extended values) and
// rounded from that. The argument of sin, cos and tan is reduced modulo pi/2 with
// 1280 bits of 2/pi, exact for every double.
//
// atan2(y, x), the direction of the point (x, y) in [-pi, pi], is atan of
// the ratio of the smaller to the larger magnitude taken from pi/2 or pi
// where the quadrant asks, in extended precision, then in a pair of extended
// values where that leaves the rounding in doubt: the ratio is never
// rounded to a double on the way.
//
// Special values as in C: NaN gives NaN, sin, cos and tan of an infinity
// are NaN, atan of an infinity is +-pi/2 rounded, asin outside [-1, 1] is
// NaN; the sign of zero is kept by the odd functions. atan2 of zeros and
// infinities is C's table: atan2(+-0, -0) = +-pi, atan2(+-0, +0) = +-0,
// atan2(+-inf, -inf) = +-3pi/4, atan2(+-inf, +inf) = +-pi/4, atan2(+-y,
// -inf) = +-pi and atan2(+-y, +inf) = +-0 for finite y > 0, atan2(+-inf, x)
// = +-pi/2 for finite x, each rounded, the sign of the result y's.
#pragma once

#include <span>

namespace houses::rounded {

double sin(double x);
double cos(double x);
double tan(double x);
double atan(double x);
double asin(double x);
double atan2(double y, double x);

// sin(x) and cos(x) at once: the same two doubles, from one argument
// reduction where the fast path settles both (series of terms in sin and
// cos of one angle take both).
void sincos(double x, double& sine, double& cosine);

// y[k] = sin(x[k]), cos(x[k]), tan(x[k]), atan(x[k]), asin(x[k]) for every
// k, the same doubles, many arguments at once (the fast paths take four at a
// time where the processor can). x and y have the same size and do not
// overlap.
void sin(std::span<const double> x, std::span<double> y);
void cos(std::span<const double> x, std::span<double> y);
void tan(std::span<const double> x, std::span<double> y);
void atan(std::span<const double> x, std::span<double> y);
void asin(std::span<const double> x, std::span<double> y);

}  // namespace houses::rounded

// fmod and nextafter in the program's own code, for a program that links the
// C library's math functions statically (cmake/static_libm.cmake): libm's
// own fmod and nextafter set errno, which a static libm reaches through the
// shared C library's private symbols. Both results are exact, so that these
// give the same double as any C library's for every argument.
#pragma once

namespace houses {

// x - n y for the whole number n that x / y has towards zero, with the sign
// of x; NaN when y is 0 or x infinite or either is NaN.
double exact_fmod(double x, double y);

// The next double after x in the direction of y; y when the two are equal.
double next_double(double x, double y);

}  // namespace houses

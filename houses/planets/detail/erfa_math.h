/* ERFA's calls of the C library's mathematics, sent to the core's correctly
   rounded functions (core/rounded_math.h): the C libraries' own sin, cos and
   atan2 differ from one another in the last bit, and one of them by
   processor, while the planets are compared byte for byte. Forced into every
   ERFA source ahead of its own headers (-include; houses/planets/
   CMakeLists.txt), after <math.h>, whose include guard keeps ERFA's later
   inclusion from declaring the names again. sqrt, fmod and fabs are exact
   in every C library and are left to it; anything else that a computed
   output reaches would show as a C library symbol in the programs
   (tests/golden/last_bit/c_library_symbols.cmake). */
#ifndef HOUSES_PLANETS_DETAIL_ERFA_MATH_H
#define HOUSES_PLANETS_DETAIL_ERFA_MATH_H

#include <math.h>

#ifdef __cplusplus
extern "C" {
#endif

double houses_erfa_sin(double x);
double houses_erfa_cos(double x);
double houses_erfa_tan(double x);
double houses_erfa_atan(double x);
double houses_erfa_asin(double x);
double houses_erfa_atan2(double y, double x);

#ifdef __cplusplus
}
#endif

#ifndef __cplusplus
#define sin houses_erfa_sin
#define cos houses_erfa_cos
#define tan houses_erfa_tan
#define atan houses_erfa_atan
#define asin houses_erfa_asin
#define atan2 houses_erfa_atan2
#endif

#endif

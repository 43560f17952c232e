// The functions that ERFA's calls of sin, cos, tan, atan, asin and atan2
// become (planets/detail/erfa_math.h): the core's correctly rounded ones.
#include "planets/detail/erfa_math.h"

#include "core/rounded_math.h"

extern "C" {

double houses_erfa_sin(double x) { return houses::rounded::sin(x); }
double houses_erfa_cos(double x) { return houses::rounded::cos(x); }
double houses_erfa_tan(double x) { return houses::rounded::tan(x); }
double houses_erfa_atan(double x) { return houses::rounded::atan(x); }
double houses_erfa_asin(double x) { return houses::rounded::asin(x); }
double houses_erfa_atan2(double y, double x) { return houses::rounded::atan2(y, x); }
}

// The house division as one run of its steps, statement by statement, with
// every library call made where the step makes it: the reference that the
// core's division, which computes the values shared by many latitudes once,
// must match bit for bit. Its library calls are the core's correctly rounded
// functions, as the division's are.
#pragma once

#include <span>

#include "core/house_division.h"

namespace houses {

double literal_Angle(double x, double y);
Division literal_divide_houses(double RAMC, double szer_geogr, ext E, int N, double step,
                               std::span<double> domy);

}  // namespace houses

// The two programs' house divisions, for the tests that run over both: the
// dwady of 2.5 degrees (cuspreport) and the houses of 30 (latsheet).
#pragma once

#include <ostream>

#include "core/dwady.h"
#include "latsheet/grid.h"

namespace houses::testing {

struct ProgramDivision {
  const char* name;
  int N;
  double step;
};

inline constexpr ProgramDivision kDivisions[] = {
    {"dwady", kDwadaPoints, kDwadaStep},
    {"houses", latsheet::kHousePoints, latsheet::kHouseStep},
};

// Test names and failure messages show the division's name.
inline void PrintTo(const ProgramDivision& d, std::ostream* os) { *os << d.name; }

}  // namespace houses::testing

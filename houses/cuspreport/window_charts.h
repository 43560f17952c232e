// Charts with their time windows for many births at once: a window costs
// hundreds of charts, so the births are shared among helper threads, one
// per available processor.
#pragma once

#include <optional>
#include <vector>

#include "chart/chart.h"

namespace houses::cuspreport {

// The chart of each birth, with its planets (their aspects within `orbs`)
// and its time windows (on the birth's own clock, birth_clock()), in the
// births' order.
std::vector<Chart> window_charts(const std::vector<BirthRecord>& births,
                                 std::optional<double> uncertainty_minutes,
                                 const aspects::Orbs& orbs = {});

}  // namespace houses::cuspreport

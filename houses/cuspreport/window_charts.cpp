#include "cuspreport/window_charts.h"

#include <algorithm>
#include <atomic>

#include "cuspreport/zone_from_database.h"
#include "process/available_cores.h"
#include "process/helper_thread.h"

namespace houses::cuspreport {

std::vector<Chart> window_charts(const std::vector<BirthRecord>& births,
                                 std::optional<double> uncertainty_minutes,
                                 const aspects::Orbs& orbs) {
  // The clocks here: the zones are loaded (and kept) by this thread only.
  std::vector<BirthClock> clocks;
  clocks.reserve(births.size());
  for (const BirthRecord& birth : births) clocks.push_back(birth_clock(birth));

  std::vector<Chart> charts(births.size());
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < births.size(); i = next++) {
      Chart chart = compute_chart(births[i]);
      add_planets(chart, orbs);
      add_time_windows(chart, clocks[i], uncertainty_minutes);
      charts[i] = std::move(chart);
    }
  };
  // This thread takes its share too, and all of it where no other starts.
  const std::size_t workers =
      std::min<std::size_t>(static_cast<std::size_t>(available_cores()), births.size());
  HelperThreads threads(
      static_cast<int>(workers) - 1, [&](int) { work(); }, true);
  work();
  threads.join();
  return charts;
}

}  // namespace houses::cuspreport

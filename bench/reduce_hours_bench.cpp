// Cost of bringing a sum of hours into [0, 24): a birth chart's sum, one from
// the far ends of the year range (tens of thousands of days away), and one
// that no subtraction of whole days can bring down. All three take the same
// few operations.
#include <benchmark/benchmark.h>

#include "core/sidereal_time.h"

namespace houses {
namespace {

void BM_ReduceHours(benchmark::State& state, double hours) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(hours);
    benchmark::DoNotOptimize(reduce_hours(hours));
  }
}
BENCHMARK_CAPTURE(BM_ReduceHours, birth_chart, -224.468418554);
BENCHMARK_CAPTURE(BM_ReduceHours, year_32767, 7.2e5);
BENCHMARK_CAPTURE(BM_ReduceHours, hour_1e30, 1e30);

}  // namespace
}  // namespace houses

// A batch of 10,000 births with their time windows, as `cuspreport --batch
// FILE --format csv --time-window` runs it: every row read, its chart and
// the hundreds of charts of its windows computed on every available
// processor, the rows written. The whole batch should take under a minute.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>

#include "counting_sink.h"
#include "cuspreport/batch_rows.h"
#include "files/text_stream.h"
#include "process/available_cores.h"

namespace houses {
namespace {

constexpr int kBirths = 10000;

// Births over the 20th century and the inhabited latitudes, half of them on
// a zone's rules (summer time and its changes included), the same on every
// run.
const std::string& births_csv() {
  static const std::string text = [] {
    static const char* const kZones[] = {"Europe/Warsaw", "America/New_York",  "Australia/Sydney",
                                         "Asia/Kolkata",  "America/Sao_Paulo", "Europe/London"};
    std::mt19937 random(19900515);
    auto pick = [&](int low, int high) {
      return std::uniform_int_distribution<int>(low, high)(random);
    };
    std::string csv = "name,date,time,zone,summer,lon,lat\n";
    char row[160];
    for (int i = 0; i < kBirths; ++i) {
      const bool named = pick(0, 1) == 1;
      std::snprintf(row, sizeof row,
                    "n%d,%04d-%02d-%02d,%02d:%02d:%02d,%s,%s,%d%c%02d.5,%d%c%02d\n", i,
                    pick(1900, 2020), pick(1, 12), pick(1, 28), pick(0, 23), pick(0, 59),
                    pick(0, 59), named ? kZones[pick(0, 5)] : std::to_string(pick(-12, 12)).c_str(),
                    named        ? ""
                    : pick(0, 1) ? "yes"
                                 : "no",
                    pick(0, 179), pick(0, 1) ? 'E' : 'W', pick(0, 59), pick(0, 65),
                    pick(0, 1) ? 'N' : 'S', pick(0, 59));
      csv += row;
    }
    return csv;
  }();
  return text;
}

void BM_BatchOf10000WithTimeWindows(benchmark::State& state) {
  const std::string& csv = births_csv();
  for (auto _ : state) {
    MemorySource input(csv);
    cuspreport::BatchRows rows(input, "bench", cuspreport::Format::kCsv, false, {});
    rows.add_time_windows(state.range(0) > 0 ? std::optional<double>(state.range(0))
                                             : std::nullopt);
    if (rows.read_header() != cuspreport::BatchRows::Status::kDone) state.SkipWithError("header");
    bench::CountingSink out;
    rows.convert(out, [&](const std::string& message) { state.SkipWithError(message.c_str()); });
    benchmark::DoNotOptimize(out.size);
    if (rows.written() != kBirths) state.SkipWithError("not every row was written");
  }
  state.counters["ms_per_birth_wall"] = benchmark::Counter(
      static_cast<double>(kBirths) * state.iterations(),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
  state.counters["cores"] = available_cores();
}
// Without and with an uncertainty of 10 minutes.
BENCHMARK(BM_BatchOf10000WithTimeWindows)
    ->Arg(0)
    ->Arg(10)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
}  // namespace houses

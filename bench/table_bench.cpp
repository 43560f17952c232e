// Cost of the house division and of the whole table of houses. The table's
// formatting and writing may add at most 30% to its 21,960 divisions alone:
// compare BM_TableDivisionsOnly with BM_WholeTableInMemory.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "core/house_division.h"
#include "core/notation.h"
#include "chart/dwada_division.h"
#include "files/text_stream.h"
#include "latsheet/table.h"

namespace houses {
namespace {

using latsheet::kHousePoints;
using latsheet::kHouseStep;

void BM_HouseDivision(benchmark::State& state) {
  const int N = static_cast<int>(state.range(0));
  const double step = N == kDwadaPoints ? kDwadaStep : kHouseStep;
  const long double E = latsheet::table_obliquity();
  std::array<double, 2 * kMaxPoints> domy;
  double ramc = 0.5;
  for (auto _ : state) {
    benchmark::DoNotOptimize(divide_houses(ramc, 0.9, E, N, step, domy));
    benchmark::DoNotOptimize(domy);
    ramc += 0.01;
    if (ramc > 6) ramc = 0.5;
  }
}
BENCHMARK(BM_HouseDivision)->Arg(kHousePoints)->Arg(kDwadaPoints);

// One position split into sign, degrees and minutes: five per table row.
void BM_ZodiacalForm(benchmark::State& state) {
  double x = 0.123;
  for (auto _ : state) {
    benchmark::DoNotOptimize(zodiacal_form(x, Minutes::kRounded));
    x += 3.3;
    if (x >= 360) x -= 360;
  }
}
BENCHMARK(BM_ZodiacalForm);

// The table's 360 x 61 divisions with the same inputs, and nothing else.
void BM_TableDivisionsOnly(benchmark::State& state) {
  const long double E = latsheet::table_obliquity();
  std::array<double, 12> domy;
  for (auto _ : state) {
    for (std::int16_t ramc = 0; ramc < latsheet::kSections; ++ramc) {
      for (std::int16_t szerokosc = 0; szerokosc <= latsheet::kLastLatitude; ++szerokosc) {
        benchmark::DoNotOptimize(divide_houses(latsheet::table_ramc(ramc),
                                               latsheet::table_latitude(szerokosc), E, kHousePoints,
                                               kHouseStep, domy));
        benchmark::DoNotOptimize(domy);
      }
    }
  }
}
BENCHMARK(BM_TableDivisionsOnly)->Unit(benchmark::kMillisecond);

// The whole table, divisions, notation and text, written into memory.
void BM_WholeTableInMemory(benchmark::State& state) {
  const long double E = latsheet::table_obliquity();
  for (auto _ : state) {
    StringSink sink;
    sink.text.reserve(1352520);
    TextStream domy_plik(sink);
    for (std::int16_t ramc = 0; ramc < latsheet::kSections; ++ramc) {
      latsheet::write_section(domy_plik, ramc, E);
    }
    domy_plik.flush();
    benchmark::DoNotOptimize(sink.text.data());
    if (sink.text.size() != 1352520) state.SkipWithError("table has the wrong size");
  }
}
BENCHMARK(BM_WholeTableInMemory)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace houses

// Cost of the house division and of the whole table of houses. Each form of
// the table may add at most 30% to its 21,960 divisions alone: compare
// BM_TableDivisionsOnly with BM_WholeTableInMemory/format:0, 1 and 2 (text,
// CSV, JSON) on one thread.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/dwady.h"
#include "core/house_division.h"
#include "core/notation.h"
#include "counting_sink.h"
#include "files/text_stream.h"
#include "latsheet/grid.h"
#include "latsheet/options.h"
#include "latsheet/section.h"
#include "latsheet/table_format.h"
#include "latsheet/table_run.h"
#include "process/available_cores.h"

namespace houses {
namespace {

using latsheet::kHousePoints;
using latsheet::kHouseStep;

void BM_HouseDivision(benchmark::State& state) {
  const int N = static_cast<int>(state.range(0));
  const double step = N == kDwadaPoints ? kDwadaStep : kHouseStep;
  const ext E = latsheet::default_grid().E;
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

// The default table's 360 x 61 divisions with the same inputs, and nothing
// else: as the table divides them (the terms of each sidereal time once per
// section, those of each latitude once per run).
void BM_TableDivisionsOnly(benchmark::State& state) {
  const latsheet::Grid grid = latsheet::default_grid();
  const std::vector<LatitudeTerms> rows = latsheet::row_terms(grid);
  std::array<double, 12> domy;
  for (auto _ : state) {
    for (int s = 0; s < grid.ramc.count(); ++s) {
      const RamcTerms at_ramc =
          ramc_terms(latsheet::table_ramc(static_cast<std::int16_t>(grid.ramc.at(s))), grid.E);
      for (const LatitudeTerms& row : rows) {
        benchmark::DoNotOptimize(divide_houses(at_ramc, row, kHousePoints, kHouseStep, domy));
        benchmark::DoNotOptimize(domy);
      }
    }
  }
}
BENCHMARK(BM_TableDivisionsOnly)->Unit(benchmark::kMillisecond);

// The same divisions one call each, every term computed in every row.
void BM_TableDivisionsOneCallEach(benchmark::State& state) {
  const latsheet::Grid grid = latsheet::default_grid();
  std::array<double, 12> domy;
  for (auto _ : state) {
    for (int s = 0; s < grid.ramc.count(); ++s) {
      const auto ramc = static_cast<std::int16_t>(grid.ramc.at(s));
      for (int r = 0; r < grid.latitude.count(); ++r) {
        const auto szerokosc = static_cast<std::int16_t>(grid.latitude.at(r));
        benchmark::DoNotOptimize(divide_houses(latsheet::table_ramc(ramc),
                                               latsheet::table_latitude(szerokosc), grid.E,
                                               kHousePoints, kHouseStep, domy));
        benchmark::DoNotOptimize(domy);
      }
    }
  }
}
BENCHMARK(BM_TableDivisionsOneCallEach)->Unit(benchmark::kMillisecond);

// The default table's sections in one form, their divisions computed once
// beforehand: what the writer alone costs, per table.
void BM_TableFormsOnly(benchmark::State& state) {
  const auto format = static_cast<latsheet::Format>(state.range(0));
  const latsheet::Grid grid = latsheet::default_grid();
  const std::vector<LatitudeTerms> rows = latsheet::row_terms(grid);
  std::vector<latsheet::Section> sections(static_cast<std::size_t>(grid.ramc.count()));
  for (int s = 0; s < grid.ramc.count(); ++s) {
    latsheet::compute_section(grid, rows, static_cast<std::int16_t>(grid.ramc.at(s)),
                              sections[static_cast<std::size_t>(s)]);
  }
  std::string out;
  for (auto _ : state) {
    out.clear();
    for (std::size_t s = 0; s < sections.size(); ++s) {
      latsheet::append_table_section(out, format, sections[s], s == 0);
    }
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(out.size());
}
BENCHMARK(BM_TableFormsOnly)
    ->ArgName("format")
    ->DenseRange(static_cast<int>(latsheet::Format::kText),
                 static_cast<int>(latsheet::Format::kJson))
    ->Unit(benchmark::kMicrosecond);

using bench::CountingSink;

// The whole default table in one form: divisions, notation and text, handed
// to a sink that keeps nothing.
void BM_WholeTableInMemory(benchmark::State& state) {
  latsheet::Options options;
  options.format = static_cast<latsheet::Format>(state.range(0));
  const int threads = static_cast<int>(state.range(1));
  std::size_t size = 0;
  for (auto _ : state) {
    CountingSink sink;
    latsheet::write_table(options, sink, nullptr, threads);
    size = sink.size;
  }
  if (options.format == latsheet::Format::kText && size != 1352520) {
    state.SkipWithError("table has the wrong size");
  }
  state.counters["bytes"] = static_cast<double>(size);
}
// Each form on one thread (against BM_TableDivisionsOnly: at most 1.3 times),
// and on every core.
BENCHMARK(BM_WholeTableInMemory)
    ->ArgNames({"format", "threads"})
    ->ArgsProduct({{static_cast<int>(latsheet::Format::kText),
                    static_cast<int>(latsheet::Format::kCsv),
                    static_cast<int>(latsheet::Format::kJson)},
                   {1, available_cores()}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace houses

// The atlas as a run that names a place uses it: open the file (mapped and
// checked whole) and resolve one name; and a lookup in an atlas already open.
#include <benchmark/benchmark.h>

#include <variant>

#include "atlas/atlas.h"

namespace {

using namespace houses::atlas;

void BM_AtlasOpenAndResolve(benchmark::State& state) {
  for (auto _ : state) {
    const auto opened = Atlas::open(HOUSES_ATLAS_FILE);
    if (!std::holds_alternative<Atlas>(opened)) {
      state.SkipWithError("the atlas does not open");
      return;
    }
    benchmark::DoNotOptimize(std::get<Atlas>(opened).resolve("krakow"));
  }
}
BENCHMARK(BM_AtlasOpenAndResolve)->Unit(benchmark::kMillisecond);

void BM_AtlasResolve(benchmark::State& state) {
  const auto opened = Atlas::open(HOUSES_ATLAS_FILE);
  if (!std::holds_alternative<Atlas>(opened)) {
    state.SkipWithError("the atlas does not open");
    return;
  }
  const Atlas& atlas = std::get<Atlas>(opened);
  for (auto _ : state) {
    benchmark::DoNotOptimize(atlas.resolve("Nowa Wieś, małopolskie"));
  }
}
BENCHMARK(BM_AtlasResolve)->Unit(benchmark::kMicrosecond);

}  // namespace

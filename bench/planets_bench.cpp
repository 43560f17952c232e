// Cost of the planets for a chart against the chart's 72-point division.
// The aim: the planets of 100,000 charts cost no more than those charts'
// divisions; compare BM_Planets100000Charts with BM_Divisions100000Charts.
// The parts (BM_PlanetsPart) show where the time goes.
#include <benchmark/benchmark.h>
#include <erfa.h>

#include <array>
#include <cstdint>

#include "core/dwady.h"
#include "core/house_division.h"
#include "planets/detail/ephemeris.h"
#include "planets/planets.h"

namespace houses {
namespace {

constexpr houses::ext kObliquity = 0.409092804;  // 23.4393 degrees
constexpr int kCharts = 100000;

// Chart i of a batch: moments spread over 1900-2100, RAMC round the circle,
// latitudes from 0.1 to 1.1 radians.
double chart_jd(int i) {
  return 2415020.5 + (i * 0.6180339887498949 - int(i * 0.6180339887498949)) * 73000.0;
}
double chart_ramc(int i) { return 0.05 + (i % 628) * 0.01; }
double chart_latitude(int i) { return 0.1 + (i % 100) * 0.01; }

void BM_Divisions100000Charts(benchmark::State& state) {
  std::array<double, 144> domy;
  for (auto _ : state) {
    for (int i = 0; i < kCharts; ++i) {
      benchmark::DoNotOptimize(divide_houses(chart_ramc(i), chart_latitude(i), kObliquity,
                                             kDwadaPoints, kDwadaStep, domy));
      benchmark::DoNotOptimize(domy);
    }
  }
}
BENCHMARK(BM_Divisions100000Charts)->Unit(benchmark::kMillisecond);

// The planets with their houses and dwady, for the same charts.
void BM_Planets100000Charts(benchmark::State& state) {
  std::array<double, 144> domy;
  divide_houses(1.0, 0.9, kObliquity, kDwadaPoints, kDwadaStep, domy);
  for (auto _ : state) {
    for (int i = 0; i < kCharts; ++i) {
      const planets::PlanetPositions positions = planets::compute_planets(chart_jd(i));
      benchmark::DoNotOptimize(planets::place_planets(positions, domy));
    }
  }
}
BENCHMARK(BM_Planets100000Charts)->Unit(benchmark::kMillisecond);

// One chart's planets, part by part.
enum Part { kDeltaT, kFrame, kEarth, kPlanets, kMoon, kPluto, kPlacement, kFullNutation };

void BM_PlanetsPart(benchmark::State& state) {
  const Part part = static_cast<Part>(state.range(0));
  std::array<double, 144> domy;
  divide_houses(1.0, 0.9, kObliquity, kDwadaPoints, kDwadaStep, domy);
  int i = 0;
  for (auto _ : state) {
    const double t = chart_jd(i++);
    switch (part) {
      case kDeltaT:
        benchmark::DoNotOptimize(planets::delta_t_seconds(t));
        break;
      case kFrame:
        benchmark::DoNotOptimize(planets::detail::frame_of_date(t));
        break;
      case kEarth:
        benchmark::DoNotOptimize(planets::detail::earth(t));
        break;
      case kPlanets:
        for (int np : {1, 2, 4, 5, 6, 7, 8}) {
          planets::detail::PositionVelocity pv;
          benchmark::DoNotOptimize(planets::detail::planet(t, np, pv));
          benchmark::DoNotOptimize(pv);
        }
        break;
      case kMoon:
        benchmark::DoNotOptimize(planets::detail::moon(t));
        break;
      case kPluto:
        benchmark::DoNotOptimize(planets::detail::pluto(t));
        break;
      case kPlacement:
        for (int b = 0; b < planets::kBodyCount; ++b) {
          benchmark::DoNotOptimize(planets::place_in_houses(b * 33.3, domy));
        }
        break;
      case kFullNutation: {  // for comparison: ERFA's IAU 2006/2000A matrix
        double rbpn[3][3];
        eraPnm06a(planets::detail::kJ2000, t - planets::detail::kJ2000, rbpn);
        benchmark::DoNotOptimize(rbpn);
        break;
      }
    }
  }
}
BENCHMARK(BM_PlanetsPart)
    ->ArgName("part")
    ->Arg(kDeltaT)
    ->Arg(kFrame)
    ->Arg(kEarth)
    ->Arg(kPlanets)
    ->Arg(kMoon)
    ->Arg(kPluto)
    ->Arg(kPlacement)
    ->Arg(kFullNutation);

}  // namespace
}  // namespace houses

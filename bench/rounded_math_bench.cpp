// The correctly rounded functions one call at a time, over the arguments the
// house division gives them (angles of a circle, ratios of their sines), in
// throughput: each call's argument does not depend on the last result; and
// sin, cos, tan, atan and asin of all of them in one call.
#include <benchmark/benchmark.h>

#include <span>
#include <vector>

#include "core/rounded_math.h"

namespace {

std::vector<double> arguments(double from, double to) {
  std::vector<double> values(4096);
  for (std::size_t k = 0; k < values.size(); ++k) {
    values[k] =
        from + (to - from) * (static_cast<double>(k) + 0.37) / static_cast<double>(values.size());
  }
  return values;
}

void BM_Rounded(benchmark::State& state, double (*f)(double), double from, double to) {
  const std::vector<double> values = arguments(from, to);
  for (auto _ : state) {
    for (double x : values) benchmark::DoNotOptimize(f(x));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}

double sin_and_cos(double x) {
  double s, c;
  houses::rounded::sincos(x, s, c);
  return s + c;
}
double sin_then_cos(double x) { return houses::rounded::sin(x) + houses::rounded::cos(x); }
double atan2_of_unit(double x) { return houses::rounded::atan2(x, 1.3); }

// The same arguments in one call, as the table's division hands them over.
void BM_RoundedMany(benchmark::State& state, void (*f)(std::span<const double>, std::span<double>),
                    double from, double to) {
  const std::vector<double> values = arguments(from, to);
  std::vector<double> results(values.size());
  for (auto _ : state) {
    f(values, results);
    benchmark::DoNotOptimize(results.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}

BENCHMARK_CAPTURE(BM_Rounded, sin, houses::rounded::sin, 0.0, 6.283);
BENCHMARK_CAPTURE(BM_Rounded, cos, houses::rounded::cos, 0.0, 6.283);
BENCHMARK_CAPTURE(BM_Rounded, tan, houses::rounded::tan, 0.0, 6.283);
BENCHMARK_CAPTURE(BM_Rounded, atan, houses::rounded::atan, -20.0, 20.0);
BENCHMARK_CAPTURE(BM_Rounded, asin, houses::rounded::asin, -1.0, 1.0);
BENCHMARK_CAPTURE(BM_RoundedMany, sin, houses::rounded::sin, 0.0, 6.283);
BENCHMARK_CAPTURE(BM_RoundedMany, cos, houses::rounded::cos, 0.0, 6.283);
BENCHMARK_CAPTURE(BM_RoundedMany, tan, houses::rounded::tan, 0.0, 6.283);
BENCHMARK_CAPTURE(BM_RoundedMany, atan, houses::rounded::atan, -20.0, 20.0);
BENCHMARK_CAPTURE(BM_RoundedMany, asin, houses::rounded::asin, -1.0, 1.0);
// sin and cos of one angle, as the planets' series take them: together and
// one after the other.
BENCHMARK_CAPTURE(BM_Rounded, sincos, sin_and_cos, 0.0, 6.283);
BENCHMARK_CAPTURE(BM_Rounded, sin_then_cos, sin_then_cos, 0.0, 6.283);
// atan2 over directions on both sides of the diagonal.
BENCHMARK_CAPTURE(BM_Rounded, atan2, atan2_of_unit, -20.0, 20.0);

}  // namespace

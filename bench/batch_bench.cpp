// The batch path against the chart's core: 100,000 births read from CSV,
// checked, computed and written as CSV with the 144 dwady, beside the same
// births' sidereal time and 72-point division alone. The batch should cost
// at most twice the core.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "chart/chart.h"
#include "core/dwady.h"
#include "core/house_division.h"
#include "core/sidereal_time.h"
#include "counting_sink.h"
#include "cuspreport/batch_rows.h"
#include "files/csv_reader.h"
#include "files/text_stream.h"

namespace houses {
namespace {

constexpr int kBirths = 100000;

// A CSV file of births spread over the 20th century and the inhabited
// latitudes, the same on every run.
const std::string& births_csv() {
  static const std::string text = [] {
    std::mt19937 random(19900515);
    auto pick = [&](int low, int high) {
      return std::uniform_int_distribution<int>(low, high)(random);
    };
    std::string csv = "name,date,time,zone,summer,lon,lat\n";
    char row[160];
    for (int i = 0; i < kBirths; ++i) {
      std::snprintf(
          row, sizeof row, "n%d,%04d-%02d-%02d,%02d:%02d:%02d,%d,%s,%d%c%02d.5,%d%c%02d\n", i,
          pick(1900, 2020), pick(1, 12), pick(1, 28), pick(0, 23), pick(0, 59), pick(0, 59),
          pick(-12, 12), pick(0, 1) ? "yes" : "no", pick(0, 179), pick(0, 1) ? 'E' : 'W',
          pick(0, 59), pick(0, 65), pick(0, 1) ? 'N' : 'S', pick(0, 59));
      csv += row;
    }
    return csv;
  }();
  return text;
}

using bench::CountingSink;

void BM_BatchCsvWithDwady(benchmark::State& state) {
  const std::string& csv = births_csv();
  for (auto _ : state) {
    MemorySource input(csv);
    cuspreport::BatchRows rows(input, "bench", cuspreport::Format::kCsv, true, {});
    if (rows.read_header() != cuspreport::BatchRows::Status::kDone) state.SkipWithError("header");
    CountingSink out;
    rows.convert(out, [&](const std::string&) { state.SkipWithError("a row was refused"); });
    benchmark::DoNotOptimize(out.size);
    if (rows.written() != kBirths) state.SkipWithError("not every row was written");
  }
  state.counters["us_per_chart"] = benchmark::Counter(
      static_cast<double>(kBirths) * state.iterations(),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_BatchCsvWithDwady)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same births as the core takes them: Universal Time, the calendar flag,
// longitude and latitude already converted.
struct CoreInput {
  std::int16_t year, month, day, gregflag;
  double hour, dl_geogr, szer_geogr;
};

// The core's inputs of every birth of the file.
std::vector<CoreInput> core_inputs() {
  std::vector<CoreInput> inputs;
  MemorySource input(births_csv());
  CsvReader reader(input);
  CsvRecord record;
  reader.next(record);  // the header
  while (reader.next(record) == CsvReader::Status::kRecord) {
    cuspreport::BirthFields fields;
    for (int i = 0; i < 7; ++i) {
      fields.values[static_cast<int>(*cuspreport::field_named(std::array{
          "name", "date", "time", "zone", "summer", "lon", "lat"}[i]))] = record.fields[i];
    }
    const BirthRecord birth = std::get<BirthRecord>(cuspreport::birth_record_from(fields));
    inputs.push_back(
        {birth.date.year, birth.date.month, birth.date.day, 1,
         universal_time(birth.G, birth.M, birth.S, birth.utc_offset_hours, birth.summer_time),
         birth.longitude.degrees, latitude_radians(birth.latitude.degrees)});
  }
  return inputs;
}

// Sidereal time and the 72-point division of every birth.
void core_pass(const std::vector<CoreInput>& inputs) {
  std::array<double, kDwady> domy;
  for (const CoreInput& in : inputs) {
    const SiderealTime sidereal =
        sidereal_time(in.year, in.month, in.day, in.hour, in.gregflag, in.dl_geogr);
    benchmark::DoNotOptimize(
        divide_houses(sidereal.RAMC, in.szer_geogr, sidereal.E, kDwadaPoints, kDwadaStep, domy));
    benchmark::DoNotOptimize(domy.data());
    benchmark::DoNotOptimize(sidereal.Czas_G);
  }
}

// The whole batch path: CSV in, charts computed, CSV with the dwady out.
long batch_pass() {
  MemorySource input(births_csv());
  cuspreport::BatchRows rows(input, "bench", cuspreport::Format::kCsv, true, {});
  rows.read_header();
  CountingSink out;
  rows.convert(out, [](const std::string&) {});
  benchmark::DoNotOptimize(out.size);
  return rows.written();
}

void BM_SiderealTimeAndDivision(benchmark::State& state) {
  const std::vector<CoreInput> inputs = core_inputs();
  for (auto _ : state) core_pass(inputs);
  state.counters["us_per_chart"] = benchmark::Counter(
      static_cast<double>(inputs.size()) * state.iterations(),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_SiderealTimeAndDivision)->Unit(benchmark::kMillisecond)->Iterations(5);

// The batch and the core taken in turns, so that a busy machine slows both
// alike: the ratio of their times is the figure to watch (at most 2).
void BM_BatchOverCore(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const std::vector<CoreInput> inputs = core_inputs();
  double core_seconds = 0, batch_seconds = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    core_pass(inputs);
    const auto middle = Clock::now();
    if (batch_pass() != kBirths) state.SkipWithError("not every row was written");
    const auto end = Clock::now();
    core_seconds += std::chrono::duration<double>(middle - start).count();
    batch_seconds += std::chrono::duration<double>(end - middle).count();
  }
  const double charts = static_cast<double>(kBirths) * state.iterations();
  state.counters["core_us"] = core_seconds / charts * 1e6;
  state.counters["batch_us"] = batch_seconds / charts * 1e6;
  state.counters["ratio"] = batch_seconds / core_seconds;
}
BENCHMARK(BM_BatchOverCore)->Unit(benchmark::kMillisecond)->Iterations(5);

// The batch's parts one by one: reading and checking the rows, and writing
// computed charts as CSV rows with their dwady.
void BM_BatchReadAndCheck(benchmark::State& state) {
  for (auto _ : state) {
    MemorySource input(births_csv());
    CsvReader reader(input);
    CsvRecord record;
    reader.next(record);  // the header
    long records = 0;
    while (reader.next(record) == CsvReader::Status::kRecord) {
      cuspreport::BirthFields fields;
      for (int i = 0; i < 7; ++i) {
        fields.values[static_cast<int>(*cuspreport::field_named(std::array{
            "name", "date", "time", "zone", "summer", "lon", "lat"}[i]))] = record.fields[i];
      }
      records += std::holds_alternative<BirthRecord>(cuspreport::birth_record_from(fields));
    }
    if (records != kBirths) state.SkipWithError("a row was refused");
  }
  state.counters["us_per_chart"] = benchmark::Counter(
      static_cast<double>(kBirths) * state.iterations(),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_BatchReadAndCheck)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CsvRowsWithDwady(benchmark::State& state) {
  std::vector<std::pair<BirthRecord, Chart>> charts;
  {
    MemorySource input(births_csv());
    cuspreport::BatchRows rows(input, "bench", cuspreport::Format::kCsv, true, {});
    rows.read_header();
    MemorySource again(births_csv());
    CsvReader reader(again);
    CsvRecord record;
    reader.next(record);
    while (reader.next(record) == CsvReader::Status::kRecord && charts.size() < 10000) {
      cuspreport::BirthFields fields;
      for (int i = 0; i < 7; ++i) {
        fields.values[static_cast<int>(*cuspreport::field_named(std::array{
            "name", "date", "time", "zone", "summer", "lon", "lat"}[i]))] = record.fields[i];
      }
      const BirthRecord birth = std::get<BirthRecord>(cuspreport::birth_record_from(fields));
      charts.emplace_back(birth, compute_chart(birth));
    }
  }
  std::string out;
  out.reserve(1 << 17);
  for (auto _ : state) {
    for (int k = 0; k < kBirths / 10000; ++k) {
      for (const auto& [birth, chart] : charts) {
        append_record(out, ChartFormat::kCsv, birth, chart, {.dwady = true});
        if (out.size() > (1 << 16)) out.clear();
      }
    }
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["us_per_chart"] = benchmark::Counter(
      static_cast<double>(kBirths) * state.iterations(),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_CsvRowsWithDwady)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace houses

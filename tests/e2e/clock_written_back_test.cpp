// The clock time a chart writes back (JSON, CSV, the wheel's title) is the
// one the computation used, in a form --time reads back to the same value:
// fixed notation, never an exponent; seconds that reach 60 as the
// computation holds them are refused.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "run_program.h"

namespace houses::testing {
namespace {

std::vector<std::string> chart_at(const std::string& time, const char* format) {
  return {"--date", "1990-05-15", "--time", time,       "--zone",   "1",    "--summer", "yes",
          "--lon",  "21E00",      "--lat",  "52N13.75", "--format", format, "-o",       "-"};
}

TEST(ClockWrittenBack, SecondsInFixedNotationThatReadBackTheSame) {
  struct Case {
    const char* typed;
    const char* written;  // JSON and CSV
    const char* title;    // the wheel's, with the Polish decimal comma
  };
  const Case cases[] = {
      {"14:30:00.0001", "14:30:00.0001", "14:30:00,0001"},
      {"14:30:00.000001", "14:30:00.000001", "14:30:00,000001"},
      {"14:30:00,00001", "14:30:00.00001", "14:30:00,00001"},
      {"09:05:30.25", "09:05:30.25", "9:05:30,25"},
      {"23:59:59.99999", "23:59:59.99999", "23:59:59,99999"},
      {"14:30", "14:30:00", "14:30,"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const RunResult json = run_program(CUSPREPORT_PATH, chart_at(c.typed, "json"), {});
    ASSERT_TRUE(json.exited(0)) << json.err;
    const nlohmann::json chart = nlohmann::json::parse(json.out);
    EXPECT_EQ(chart["time"], c.written);
    const RunResult csv = run_program(CUSPREPORT_PATH, chart_at(c.typed, "csv"), {});
    ASSERT_TRUE(csv.exited(0)) << csv.err;
    EXPECT_NE(csv.out.find(std::string(",1990-05-15,") + c.written + ",gregorian,"),
              std::string::npos)
        << csv.out.substr(0, 300);
    const RunResult svg = run_program(CUSPREPORT_PATH, chart_at(c.typed, "svg"), {});
    ASSERT_TRUE(svg.exited(0)) << svg.err;
    EXPECT_NE(svg.out.find(c.title), std::string::npos);
    // Given back as typed, the written time is the same chart.
    const RunResult again = run_program(CUSPREPORT_PATH, chart_at(c.written, "json"), {});
    ASSERT_TRUE(again.exited(0)) << again.err;
    EXPECT_EQ(again.out, json.out);
  }
}

TEST(ClockWrittenBack, SecondsThatReachSixtyAreRefused) {
  for (const char* typed : {"23:59:59.999999", "23:59:59.9999999", "12:00:59.99999999"}) {
    SCOPED_TRACE(typed);
    const RunResult result = run_program(CUSPREPORT_PATH, chart_at(typed, "json"), {});
    EXPECT_TRUE(result.exited(2)) << result.status << result.out.substr(0, 100);
    EXPECT_NE(result.err.find("opcja --time: nieprawidłowa wartość"), std::string::npos)
        << result.err;
    EXPECT_TRUE(result.out.empty());
  }
}

}  // namespace
}  // namespace houses::testing

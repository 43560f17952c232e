// Whole outputs pinned byte for byte: the table "domy_60.txt" of a default
// run, and "dwady.txt" for a handful of birth charts answered from a script
// (the 1990 Warsaw chart of the README, a western and southern place, the
// equator at the J2000 epoch, a place beyond the polar circle, and a dialog
// whose groups were rejected and asked again), and the whole console
// transcript of a dialog and of a default table run: what the user sees, in a
// UTF-8 locale and in the C locale's Mazovia bytes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "run_program.h"

namespace houses::testing {
namespace {

const std::string kGolden = GOLDEN_DIR;

// Compares two file contents; on a difference names the first differing
// line, with both versions of it.
::testing::AssertionResult same_bytes(const std::string& expected, const std::string& actual) {
  if (expected == actual) return ::testing::AssertionSuccess();
  const std::vector<std::string> want = crlf_lines(expected);
  const std::vector<std::string> got = crlf_lines(actual);
  std::size_t line = 0;
  while (line < want.size() && line < got.size() && want[line] == got[line]) ++line;
  auto show = [](const std::vector<std::string>& lines, std::size_t k) {
    return k < lines.size() ? "\"" + lines[k] + "\"" : std::string("(no line)");
  };
  return ::testing::AssertionFailure()
         << "sizes " << expected.size() << " and " << actual.size() << "; first difference on line "
         << line + 1 << ":\n  expected " << show(want, line) << "\n  actual   " << show(got, line);
}

class CuspreportGolden : public ::testing::TestWithParam<std::string> {};

TEST_P(CuspreportGolden, ReportMatchesByteForByte) {
  const std::string chart = GetParam();
  TempDir dir;
  RunResult result = run_program(CUSPREPORT_PATH, {},
                                 in_dir(dir.path()).with_input(
                                     read_file(kGolden + "/answers/" + chart + ".txt")));
  ASSERT_TRUE(result.exited(0)) << result.err;
  EXPECT_TRUE(same_bytes(read_file(kGolden + "/" + chart + ".dwady.txt"),
                         read_file(dir.file("dwady.txt"))));
}

INSTANTIATE_TEST_SUITE_P(Charts, CuspreportGolden,
                         ::testing::Values("warsaw_1990", "buenos_aires_1985", "equator_2000",
                                           "polar_1965", "reasked_groups"));

// The locale's character set decides the console's bytes on POSIX systems;
// on Windows a pipe gets the console's code page whatever the locale says.
#if !defined(_WIN32)
struct Transcript {
  std::string chart;   // the answers file and the golden file's first name
  std::string locale;  // LC_ALL of the run
  std::string suffix;  // "utf8" or "mazovia"
};

void PrintTo(const Transcript& t, std::ostream* os) { *os << t.chart << "." << t.suffix; }

class CuspreportTranscript : public ::testing::TestWithParam<Transcript> {};

TEST_P(CuspreportTranscript, ConsoleMatchesByteForByte) {
  const Transcript& t = GetParam();
  TempDir dir;
  RunResult result = run_program(
      CUSPREPORT_PATH, {},
      in_dir(dir.path())
          .with_env("LC_ALL=" + t.locale)
          .with_input(read_file(kGolden + "/answers/" + t.chart + ".txt")));
  ASSERT_TRUE(result.exited(0)) << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_TRUE(
      same_bytes(read_file(kGolden + "/" + t.chart + ".console." + t.suffix + ".txt"), result.out));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, CuspreportTranscript,
                         ::testing::Values(Transcript{"warsaw_1990", "C.UTF-8", "utf8"},
                                           Transcript{"warsaw_1990", "C", "mazovia"},
                                           Transcript{"reasked_groups", "C.UTF-8", "utf8"},
                                           Transcript{"reasked_groups", "C", "mazovia"}),
                         [](const auto& info) {
                           return info.param.chart + "_" + info.param.suffix;
                         });
#endif

TEST(LatsheetGolden, ConsoleMatchesByteForByte) {
  TempDir dir;
  RunResult result = run_program(LATSHEET_PATH, {}, in_dir(dir.path()));
  ASSERT_TRUE(result.exited(0)) << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_TRUE(same_bytes(read_file(kGolden + "/domy_60.console.txt"), result.out));
}

TEST(LatsheetGolden, TableMatchesByteForByte) {
  TempDir dir;
  RunResult result = run_program(LATSHEET_PATH, {}, in_dir(dir.path()));
  ASSERT_TRUE(result.exited(0)) << result.err;
  EXPECT_TRUE(same_bytes(read_file(kGolden + "/domy_60.txt"), read_file(dir.file("domy_60.txt"))));
}

}  // namespace
}  // namespace houses::testing

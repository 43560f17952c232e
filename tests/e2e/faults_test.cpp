// Both programs under faults: arguments they do not know, a console that
// goes away, and entries that break arithmetic.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "run_program.h"

namespace houses::testing {
namespace {

const std::string kLatsheet = LATSHEET_PATH;
const std::string kCuspreport = CUSPREPORT_PATH;

const std::string kDateGroup = "1990\n5\n15\n14\n30\n0\n1\nt\nt\n";
const std::string kLocationGroup = "21\n0\n52\n13.75\nt\n";

TEST(Arguments, HelpVersionAndUnknownArguments) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string in_out, in_err;
  };
  const std::vector<Case> cases = {
      {{"--help"}, 0, "Użycie", ""},   {{"-h"}, 0, "Użycie", ""},
      {{"--version"}, 0, "1.0.0", ""}, {{"--bogus"}, 2, "", "nieznany argument \"--bogus\""},
      {{"x"}, 2, "", "Użycie"},        {{"-h", "extra"}, 2, "", "nieznany argument \"extra\""},
  };
  for (const std::string& program : {kLatsheet, kCuspreport}) {
    const std::string file = program == kLatsheet ? "domy_60.txt" : "dwady.txt";
    for (const Case& c : cases) {
      SCOPED_TRACE(program + " " + c.args[0]);
      TempDir dir;
      RunResult result =
          run_program(program, c.args, in_dir(dir.path()).with_env("LC_ALL=C.UTF-8"));
      EXPECT_TRUE(result.exited(c.status)) << result.status;
      EXPECT_NE(result.out.find(c.in_out), std::string::npos) << result.out;
      EXPECT_NE(result.err.find(c.in_err), std::string::npos) << result.err;
      if (c.args[0] == "--help") {
        EXPECT_NE(result.out.find(file), std::string::npos);
      }
      EXPECT_TRUE(dir.entries().empty()) << "no file is written";
    }
  }
}

TEST(ClosedConsole, LatsheetStillCompletesTheTable) {
  TempDir dir;
  RunResult result = run_program(kLatsheet, {}, in_dir(dir.path()).without_stdout());
  EXPECT_TRUE(result.exited(0)) << result.status << result.err;
  EXPECT_EQ(read_file(dir.file("domy_60.txt")).size(), 1352520u);
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"domy_60.txt"});
}

TEST(ClosedConsole, CuspreportStillWritesTheReport) {
  TempDir dir;
  RunResult result = run_program(
      kCuspreport, {},
      in_dir(dir.path()).with_input(kDateGroup + kLocationGroup + "x\n").without_stdout());
  EXPECT_TRUE(result.exited(0)) << result.status << result.err;
  EXPECT_EQ(crlf_lines(read_file(dir.file("dwady.txt"))).size(), 157u);
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"dwady.txt"});
}

TEST(ExtremeEntries, RejectedAtEveryKindOfPrompt) {
  // Out of the 16-bit range, not finite, out of the float range, not a
  // number: each is asked again and leaves no trace in the report.
  const std::string script =
      "40000\n1990\n-32769\n5\n15x\n15\n"
      "inf\n14\n-nan\n30\n3.5e38\n0\n"
      "0x10\n1\nt\nt\n"
      "1e40\n21\n--1\n0\n52\nNaN\n13,75\nt\nx\n";
  TempDir dir;
  RunResult result = run_program(kCuspreport, {},
                                 in_dir(dir.path()).with_input(script).with_env("LC_ALL=C.UTF-8"));
  ASSERT_TRUE(result.exited(0)) << result.err;
  EXPECT_EQ(occurrences(result.out, "Niepoprawna liczba"), 10u);
  TempDir plain_dir;
  RunResult plain = run_program(
      kCuspreport, {}, in_dir(plain_dir.path()).with_input(kDateGroup + kLocationGroup + "x\n"));
  ASSERT_TRUE(plain.exited(0));
  EXPECT_EQ(read_file(dir.file("dwady.txt")), read_file(plain_dir.file("dwady.txt")));
}

// Values the dialog accepts but no birth chart has: the run ends (a
// reduction of the sidereal time by whole days would never end for 1e30
// hours; reduce_hours takes them at once, see its unit tests and benchmark),
// and every position keeps its width.
TEST(ExtremeEntries, HugeValuesAndPolesAreComputedAndWrittenInFixedWidths) {
  const std::vector<std::string> scripts = {
      "1990\n5\n15\n1e30\n0\n0\n0\nn\nt\n" + kLocationGroup + "x\n",
      "1990\n5\n15\n14\n30\n0\n1\nt\nt\n-3e38\n0\n52\n0\nt\nx\n",
      "32767\n32767\n32767\n3e38\n3e38\n3e38\n-32768\nt\nt\n3e38\n3e38\n3e38\n3e38\nt\nx\n",
      "1990\n5\n15\n14\n30\n0\n1\nt\nt\n21\n0\n90\n0\nt\nx\n",
      "1990\n5\n15\n14\n30\n0\n1\nt\nt\n21\n0\n-100\n0\nt\nx\n",
      "1990\n5\n15\n14\n30\n0\n1\nt\nt\n21\n0\n89\n59.99\nt\nx\n",
  };
  for (const std::string& script : scripts) {
    SCOPED_TRACE(script);
    TempDir dir;
    RunResult result = run_program(kCuspreport, {}, in_dir(dir.path()).with_input(script));
    ASSERT_TRUE(result.exited(0)) << result.status << result.err;
    const std::vector<std::string> lines = crlf_lines(read_file(dir.file("dwady.txt")));
    ASSERT_EQ(lines.size(), 157u);
    EXPECT_EQ(lines[10].size(), lines[10].find(" s ") + 3) << lines[10];
    EXPECT_EQ(lines[10].substr(0, 18), "Czas gwiazdowy  : ");
    EXPECT_EQ(lines[11].substr(0, 18), "RA of MC        : ");
    for (std::size_t k = 13; k < lines.size(); ++k) {
      ASSERT_EQ(lines[k].size(), 31u) << lines[k];
    }
  }
}

}  // namespace
}  // namespace houses::testing

// cuspreport driven by a script of answers, as in "cuspreport < answers":
// the report file, its echo lines, rejected passes, invalid entries and a
// script that ends early.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "run_program.h"

namespace houses::testing {
namespace {

const std::string kCuspreport = CUSPREPORT_PATH;

// Answers in dialog order: date and time group, its confirmation, location
// group, its confirmation, the closing key.
struct Answers {
  // Each field holds a group of answers, one per line with its newline, so a test can replace one
  // group and keep the rest of the 1990 chart.
  std::string date = "1990\n5\n15\n";
  std::string time = "14\n30\n0\n";
  // Keys such as the "t" for summer time are given a line of their own in a script, though at a
  // terminal they need no Enter.
  std::string zone_and_summer = "1\nt\n";
  std::string confirm_date = "t\n";
  std::string location = "21\n0\n52\n13.75\n";
  std::string confirm_location = "t\n";
  std::string closing = "x\n";
  // The order of the terms is the order of the questions; a group moved here would answer the
  // wrong prompts.
  std::string script() const {
    return date + time + zone_and_summer + confirm_date + location + confirm_location + closing;
  }
};

// The report is kept twice: as raw bytes, to check how the file ends, and split at CRLF, to check
// it line by line.
struct ScriptRun {
  RunResult result;
  std::string report;
  std::vector<std::string> lines;
};

// Runs the program in a fresh directory and reads the report before that directory goes away with
// the TempDir. The check of the entries fails if no report was written or if another file was left
// beside it, so this helper suits runs that finish their report. It must stay an EXPECT, since a
// gtest ASSERT cannot be used in a function that returns a value.
ScriptRun run_script(const std::string& script) {
  TempDir dir;
  ScriptRun run;
  run.result = run_program(kCuspreport, {}, in_dir(dir.path()).with_input(script));
  run.report = read_file(dir.file("dwady.txt"));
  run.lines = crlf_lines(run.report);
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"dwady.txt"});
  return run;
}

TEST(CuspreportScript, BirthChartOf1990) {
  ScriptRun run = run_script(Answers().script());
  ASSERT_TRUE(run.result.exited(0)) << run.result.err;
  EXPECT_EQ(run.result.err, "");
  // The sum is 157 lines: 13 up to the blank line after the RA of MC, then 12 houses of 12 dwadas.
  // It is an ASSERT because the fixed indexes below would otherwise run past the end.
  ASSERT_EQ(run.lines.size(), 2u + 1 + 1 + 3 + 2 + 3 + 1 + 144);
  const std::vector<std::string> head = {
      "",
      "System podzialu na domy, zaproponowany przez Zenona Orlewskiego w 1995 roku.",
      "",
      "Dzien urodz.    : 1990- 5-15",
      "Godz. urodz.    : 14:30:0",
      "Strefa czasowa  : 1",
      "Czas letni      : Tak ",
      "Dlugosc geogr.  : 21:0 E",
      "Szerokosc geogr.: 52:13.75 N",
      "",
  };
  for (std::size_t k = 0; k < head.size(); ++k) EXPECT_EQ(run.lines[k], head[k]) << k;
  // Sidereal time 15.531781956 h and RAMC 5.431782076 h of this birth moment.
  EXPECT_EQ(run.lines[10].substr(0, 35), "Czas gwiazdowy  : 15 h 31 m 54.4150");
  // 5.431782076 h is 5 h and 25.90692 m, and the fraction of that minute is 54.41547 s. The
  // comparison stops after four decimals, so any digits that follow are left open.
  EXPECT_EQ(run.lines[11].substr(0, 35), "RA of MC        :  5 h 25 m 54.4154");
  EXPECT_EQ(run.lines[12], "");
  for (int i = 0; i < 144; ++i) {
    const std::string& line = run.lines[13 + i];
    // 21 characters of label and 10 of position; the position's value is not compared here.
    ASSERT_EQ(line.size(), 31u) << line;
    char label[32];
    if (i % 12 == 0) {
      snprintf(label, sizeof label, "Dom %2d:   Dwada %2d:  ", i / 12 + 1, i % 12 + 1);
    } else {
      snprintf(label, sizeof label, "          Dwada %2d:  ", i % 12 + 1);
    }
    EXPECT_EQ(line.substr(0, 21), label);
  }
  // The last line has no line end after it. The line count asserted above guarantees that there
  // are two bytes to take.
  EXPECT_NE(run.report.substr(run.report.size() - 2), "\r\n");
  // The closing screen and the contact block come after the dialog.
  const std::string& out = run.result.out;
  // The contact block is searched for from this position on, which proves the order of the two and
  // not just their presence.
  const std::size_t closing = out.find("naciśnij dowolny klawisz.");
  ASSERT_NE(closing, std::string::npos) << out;
  EXPECT_NE(out.find("\tZenon Orlewski", closing), std::string::npos);
}

// Numbers are echoed with the decimals they were typed with, while the hour and the degrees are
// padded to two places: "9" becomes " 9", "30.25" stays "30.25".
TEST(CuspreportScript, EchoLinesAsTyped) {
  struct Case {
    std::string name;
    Answers answers;
    std::vector<std::string> expected;  // report lines 3.. (date to latitude)
  };
  Answers a1965;
  a1965.date = "1965\n3\n7\n";
  a1965.time = "9\n5\n30.25\n";
  a1965.zone_and_summer = "1\nn\n";
  a1965.location = "21\n0.5\n52\n13.75\n";
  Answers precision;
  precision.time = "14\n7.1\n12.3456\n";
  precision.location = "0\n0\n-33\n-55.5\n";
  Answers west;
  // The minus sign stands on the degrees alone here, and gives "-20:30 W"; the southern latitude
  // above carries it on both numbers.
  west.location = "-20\n30\n0\n0\n";
  west.zone_and_summer = "1\nZ\n";
  // The cases also settle what zero gives: longitude 0:0 has no letter, latitude 0:0 is marked N.
  // The capital "Z" means no summer time, as "n" does.
  std::vector<Case> cases = {
      {"Example1965",
       a1965,
       {"Dzien urodz.    : 1965- 3-7", "Godz. urodz.    :  9:5:30.25", "Strefa czasowa  : 1",
        "Czas letni      : Nie ", "Dlugosc geogr.  : 21:0.5 E", "Szerokosc geogr.: 52:13.75 N"}},
      {"PrecisionAndSouth",
       precision,
       {"Dzien urodz.    : 1990- 5-15", "Godz. urodz.    : 14:7.1:12.3456", "Strefa czasowa  : 1",
        "Czas letni      : Tak ", "Dlugosc geogr.  :  0:0", "Szerokosc geogr.: -33:-55.5 S"}},
      {"WestAndEquator",
       west,
       {"Dzien urodz.    : 1990- 5-15", "Godz. urodz.    : 14:30:0", "Strefa czasowa  : 1",
        "Czas letni      : Nie ", "Dlugosc geogr.  :-20:30 W", "Szerokosc geogr.:  0:0 N"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptRun run = run_script(c.answers.script());
    ASSERT_TRUE(run.result.exited(0)) << run.result.err;
    // The six expected lines are 3 to 8 of the report, so more than nine lines make every index
    // below valid.
    ASSERT_GT(run.lines.size(), 9u);
    for (std::size_t k = 0; k < c.expected.size(); ++k) EXPECT_EQ(run.lines[3 + k], c.expected[k]);
  }
}

TEST(CuspreportScript, RejectedPassesAndInvalidEntries) {
  Answers answers;
  // Two rejected date groups (keys "n" and "x"), then the accepted one; the
  // summer-time question ignores keys it does not know.
  answers.date = "2001\n1\n1\n" + answers.time + "1\nn\nn\n" + "2002\n2\n2\n" + answers.time +
                 "1\nn\nx\n" + "1990\n5\n15\n";
  // "q" and "?" are passed over and "L" is taken as yes, which the echo shows as "Tak".
  answers.zone_and_summer = "1\nq\n?\nL\n";
  // A rejected location group, and invalid entries that are asked again.
  answers.location =
      "abc\n1\n2\n3\n4\nn\n"
      "21\n0\n52\n13,75\n";
  // This must come after answers.date was put together: the rejected passes there hold the plain
  // time, and the two invalid entries occur in the accepted pass alone. Set earlier, they would be
  // repeated in each pass and upset the prompt counts below.
  answers.time = "14\n30 min\n30\n1e39\n0\n";
  ScriptRun run = run_script(answers.script());
  ASSERT_TRUE(run.result.exited(0)) << run.result.err;
  const std::vector<std::string> expected = {
      "Dzien urodz.    : 2001- 1-1", "Dzien urodz.    : 2002- 2-2",  "Dzien urodz.    : 1990- 5-15",
      "Godz. urodz.    : 14:30:0",   "Strefa czasowa  : 1",          "Czas letni      : Tak ",
      "Dlugosc geogr.  : 21:0 E",    "Szerokosc geogr.: 52:13.75 N", ""};
  // A rejected date group leaves its date line in the report and nothing else, hence three dates
  // in a row. The rejected location 1, 2, 3, 4 leaves no line at all.
  for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(run.lines[3 + k], expected[k]) << k;
  // The same birth moment as the plain script: the same report after the echo.
  ScriptRun plain = run_script(Answers().script());
  ASSERT_EQ(run.lines.size(), plain.lines.size() + 2);
  for (std::size_t k = 10; k < plain.lines.size(); ++k) {
    EXPECT_EQ(run.lines[k + 2], plain.lines[k]) << k;
  }
  // Every invalid entry was answered with a message and the prompt again.
  const std::string& out = run.result.out;
  // The space before the colon sets the minutes of the time apart from the "Minuty: " of the
  // location.
  EXPECT_EQ(occurrences(out, "Minuty :  "), 3u + 1) << "three passes and one invalid minute entry";
  EXPECT_EQ(occurrences(out, "Sekundy:  "), 3u + 1)
      << "three passes and one seconds entry out of range";
  // Each location pass asks for degrees twice, for longitude and for latitude, so two passes make
  // four; "abc" adds the fifth.
  EXPECT_EQ(occurrences(out, "\nStopnie: "), 4u + 1) << "two passes and one invalid degree entry";
}

TEST(CuspreportScript, EndOfInputBeforeTheDialogEndsKeepsTheOldReport) {
  const std::string script = Answers().script();
  // Cut the script after each of its answers but the last two (the location
  // confirmation and the closing key).
  std::vector<std::size_t> cuts;
  // Collects the position just past each newline, so that a cut leaves whole answers: the first
  // one keeps "1990" and its newline, 5 bytes.
  for (std::size_t at = script.find('\n'); at != std::string::npos;
       at = script.find('\n', at + 1)) {
    cuts.push_back(at + 1);
  }
  // With the location confirmed the report gets finished even without a closing key, so those two
  // cuts do not belong to the failing ones.
  cuts.resize(cuts.size() - 2);
  // A cut at 0 adds the empty input, where even the year is missing.
  cuts.insert(cuts.begin(), 0);
  for (std::size_t cut : cuts) {
    SCOPED_TRACE("script cut after byte " + std::to_string(cut));
    TempDir dir;
    write_file(dir.file("dwady.txt"), "old report");
    RunResult result =
        run_program(kCuspreport, {}, in_dir(dir.path()).with_input(script.substr(0, cut)));
    EXPECT_TRUE(result.exited(1));
    EXPECT_NE(result.err.find("dwady.txt"), std::string::npos) << result.err;
    // The old text unchanged and no second entry in the directory mean that the unfinished report
    // neither replaced the file nor stayed beside it.
    EXPECT_EQ(read_file(dir.file("dwady.txt")), "old report");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"dwady.txt"});
  }
}

// The report is complete once the location is confirmed, so a missing closing key still gives exit
// code 0, all 157 lines and the contact block.
TEST(CuspreportScript, EndOfInputAtTheClosingKeyIsNotAnError) {
  Answers answers;
  answers.closing = "";
  ScriptRun run = run_script(answers.script());
  EXPECT_TRUE(run.result.exited(0)) << run.result.err;
  EXPECT_EQ(run.lines.size(), 157u);
  EXPECT_NE(run.result.out.find("Zenon Orlewski"), std::string::npos);
}

TEST(CuspreportFailures, NoReportFileMeansNoDialog) {
  TempDir dir;
  const std::string gone = dir.file("gone");
  // The directory has to exist to be named as the working directory; the before callback then
  // removes it, and dwady.txt cannot be created there.
  ASSERT_EQ(mkdir(gone.c_str(), 0700), 0);
  RunResult result =
      run_program(kCuspreport, {},
                  in_dir(gone).with_input(Answers().script()).before([&] { rmdir(gone.c_str()); }));
  EXPECT_TRUE(result.exited(1));
  EXPECT_NE(result.err.find("dwady.txt"), std::string::npos) << result.err;
  EXPECT_EQ(result.out.find("Podaj rok"), std::string::npos) << "the dialog must not start";
}

TEST(CuspreportFailures, WriteErrorKeepsTheOldReport) {
  TempDir dir;
  // /dev/full can be opened but fails writes with ENOSPC, so the error comes from writing the
  // report and not from opening it.
  ASSERT_EQ(symlink("/dev/full", dir.file("dwady.txt").c_str()), 0);
  RunResult result =
      run_program(kCuspreport, {}, in_dir(dir.path()).with_input(Answers().script()));
  EXPECT_TRUE(result.exited(1));
  EXPECT_NE(result.err.find("No space left on device"), std::string::npos) << result.err;
  EXPECT_EQ(result.out.find("naciśnij dowolny klawisz"), std::string::npos)
      << "a failed report is not announced as finished";
}

}  // namespace
}  // namespace houses::testing

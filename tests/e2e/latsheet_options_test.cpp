// latsheet with options, run as a user runs it: refused values, the table on
// standard output, other forms and the progress of a run that is not the
// default one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "run_program.h"

namespace houses::testing {
namespace {

// Starts the real program as a child process with a TempDir as its working directory, then checks
// the exit status, both output streams and the files left behind. Expected texts are literal, so a
// changed word, space or line break in the program must be changed here too. The tests share no
// state beyond the path below. Where a test loops over cases, each gets a new directory, so that a
// file from one run cannot satisfy the check of the next.
const std::string kLatsheet = LATSHEET_PATH;

TEST(LatsheetOptions, RefusedValueNamesOptionValueAndWhatIsAllowed) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // Several values lie just outside what other tests here accept: "0:360" is refused where
  // "0:359:1" passes, and "60:0" is refused because latitudes must rise, while a RAMC range such
  // as "350:10:5" may wrap. The last case pairs two options that exclude each other, so its
  // message has to quote both values.
  const std::vector<Case> cases = {
      {{"--lat", "-90:0"}, "opcja --lat: nieprawidłowa wartość \"-90:0\"; dozwolone: OD:DO[:KROK]"},
      {{"--lat", "60:0"}, "opcja --lat: nieprawidłowa wartość \"60:0\"; dozwolone: OD:DO[:KROK]"},
      {{"--ramc=0:360"}, "opcja --ramc: nieprawidłowa wartość \"0:360\"; dozwolone: OD:DO[:KROK]"},
      {{"--obliquity", "23,44"}, "opcja --obliquity: nieprawidłowa wartość \"23,44\"; dozwolone: "},
      {{"--year", "1e3"}, "opcja --year: nieprawidłowa wartość \"1e3\"; dozwolone: rok od -9999"},
      {{"--format", "xml"}, "opcja --format: nieprawidłowa wartość \"xml\"; dozwolone: text, csv"},
      {{"--lat"}, "opcja --lat: brak wartości; dozwolone: OD:DO[:KROK]"},
      {{"--year", "2000", "--obliquity", "23"}, "opcje --obliquity \"23\" i --year \"2000\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front());
    TempDir dir;
    RunResult result = run_program(kLatsheet, c.args, in_dir(dir.path()));
    EXPECT_TRUE(result.exited(2)) << result.status;
    // A position of 0 means that the output starts with the message. Some messages in the table
    // stop early, as after "rok od -9999", so the rest of the line is left unchecked; the count of
    // line breaks below still limits it to one line.
    EXPECT_EQ(result.err.find("latsheet: " + c.message), 0u) << result.err;
    EXPECT_EQ(occurrences(result.err, "\n"), 1u) << "one message: " << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(dir.entries().empty()) << "no file is written";
  }
}

TEST(LatsheetOptions, TableOnStandardOutputAndNothingElse) {
  TempDir dir;
  RunResult result =
      run_program(kLatsheet, {"--ramc", "21:21", "--lat", "0:1", "-o", "-"}, in_dir(dir.path()));
  EXPECT_TRUE(result.exited(0)) << result.err;
  // The whole stream is compared, so a progress line mixed into the table would fail here. RAMC 21
  // reads 1 h 24 m, as 21 / 15 is 1 and the 6 degrees left are 4 minutes each. The row for
  // latitude 1 has blanks in place of the signs because they are those of the row above.
  EXPECT_EQ(result.out,
            "    RAMC  1 h 24 m /  21 st            MC:  22 Ar 42\r\n"
            "   ---------------------------------------------------\r\n"
            "    Szer     1        2        3       11       12    \r\n"
            "   ---------------------------------------------------\r\n"
            "    0st | 19Cn24 | 20Le31 | 22Vi13 | 21Ta35 | 19Ge58 | \r\n"
            "    1st | 19   1 | 20  12 | 22   6 | 21  30 | 19  43 | \r\n"
            "   ---------------------------------------------------\r\n"
            "\r\n");
  EXPECT_EQ(result.err, "");
  EXPECT_TRUE(dir.entries().empty());
}

// Opening /dev/full succeeds and only writing to it fails, so the program must notice the failed
// write itself. Each form is tried, since each produces different output.
TEST(LatsheetOptions, FailedWriteToStandardOutputIsAnError) {
  for (const std::string format : {"text", "csv", "json"}) {
    SCOPED_TRACE(format);
    TempDir dir;
    RunResult result =
        run_program(kLatsheet, {"--format", format, "-o", "-"}, in_dir(dir.path()).before([] {
          // Runs in the child before latsheet starts. Descriptor 1 then leads to the full device,
          // so the error can be looked for only on standard error.
          const int full = open("/dev/full", O_WRONLY);
          dup2(full, STDOUT_FILENO);
        }));
    EXPECT_TRUE(result.exited(1)) << result.status;
    EXPECT_NE(result.err.find("standardowe wyjście: No space left on device"), std::string::npos)
        << result.err;
  }
}

TEST(LatsheetOptions, FormsGetTheirOwnFileAndCountTheSections) {
  TempDir dir;
  RunResult csv = run_program(kLatsheet, {"--format", "csv", "--ramc", "0:90:45", "--lat", "-1:1"},
                              in_dir(dir.path()));
  ASSERT_TRUE(csv.exited(0)) << csv.err;
  EXPECT_EQ(csv.out,
            "\nOblicza dla czasu gwiazdowego   0 stopni (sekcja 1 z 3)."
            "\nOblicza dla czasu gwiazdowego  45 stopni (sekcja 2 z 3)."
            "\nOblicza dla czasu gwiazdowego  90 stopni (sekcja 3 z 3).\n"
            "Zapisano plik \"domy_-1_1_ramc_0_90_45.csv\".\n");
  const std::string table = read_file(dir.file("domy_-1_1_ramc_0_90_45.csv"));
  // One heading line, then a row for each pair of RAMC and latitude: 0:90:45 gives 0, 45 and 90,
  // and -1:1 gives -1, 0 and 1, so 1 + 3 * 3 = 10 line breaks.
  EXPECT_EQ(occurrences(table, "\n"), 1u + 3 * 3);
  EXPECT_EQ(table.find("ramc_degrees,"), 0u);
  EXPECT_EQ(occurrences(table, "\n45,"), 3u) << "a row starts with its whole degrees";
  EXPECT_EQ(occurrences(table, ",-1,"), 3u) << "and has its latitude after the midheaven";
  RunResult json = run_program(kLatsheet, {"--format=json", "--ramc=0:0", "--lat=0:0", "-o", "t"},
                               in_dir(dir.path()));
  ASSERT_TRUE(json.exited(0)) << json.err;
  // The expected start is 44 characters long. No --obliquity or --year is given, so this also pins
  // the default obliquity.
  EXPECT_EQ(read_file(dir.file("t")).substr(0, 44),
            "{\"obliquity_degrees\": 23.445833, \"sections\":");
  // The search starts at size - 2 to step over the final line break, and so finds the one before
  // the last line. The progress lines ahead of it are not compared.
  EXPECT_EQ(json.out.substr(json.out.rfind('\n', json.out.size() - 2)), "\nZapisano plik \"t\".\n");
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"domy_-1_1_ramc_0_90_45.csv", "t"}));
}

// Other ranges than the default ones get a file named after them; a run that
// only restates the defaults is the default run, with its file and console.
TEST(LatsheetOptions, DefaultFileNamesNameTheRanges) {
  struct Case {
    std::vector<std::string> args;
    std::string file;
  };
  // A default latitude range shortens to "60" in the name, and a default RAMC range drops out of
  // it, as the last two cases show. A step appears when the range is given with one other than the
  // default: "350:10:5" becomes "350_10_5". The year leaves no trace in the name, and the
  // extension follows the format.
  const std::vector<Case> cases = {
      {{"--lat", "50:56:2", "--format", "csv", "--ramc", "0:0"}, "domy_50_56_2_ramc_0_0.csv"},
      {{"--lat", "-60:0", "--ramc", "350:10:5"}, "domy_-60_0_ramc_350_10_5.txt"},
      {{"--ramc", "7:7", "--format", "json", "--year", "2000"}, "domy_60_ramc_7_7.json"},
      {{"--ramc", "0:359:1", "--lat", "0:60", "--format", "text"}, "domy_60.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    TempDir dir;
    RunResult result = run_program(kLatsheet, c.args, in_dir(dir.path()));
    ASSERT_TRUE(result.exited(0)) << result.err;
    EXPECT_EQ(dir.entries(), std::vector<std::string>{c.file});
    const bool default_run = c.file == "domy_60.txt";
    // Compares two truth values, so one check works both ways: the closing line must be there for
    // a run with other ranges and must be missing for the default run.
    EXPECT_EQ(result.out.find("Zapisano plik \"" + c.file + "\".\n") != std::string::npos,
              !default_run)
        << result.out;
  }
}

// A range of sidereal times may pass through 0; the progress lines of such a
// run say "stopień", "stopnie" and "stopni" as Polish counts want them.
TEST(LatsheetOptions, RamcRangeThroughZeroWithPolishCounts) {
  TempDir dir;
  RunResult result =
      run_program(kLatsheet, {"--ramc", "358:5", "--lat", "0:0", "-o", "t.csv", "--format", "csv"},
                  in_dir(dir.path()));
  ASSERT_TRUE(result.exited(0)) << result.err;
  // 358:5 wraps after 359, giving 2 sections before 0 and 6 from 0 to 5, hence "z 8". Zero and
  // five take "stopni", one alone "stopień", two to four "stopnie".
  EXPECT_EQ(result.out,
            "\nOblicza dla czasu gwiazdowego 358 stopni (sekcja 1 z 8)."
            "\nOblicza dla czasu gwiazdowego 359 stopni (sekcja 2 z 8)."
            "\nOblicza dla czasu gwiazdowego   0 stopni (sekcja 3 z 8)."
            "\nOblicza dla czasu gwiazdowego   1 stopień (sekcja 4 z 8)."
            "\nOblicza dla czasu gwiazdowego   2 stopnie (sekcja 5 z 8)."
            "\nOblicza dla czasu gwiazdowego   3 stopnie (sekcja 6 z 8)."
            "\nOblicza dla czasu gwiazdowego   4 stopnie (sekcja 7 z 8)."
            "\nOblicza dla czasu gwiazdowego   5 stopni (sekcja 8 z 8).\n"
            "Zapisano plik \"t.csv\".\n");
  const std::string table = read_file(dir.file("t.csv"));
  EXPECT_EQ(occurrences(table, "\n"), 1u + 8);
  EXPECT_NE(table.find("\n359,"), std::string::npos);
  EXPECT_LT(table.find("\n359,"), table.find("\n0,")) << "in the order of the range";
  // 12 to 14 take "stopni", 22 to 24 "stopnie" again.
  RunResult teens =
      run_program(kLatsheet, {"--ramc", "12:22:10", "--lat", "0:0", "-o", "u"}, in_dir(dir.path()));
  ASSERT_TRUE(teens.exited(0)) << teens.err;
  // Both numbers end in 2 yet take different forms, so a choice made from the last digit alone
  // would fail here.
  EXPECT_EQ(teens.out,
            "\nOblicza dla czasu gwiazdowego  12 stopni (sekcja 1 z 2)."
            "\nOblicza dla czasu gwiazdowego  22 stopnie (sekcja 2 z 2).\n"
            "Zapisano plik \"u\".\n");
}

}  // namespace
}  // namespace houses::testing

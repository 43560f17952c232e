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

const std::string kLatsheet = LATSHEET_PATH;

TEST(LatsheetOptions, RefusedValueNamesOptionValueAndWhatIsAllowed) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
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

TEST(LatsheetOptions, FailedWriteToStandardOutputIsAnError) {
  for (const std::string format : {"text", "csv", "json"}) {
    SCOPED_TRACE(format);
    TempDir dir;
    RunResult result =
        run_program(kLatsheet, {"--format", format, "-o", "-"}, in_dir(dir.path()).before([] {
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
            "\nOblicza dla czasu gwiazdowego  90 stopni (sekcja 3 z 3).\n");
  const std::string table = read_file(dir.file("domy_60.csv"));
  EXPECT_EQ(occurrences(table, "\n"), 1u + 3 * 3);
  EXPECT_EQ(table.find("ramc_degrees,"), 0u);
  EXPECT_EQ(occurrences(table, "\n45,"), 3u) << "a row starts with its whole degrees";
  EXPECT_EQ(occurrences(table, ",-1,"), 3u) << "and has its latitude after the midheaven";
  RunResult json = run_program(kLatsheet, {"--format=json", "--ramc=0:0", "--lat=0:0", "-o", "t"},
                               in_dir(dir.path()));
  ASSERT_TRUE(json.exited(0)) << json.err;
  EXPECT_EQ(read_file(dir.file("t")).substr(0, 44),
            "{\"obliquity_degrees\": 23.445833, \"sections\":");
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"domy_60.csv", "t"}));
}

}  // namespace
}  // namespace houses::testing

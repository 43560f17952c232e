// cuspreport with options: the report the dialog writes for the same
// answers, byte for byte; JSON read back against the library's chart; the
// summary; values refused with status 2 and no file; standard output that
// cannot be written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "chart/chart.h"
#include "chart_arguments.h"
#include "cuspreport/birth_fields.h"
#include "run_program.h"

namespace houses::testing {
namespace {

// Runs the program with command-line options and holds the results against two references: the
// report its own question-and-answer dialog writes, fetched by dialog_report, and the chart the
// library computes inside the test. Tables of cases drive several of the tests, with SCOPED_TRACE
// marking the case at hand. Where files matter the program starts in a temporary directory, so
// that its listing shows what was written or left alone. The expected status is 0 for success, 1
// when standard output cannot be written and 2 when options or values are refused.
const std::string kCuspreport = CUSPREPORT_PATH;

// One birth told twice, as options and as dialog answers. Both must give the same moment and
// place, or the byte comparison fails for no fault of the program.
struct SameChart {
  std::string label;
  std::vector<std::string> args;
  std::string answers;  // the dialog's answers, one a line
};

// The answers run year, month, day, hour, minute, second, zone, summer time as t or n, a t,
// degrees and minutes of longitude, then of latitude, and a closing t and x. West and south put a
// minus on both parts: 58W23 is typed as -58 and -23. Decimal degrees go in the degrees answer
// with 0 minutes, as in -58.3833 and 0. The options vary their notation on purpose, with +1,
// 18°57'E and 69:39N beside the plain forms.
const std::vector<SameChart> kSameCharts = {
    {"warsaw",
     {"--date", "1990-05-15", "--time", "14:30", "--zone", "1", "--summer", "yes", "--lon", "21E00",
      "--lat", "52N13.75"},
     "1990\n5\n15\n14\n30\n0\n1\nt\nt\n21\n0\n52\n13.75\nt\nx\n"},
    {"buenos_aires",
     {"--date", "1985-07-09", "--time", "08:00", "--zone", "-3", "--summer", "nie", "--lon",
      "58W23", "--lat", "34S36"},
     "1985\n7\n9\n8\n0\n0\n-3\nn\nt\n-58\n-23\n-34\n-36\nt\nx\n"},
    {"equator",
     {"--date", "2000-01-01", "--time", "12:00:00", "--zone", "0", "--summer", "no", "--lon",
      "0E00", "--lat", "0N00"},
     "2000\n1\n1\n12\n0\n0\n0\nn\nt\n0\n0\n0\n0\nt\nx\n"},
    {"polar",
     {"--date", "1965-03-07", "--time", "09:05:30.25", "--zone", "+1", "--summer", "no", "--lon",
      "18°57'E", "--lat", "69:39N"},
     "1965\n3\n7\n9\n5\n30.25\n1\nn\nt\n18\n57\n69\n39\nt\nx\n"},
    {"decimal_degrees",
     {"--date", "1977-11-30", "--time", "23:59:59.5", "--zone", "2", "--summer", "no", "--lon",
      "-58.3833", "--lat", "-34.6", "--calendar", "gregorian"},
     "1977\n11\n30\n23\n59\n59.5\n2\nn\nt\n-58.3833\n0\n-34.6\n0\nt\nx\n"},
};

// Started without arguments the program asks its questions, so the answers go in on standard input
// and the report is picked up from dwady.txt.
std::string dialog_report(const std::string& answers) {
  TempDir dir;
  const RunResult result = run_program(kCuspreport, {}, in_dir(dir.path()).with_input(answers));
  // EXPECT and not ASSERT: the fatal form needs a function that returns void.
  EXPECT_TRUE(result.exited(0)) << result.err;
  return read_file(dir.file("dwady.txt"));
}

TEST(CuspreportOptions, TextIsTheDialogsReportByteForByte) {
  for (const SameChart& chart : kSameCharts) {
    SCOPED_TRACE(chart.label);
    const std::string expected = dialog_report(chart.answers);
    // Two empty reports would compare equal; the size check makes sure there is a real report to
    // compare with.
    ASSERT_GT(expected.size(), 5000u);

    TempDir dir;
    // Neither --format nor -o is given, so this also pins the defaults: a text report in
    // dwady.txt, the file the dialog uses.
    const RunResult to_file = run_program(kCuspreport, chart.args, in_dir(dir.path()));
    ASSERT_TRUE(to_file.exited(0)) << to_file.err;
    EXPECT_EQ(to_file.err, "");
    EXPECT_EQ(read_file(dir.file("dwady.txt")), expected);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"dwady.txt"});

    std::vector<std::string> to_stdout = chart.args;
    to_stdout.insert(to_stdout.end(), {"--format", "text", "-o", "-"});
    const RunResult piped = run_program(kCuspreport, to_stdout, in_dir(dir.path()));
    ASSERT_TRUE(piped.exited(0)) << piped.err;
    // Standard output must hold the report and nothing else; a summary mixed into it would break
    // the equality.
    EXPECT_EQ(piped.out, expected);
  }
}

// The dialog cannot count in the Julian calendar; the same moment typed as
// its Gregorian date gives the same listing, and the report differs only in
// its date line and the line that names the calendar.
TEST(CuspreportOptions, JulianDateAgainstTheSameMomentInTheDialog) {
  TempDir dir;
  const RunResult result =
      run_program(kCuspreport,
                  {"--date", "1500-03-01", "--time", "12:00", "--zone", "1", "--summer", "no",
                   "--lon", "21E00", "--lat", "52N13.75", "-q"},
                  in_dir(dir.path()));
  ASSERT_TRUE(result.exited(0)) << result.err;
  EXPECT_EQ(result.out, "");
  std::vector<std::string> lines = crlf_lines(read_file(dir.file("dwady.txt")));
  // 1 March 1500 in the Julian calendar is 11 March in the Gregorian, ten days on, so the dialog
  // is given day 11. The run above names no calendar and leaves the choice to the program.
  std::vector<std::string> dialog =
      crlf_lines(dialog_report("1500\n3\n11\n12\n0\n0\n1\nn\nt\n21\n0\n52\n13.75\nt\nx\n"));
  // Makes sure that index 3 really is the date line before it is overwritten; otherwise the edit
  // could hide a difference in some other line.
  ASSERT_EQ(dialog[3], "Dzien urodz.    : 1500- 3-11");
  dialog[3] = "Dzien urodz.    : 1500- 3-1";
  // Position 4 is straight after the date line. With these two edits the listings must agree in
  // each remaining line and in length.
  dialog.insert(dialog.begin() + 4, "Kalendarz       : julianski");
  EXPECT_EQ(lines, dialog);
}

TEST(CuspreportOptions, SummaryNamesTheAngles) {
  TempDir dir;
  const RunResult result =
      run_program(kCuspreport,
                  {"--date", "1990-05-15", "--time", "14:30", "--zone", "1", "--summer", "yes",
                   "--lon", "21E00", "--lat", "52N13.75", "-o", "warszawa.txt"},
                  in_dir(dir.path()));
  ASSERT_TRUE(result.exited(0)) << result.err;
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"warszawa.txt"});
  const std::vector<std::string> report = crlf_lines(read_file(dir.file("warszawa.txt")));
  // Every cusp in the summary is the first dwada of its house in the report.
  for (int house = 1; house <= 12; ++house) {
    // Each house takes twelve lines from index 13 on, so house 1 is read at 13, house 2 at 25 and
    // house 12 at 145. The first 21 characters are the line's label and are cut off, leaving the
    // position as the report prints it.
    const std::string cusp = report[13 + 12 * (house - 1)].substr(21);
    char line[64];
    // %2d pads the house number, giving "Dom  1" and "Dom 10" as the summary aligns them.
    snprintf(line, sizeof line, "  Dom %2d:  %s", house, cusp.c_str());
    EXPECT_NE(result.out.find(line), std::string::npos) << line << "\n" << result.out;
  }
  // The line break in the pattern shows that nothing follows the name of the angle.
  EXPECT_NE(result.out.find("Dom  1:  24 Vi  2.6   ascendent (ASC)\n"), std::string::npos);
  EXPECT_NE(result.out.find("Dom 10:  22 Ge 10.2   medium coeli (MC)\n"), std::string::npos);
  EXPECT_NE(result.out.find("Zapisano plik \"warszawa.txt\"."), std::string::npos);
}

TEST(CuspreportOptions, JsonReadsBackAsTheLibrarysChart) {
  const std::vector<std::string> args = {"--date", "1985-07-09", "--time",   "08:00", "--zone",
                                         "-3",     "--summer",   "no",       "--lon", "58W23",
                                         "--lat",  "34S36",      "--format", "json"};
  TempDir dir;
  const RunResult result = run_program(kCuspreport, args, in_dir(dir.path()));
  ASSERT_TRUE(result.exited(0)) << result.err;
  EXPECT_TRUE(dir.entries().empty()) << "JSON goes to standard output";
  ASSERT_EQ(result.out.back(), '\n');
  const auto json = nlohmann::json::parse(result.out);

  cuspreport::BirthFields fields;
  for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
    if (auto field = cuspreport::field_named(args[i].substr(2))) fields[*field] = args[i + 1];
  }
  const BirthRecord birth = std::get<BirthRecord>(cuspreport::birth_record_from(fields));
  const Chart chart = compute_chart(birth);
  EXPECT_EQ(json["longitude"].get<double>(), -58 - 23.0 / 60);
  EXPECT_EQ(json["latitude"].get<double>(), -34.6);
  EXPECT_EQ(json["utc_offset_hours"].get<double>(), -3);
  EXPECT_EQ(json["julian_day"].get<double>(), chart.julian_day);
  EXPECT_EQ(json["greenwich_sidereal_time_less_ut_hours"].get<double>(), chart.Czas_G);
  EXPECT_EQ(json["ramc_degrees"].get<double>(), chart.ramc_degrees());
  EXPECT_EQ(json["local_sidereal_time_hours"].get<double>(), chart.local_sidereal_time_hours());
  EXPECT_FALSE(json.contains("sidereal_time_hours"));
  for (int i = 0; i < 144; ++i) EXPECT_EQ(json["dwady"][i].get<double>(), chart.domy[i]) << i;
  for (int h = 1; h <= 12; ++h) EXPECT_EQ(json["cusps"][h - 1].get<double>(), chart.cusp(h)) << h;
}

TEST(CuspreportOptions, InvalidValuesAreRefusedAndNothingIsWritten) {
  struct Case {
    std::string option, value, message;
  };
  // Each case spoils one option. The dates cover a month 13, 29 February in a common year, the ten
  // days dropped in October 1582 and the year 0. 21N00 has a latitude letter in a longitude, and
  // 52N75 has more minutes than a degree holds. The dialog takes t for yes, but --summer does not.
  // An empty value is refused like any other bad one.
  const std::vector<Case> cases = {
      {"--date", "1990-13-01",
       "opcja --date: nieprawidłowa wartość \"1990-13-01\"; dozwolona jest data RRRR-MM-DD"},
      {"--date", "1990-02-29", "w kalendarzu gregoriańskim miesiąc 1990-02 ma 28 dni"},
      {"--date", "1582-10-10", "dni od 1582-10-05 do 1582-10-14 pominięto"},
      {"--date", "0000-01-01", "rok od 0001 do 9999"},
      {"--time", "25:00",
       "opcja --time: nieprawidłowa wartość \"25:00\"; dozwolona jest godzina GG:MM"},
      {"--time", "14:75", "od 00:00 do 23:59:59"},
      {"--calendar", "mayan",
       "opcja --calendar: nieprawidłowa wartość \"mayan\"; dozwolone: gregorian, julian lub auto"},
      {"--zone", "15",
       "opcja --zone: nieprawidłowa wartość \"15\"; dozwolone jest przesunięcie od -14 do +14 "
       "godzin"},
      {"--zone", "Europe/Nowhere", "nieznana strefa czasowa „Europe/Nowhere”"},
      {"--summer", "t",
       "opcja --summer: nieprawidłowa wartość \"t\"; dozwolone: tak lub nie (yes lub no)"},
      {"--lon", "200",
       "opcja --lon: nieprawidłowa wartość \"200\"; dozwolone: stopnie, minuty i litera E lub W"},
      {"--lon", "21N00", "długość oznacza litera E (wschodnia) lub W (zachodnia)"},
      {"--lat", "95",
       "opcja --lat: nieprawidłowa wartość \"95\"; dozwolone: stopnie, minuty i litera N lub S"},
      {"--lat", "52N75", "od -90 do 90 stopni bez granic"},
      {"--format", "xml",
       "opcja --format: nieprawidłowa wartość \"xml\"; dozwolone: text, json, csv, svg, png lub "
       "pdf"},
      {"--date", "", "opcja --date: nieprawidłowa wartość \"\""},
  };
  // A complete set of valid options, so that the spoiled one is the sole reason for a refusal.
  const std::vector<std::pair<std::string, std::string>> good = {
      {"--date", "1990-05-15"}, {"--time", "14:30"}, {"--zone", "1"},
      {"--summer", "nie"},      {"--lon", "21E00"},  {"--lat", "52N13.75"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option + " " + c.value);
    std::vector<std::string> args;
    for (const auto& [option, value] : good) {
      // The good value is left out rather than followed by the bad one, because an option given
      // twice is an error of its own. --calendar and --format are not in the good set, so for them
      // nothing is dropped.
      if (option != c.option) args.insert(args.end(), {option, value});
    }
    args.insert(args.end(), {c.option, c.value});
    TempDir dir;
    // The default output file already exists, so the test can tell that a refused run neither
    // empties nor replaces an earlier report.
    write_file(dir.file("dwady.txt"), "old report");
    const RunResult result = run_program(kCuspreport, args, in_dir(dir.path()));
    EXPECT_TRUE(result.exited(2)) << result.status;
    EXPECT_EQ(result.out, "");
    // The message must begin by naming the option and quoting the value as typed; the reason is
    // looked for separately below.
    EXPECT_EQ(
        result.err.rfind(
            "cuspreport: opcja " + c.option + ": nieprawidłowa wartość \"" + c.value + "\"; ", 0),
        0u)
        << result.err;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    // Exactly two line breaks: a refusal takes two lines, whichever value is wrong.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 2) << result.err;
    EXPECT_EQ(read_file(dir.file("dwady.txt")), "old report");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"dwady.txt"});
  }
}

TEST(CuspreportOptions, UsageErrors) {
  // Missing options are listed together in one message, not one at a time. --summer joins the list
  // only once a zone in hours has been given: the first case has no zone and does not mention it,
  // the one with +05:30 does. With --place Kraków just --date is missing, since the place supplies
  // zone, longitude and latitude.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--date", "1990-05-15"},
       "cuspreport: brak opcji --time, --zone, --lon i --lat (--place MIEJSCOWOŚĆ podaje --zone, "
       "--lon i --lat)\n"},
      {{"--date", "1990-05-15", "--time", "14:30", "--zone", "1", "--summer", "tak", "--lon", "0"},
       "cuspreport: brak opcji --lat (--place MIEJSCOWOŚĆ podaje --zone, --lon i --lat)\n"},
      {{"--time", "14:30", "--place", "Kraków"}, "cuspreport: brak opcji --date\n"},
      // A zone given in hours needs to be told whether summer time was kept.
      {{"--date", "1990-05-15", "--time", "14:30", "--zone", "1", "--lon", "0", "--lat", "0"},
       "cuspreport: brak opcji --summer (przy strefie podanej liczbą godzin trzeba podać, czy "
       "obowiązywał czas letni: --summer tak lub --summer nie)\n"},
      {{"--zone", "+05:30", "--lon", "0"},
       "cuspreport: brak opcji --date, --time, --summer i --lat (--place MIEJSCOWOŚĆ podaje "
       "--zone, --lon i --lat; przy strefie podanej liczbą godzin trzeba podać, czy obowiązywał "
       "czas letni: --summer tak lub --summer nie)\n"},
      {{"--lon"}, "opcja --lon wymaga wartości"},
      {{"--lon", "1", "--lon", "2"}, "opcja --lon może być podana tylko raz"},
      {{"--longitude", "1"}, "nieznany argument \"--longitude\""},
      {{"--date", "1990-05-15", "extra"}, "nieznany argument \"extra\""},
      {{"--batch", "births.csv"}, "opcja --batch wymaga --format json lub --format csv"},
  };
  for (const auto& [args, message] : cases) {
    SCOPED_TRACE(args[0]);
    TempDir dir;
    const RunResult result = run_program(kCuspreport, args, in_dir(dir.path()));
    EXPECT_TRUE(result.exited(2)) << result.status;
    EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
    // Each refusal also points to the help, whatever the mistake was.
    EXPECT_NE(result.err.find("cuspreport --help"), std::string::npos) << result.err;
    EXPECT_TRUE(dir.entries().empty());
  }
}

// Standard output is the product: a full device or a closed pipe is an
// error with a message and status 1.
TEST(CuspreportOptions, StandardOutputThatCannotBeWritten) {
  const std::vector<std::string> chart = {"--date", "1990-05-15", "--time",   "14:30",
                                          "--zone", "1",          "--summer", "no",
                                          "--lon",  "21E00",      "--lat",    "52N13.75"};
  // Help and version are included because their text goes to standard output too and can be lost
  // in the same way.
  std::vector<std::vector<std::string>> runs = {{"--help"}, {"--version"}};
  for (const char* format : {"json", "csv", "text", "svg"}) {
    std::vector<std::string> args = chart;
    args.insert(args.end(), {"--format", format, "-o", "-"});
    runs.push_back(args);
  }
  // Here the report goes to a file and the summary to standard output, so a failed summary alone
  // must give status 1.
  std::vector<std::string> summary = chart;
  summary.insert(summary.end(), {"-o", "report.txt"});
  runs.push_back(summary);
  for (const std::vector<std::string>& args : runs) {
    SCOPED_TRACE(args.back());
    TempDir dir;
    const RunResult full = run_program(kCuspreport, args, in_dir(dir.path()).before([] {
      // /dev/full can be opened, but writes to it fail with ENOSPC, whose text is the "No space
      // left on device" expected below. dup2 puts it in the place of standard output.
      const int fd = open("/dev/full", O_WRONLY);
      dup2(fd, STDOUT_FILENO);
    }));
    EXPECT_TRUE(full.exited(1)) << full.status;
    EXPECT_NE(
        full.err.find("cuspreport: błąd zapisu na standardowe wyjście: No space left on device"),
        std::string::npos)
        << full.err;
    // A pipe whose reader is gone before the program starts.
    const RunResult closed = run_program(kCuspreport, args, in_dir(dir.path()).before([] {
      int ends[2];
      // _exit leaves at once with a status no test here expects, so a failed setup cannot pass for
      // the program's own error.
      if (pipe(ends) != 0) _exit(99);
      // The read end has to be closed before the program starts. While any reader is open, writes
      // to the pipe can succeed and there is no error to report.
      close(ends[0]);
      dup2(ends[1], STDOUT_FILENO);
    }));
    // Writing to such a pipe raises SIGPIPE, which by default kills the process. Leaving with
    // status 1 and a message means the program gets the write error instead.
    EXPECT_TRUE(closed.exited(1)) << closed.status;
    EXPECT_NE(closed.err.find("Broken pipe"), std::string::npos) << closed.err;
  }
}

// Without --format the extension of -o names the format (any case); with
// it, a file named for another format is refused: status 2, nothing written.
TEST(CuspreportOptions, FormatFollowsTheOutputsExtension) {
  const std::vector<std::string> chart = {"--date", "1990-05-15", "--time",   "14:30",
                                          "--zone", "1",          "--summer", "tak",
                                          "--lon",  "21E00",      "--lat",    "52N13.75"};
  // An extension that names no format falls back to text, as with "chart" and "karta.2024", and
  // does not clash with an explicit --format, as with chart.out. A refusal needs an extension that
  // stands for a different format than the one asked for.
  const struct {
    std::vector<std::string> args;
    const char* file;
    const char* begins;  // the file's first bytes; nullptr: refused
  } cases[] = {
      {{}, "chart.json", "{\"name\":null,"},
      {{}, "CHART.JSON", "{\"name\":null,"},
      {{}, "chart.csv", "name,date,time,"},
      {{}, "chart.svg", "<?xml"},
      {{}, "chart.png", "\x89PNG"},
      {{}, "chart.pdf", "%PDF"},
      {{}, "chart.txt", "\r\nSystem podzialu"},
      {{}, "chart", "\r\nSystem podzialu"},
      {{}, "karta.2024", "\r\nSystem podzialu"},
      {{"--format", "csv"}, "chart.csv", "name,date,time,"},
      {{"--format", "json"}, "chart.out", "{\"name\":null,"},
      {{"--format", "json"}, "chart.csv", nullptr},
      {{"--format", "text"}, "chart.svg", nullptr},
      {{"--format", "svg"}, "chart.png", nullptr},
  };
  for (const auto& c : cases) {
    // args is either empty or --format and its value, so args[1] is the format to show in the
    // trace.
    SCOPED_TRACE(c.file + (c.args.empty() ? "" : " " + c.args[1]));
#ifdef HOUSES_SANITIZE
    // The renderers' font library (fontconfig) leaks by LeakSanitizer's
    // count: under the sanitizers only the choice of png and pdf is tried.
    const std::string_view file = c.file;
    // The test for nullptr keeps the refused chart.png case running under the sanitizers as well.
    if (c.begins != nullptr && (file.ends_with(".png") || file.ends_with(".pdf"))) continue;
#endif
    TempDir dir;
    const RunResult result = run_program(
        kCuspreport, with(with(chart, c.args), {"-o", c.file, "-q"}), in_dir(dir.path()));
    if (c.begins == nullptr) {
      EXPECT_TRUE(result.exited(2)) << result.status;
      EXPECT_NE(result.err.find("nie zgadza się z rozszerzeniem pliku \"" + std::string(c.file)),
                std::string::npos)
          << result.err;
      EXPECT_TRUE(dir.entries().empty());
      // Goes on before the checks for success, where a null begins would reach starts_with.
      continue;
    }
    ASSERT_TRUE(result.exited(0)) << result.err;
    EXPECT_TRUE(read_file(dir.file(c.file)).starts_with(c.begins));
  }
}

// --name names the one chart in the summary, JSON, CSV and the wheel's
// title; a batch's names come from its column.
TEST(CuspreportOptions, NameOfTheChart) {
  // The name holds a comma, quotes and Polish letters, so each format has to apply its own
  // escaping: \" in JSON, doubled quotes inside a quoted field in CSV, &quot; in SVG. The text
  // summary prints it as it is.
  const std::vector<std::string> chart = {
      "--date", "1990-05-15", "--time", "14:30", "--zone",   "1",      "--summer",
      "tak",    "--lon",      "21E00",  "--lat", "52N13.75", "--name", "Zofia Łęcka, \"Zosia\""};
  TempDir dir;
  // This run writes its report to a file and needs the directory; the ones below print to standard
  // output and do without.
  const RunResult text = run_program(kCuspreport, chart, in_dir(dir.path()));
  ASSERT_TRUE(text.exited(0)) << text.err;
  EXPECT_TRUE(text.out.starts_with("Karta: Zofia Łęcka, \"Zosia\"\nWierzchołki domów:\n"))
      << text.out;
  const RunResult json = run_program(kCuspreport, with(chart, {"--format", "json"}), {});
  ASSERT_TRUE(json.exited(0)) << json.err;
  EXPECT_TRUE(json.out.starts_with("{\"name\":\"Zofia Łęcka, \\\"Zosia\\\"\",")) << json.out;
  const RunResult csv = run_program(kCuspreport, with(chart, {"--format", "csv"}), {});
  ASSERT_TRUE(csv.exited(0)) << csv.err;
  // The line break in front places the name in the first column of the row after the header.
  EXPECT_NE(csv.out.find("\n\"Zofia Łęcka, \"\"Zosia\"\"\",1990-05-15,"), std::string::npos)
      << csv.out;
  const RunResult svg = run_program(kCuspreport, with(chart, {"--format", "svg"}), {});
  ASSERT_TRUE(svg.exited(0)) << svg.err;
  EXPECT_NE(svg.out.find("Zofia Łęcka, &quot;Zosia&quot;"), std::string::npos);

  const RunResult batch =
      run_program(kCuspreport, {"--batch", "-", "--format", "json", "--name", "x"},
                  RunOptions().with_input(""));
  EXPECT_TRUE(batch.exited(2)) << batch.status;
  // Empty input would be refused with status 2 as well, for its missing header, so the message has
  // to show that --name was the cause.
  EXPECT_NE(batch.err.find("opcja --name jest dla jednej karty"), std::string::npos) << batch.err;
}

}  // namespace
}  // namespace houses::testing

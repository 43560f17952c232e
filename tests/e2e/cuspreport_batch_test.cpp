// cuspreport --batch: rows in input order as JSON Lines or CSV, a bad row
// in the middle reported with its line and skipped, the header checked
// before anything is written, the options standing in for missing columns.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "chart/chart.h"
#include "cuspreport/birth_fields.h"
#include "run_program.h"

namespace houses::testing {
namespace {

// Runs the program under test on small CSV inputs, given as a file in a temporary directory or on
// standard input, then checks the exit status, both output streams and the files left behind. The
// expected status separates three outcomes: 0 when no row was skipped, 1 when a bad row was
// skipped and the rest written, 2 when the run was refused before any output. Expected numbers
// come from the library through chart_of or from arithmetic in the test. Output is split with
// lines_of, so an index counts the rows that survived, not the rows of the input.
const std::string kCuspreport = CUSPREPORT_PATH;

const std::string kBirths =
    "name,date,time,calendar,zone,summer,lon,lat\n"
    "Warszawa,1990-05-15,14:30,,1,yes,21E00,52N13.75\n"
    "\"Buenos Aires, \"\"BA\"\"\",1985-07-09,08:00,auto,-3,no,58W23,34S36\n"
    "Zła szerokość,1990-05-15,14:30,,1,no,21E00,95\n"
    "\"Kraków\r\n1500\",1500-03-01,12:00:30.5,,+1:24,nie,19°56'E,50:03N\n"
    "Tromsø,1965-03-07,09:05:30.25,gregorian,1,no,18E57,69N39\n";

// The line breaks are dropped and a final one adds no empty element: for "a\nb\n" the cuts are at
// 1 and 3, start ends at 4, the size of the text, and the result is {"a", "b"}. Empty text gives
// an empty vector.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The chart the library computes for a row given as column values.
Chart chart_of(const std::vector<std::pair<cuspreport::Field, std::string>>& values) {
  cuspreport::BirthFields fields;
  for (const auto& [field, text] : values) fields[field] = text;
  // std::get throws if the fields were refused and the variant holds something other than a
  // BirthRecord, so a mistyped expectation fails the test instead of giving a chart.
  return compute_chart(std::get<BirthRecord>(cuspreport::birth_record_from(fields)));
}

TEST(CuspreportBatch, BadRowInTheMiddleIsSkippedTheOthersWrittenInOrder) {
  TempDir dir;
  write_file(dir.file("births.csv"), kBirths);
  const RunResult json =
      run_program(kCuspreport, {"--batch", "births.csv", "--format", "json"}, in_dir(dir.path()));
  // Status 1 goes together with usable output: one skipped row sets it although four charts were
  // written.
  EXPECT_TRUE(json.exited(1)) << json.status;
  // The whole stream is compared, so a second message, or one about a good row, fails too.
  EXPECT_EQ(json.err,
            "cuspreport: births.csv, wiersz 4, kolumna lat: nieprawidłowa wartość \"95\"; "
            "dozwolone: stopnie, minuty i litera N lub S (52N13.75, 34S36, 52:13.75N, "
            "52°13.75'N) albo stopnie ze znakiem (52.2, -34.6), od -90 do 90 stopni bez granic; "
            "wiersz pominięty\n");
  const std::vector<std::string> lines = lines_of(json.out);
  // ASSERT, because lines[2] is read below and must exist.
  ASSERT_EQ(lines.size(), 4u);
  std::vector<std::string> names;
  // JSON escapes the CR LF inside the Kraków name, which is why that record still takes one line
  // of output.
  for (const std::string& line : lines) names.push_back(nlohmann::json::parse(line)["name"]);
  EXPECT_EQ(names, (std::vector<std::string>{"Warszawa", "Buenos Aires, \"BA\"", "Kraków\r\n1500",
                                             "Tromsø"}));

  using cuspreport::Field;
  // The fourth input row is at index 2, since the bad third row leaves no line behind.
  const auto krakow = nlohmann::json::parse(lines[2]);
  // No calendar is given here, just as the row's calendar cell is empty; the date lies before the
  // 1582 reform and is reported as Julian.
  const Chart expected = chart_of({{Field::kDate, "1500-03-01"},
                                   {Field::kTime, "12:00:30.5"},
                                   {Field::kZone, "+1:24"},
                                   {Field::kSummer, "nie"},
                                   {Field::kLon, "19°56'E"},
                                   {Field::kLat, "50:03N"}});
  EXPECT_EQ(krakow["calendar"], "julian");
  EXPECT_EQ(krakow["time"], "12:00:30.5");
  // +1:24 is 1 + 24/60 = 1.4 hours. This comparison and those below are exact, so the printed
  // digits must read back to the same double.
  EXPECT_EQ(krakow["utc_offset_hours"].get<double>(), 1.4);
  EXPECT_EQ(krakow["julian_day"].get<double>(), expected.julian_day);
  // 144 values: twelve dwady in each of twelve houses.
  for (int i = 0; i < 144; ++i) EXPECT_EQ(krakow["dwady"][i].get<double>(), expected.domy[i]);

  const RunResult csv = run_program(kCuspreport, {"--batch", "-", "--format", "csv", "--dwady"},
                                    in_dir(dir.path()).with_input(kBirths));
  EXPECT_TRUE(csv.exited(1)) << csv.status;
  // Input from "-" has no file name, so messages call it standard input, with the same line and
  // column as for the file.
  EXPECT_NE(csv.err.find("standardowe wejście, wiersz 4, kolumna lat"), std::string::npos);
  // The header, four rows; the quoted name keeps its line break.
  EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), 5 + 1);
  EXPECT_EQ(csv.out.substr(0, 5), "name,");
  // The leading line break ties the match to the start of a record. The row comes back normalised:
  // 08:00 gains seconds, auto becomes gregorian and no becomes false, while the quotes in the name
  // are doubled again.
  EXPECT_NE(csv.out.find("\n\"Buenos Aires, \"\"BA\"\"\",1985-07-09,08:00:00,gregorian,-3,false,"),
            std::string::npos);
  // The empty calendar cell comes back as julian and the zone +1:24 as 1.4.
  EXPECT_NE(csv.out.find("\n\"Kraków\r\n1500\",1500-03-01,12:00:30.5,julian,1.4,false,"),
            std::string::npos);
  // Both runs wrote to standard output, so the input file is still alone in the directory.
  EXPECT_TRUE(dir.entries() == std::vector<std::string>{"births.csv"});
}

TEST(CuspreportBatch, OutputFileAndSummary) {
  TempDir dir;
  write_file(dir.file("births.csv"), kBirths);
  const RunResult result =
      run_program(kCuspreport, {"--batch", "births.csv", "--format", "csv", "-o", "charts.csv"},
                  in_dir(dir.path()));
  EXPECT_TRUE(result.exited(1)) << result.status;
  // With -o the charts go to the file and standard output carries just this count. The Polish
  // nouns agree with their numbers: "4 karty", "1 błędny wiersz".
  EXPECT_EQ(result.out, "Zapisano 4 karty w pliku \"charts.csv\"; pominięto 1 błędny wiersz.\n");
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"births.csv", "charts.csv"}));
  const std::string charts = read_file(dir.file("charts.csv"));
  EXPECT_EQ(charts.find("dwada_"), std::string::npos) << "no dwady without --dwady";

  // All rows good: status 0; -q keeps the screen quiet.
  write_file(dir.file("good.csv"), "date,time,zone,summer,lon,lat\n2000-01-01,12:00,0,nie,0,0\n");
  const RunResult good = run_program(
      kCuspreport, {"--batch", "good.csv", "--format", "json", "-o", "good.jsonl", "-q"},
      in_dir(dir.path()));
  EXPECT_TRUE(good.exited(0)) << good.err;
  EXPECT_EQ(good.out, "");
  EXPECT_EQ(good.err, "");
  // One row gives one JSON document, so the file can be parsed whole. Its header has no name
  // column, hence the null.
  EXPECT_TRUE(nlohmann::json::parse(read_file(dir.file("good.jsonl")))["name"].is_null());
}

TEST(CuspreportBatch, OptionsStandInForMissingColumnsAndEmptyCells) {
  TempDir dir;
  // The columns zone, summer and lat are missing altogether, while time is there but empty for B.
  // The options below cover both kinds of gap.
  const std::string births = "name,date,time,lon\nA,1990-05-15,14:30,21E00\nB,1990-05-15,,58W23\n";
  const RunResult result = run_program(kCuspreport,
                                       {"--batch", "-", "--format", "json", "--zone", "1",
                                        "--summer", "yes", "--lat", "52N13.75", "--time", "12:00"},
                                       in_dir(dir.path()).with_input(births));
  ASSERT_TRUE(result.exited(0)) << result.err;
  const std::vector<std::string> lines = lines_of(result.out);
  ASSERT_EQ(lines.size(), 2u);
  const auto a = nlohmann::json::parse(lines[0]);
  const auto b = nlohmann::json::parse(lines[1]);
  // A's own time wins over --time 12:00; an option fills a gap and does not override a cell.
  EXPECT_EQ(a["time"], "14:30:00");
  EXPECT_EQ(b["time"], "12:00:00") << "an empty cell takes the option";
  EXPECT_EQ(a["summer_time"], true);
  EXPECT_EQ(b["latitude"].get<double>(), 52 + 13.75 / 60);
  // 58W23 is -(58 + 23/60), about -58.383: the west sign covers the minutes as well as the
  // degrees.
  EXPECT_EQ(b["longitude"].get<double>(), -58 - 23.0 / 60);
}

TEST(CuspreportBatch, HeaderAndOptionErrorsWriteNothing) {
  // Each pair is the whole content of the input file and the start of the expected message. The
  // fourth has a data row under a header without zone: the lack is reported once for the file,
  // with status 2, not as a skipped row with status 1.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "births.csv: brak wiersza nagłówka z nazwami kolumn"},
      {"date,time,zone,lon,lat,city\n",
       "births.csv, wiersz 1: nieznana kolumna \"city\"; "
       "dozwolone: name, date, time, calendar, zone, summer, "
       "lon, lat, place"},
      {"date,time,zone,lon,lat,date\n", "births.csv, wiersz 1: kolumna \"date\" powtórzona"},
      {"date,time,lon,lat\n1990-05-15,14:30,0,0\n", "births.csv: brak kolumny zone i opcji --zone"},
      {"\"date,time\n", "births.csv, wiersz 1, kolumna 1: cudzysłów otwarty"},
  };
  for (const auto& [header, message] : cases) {
    SCOPED_TRACE(header);
    TempDir dir;
    write_file(dir.file("births.csv"), header);
    const RunResult result =
        run_program(kCuspreport, {"--batch", "births.csv", "--format", "csv", "-o", "charts.csv"},
                    in_dir(dir.path()));
    EXPECT_TRUE(result.exited(2)) << result.status;
    // rfind with position 0 can match only at the very start, so this is a starts-with check that
    // leaves the rest of the message free.
    EXPECT_EQ(result.err.rfind("cuspreport: " + message, 0), 0u) << result.err;
    EXPECT_EQ(result.out, "");
    // A refused header must leave no charts.csv, not even an empty one.
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"births.csv"});
  }
  TempDir dir;
  const RunResult missing =
      run_program(kCuspreport, {"--batch", "missing.csv", "--format", "json"}, in_dir(dir.path()));
  EXPECT_TRUE(missing.exited(2));
  // The match stops inside the system's own text for a file that does not exist.
  EXPECT_NE(missing.err.find("opcja --batch: nie można otworzyć pliku \"missing.csv\": No such"),
            std::string::npos)
      << missing.err;
  // Without --format a batch is refused, and the message names the two formats that would do.
  const RunResult text = run_program(kCuspreport, {"--batch", "-"}, in_dir(dir.path()));
  EXPECT_TRUE(text.exited(2));
  EXPECT_NE(text.err.find("--batch wymaga --format json lub --format csv"), std::string::npos);
}

TEST(CuspreportBatch, RowsOfTheWrongLengthAndBrokenQuotes) {
  TempDir dir;
  const std::string births =
      "date,time,zone,lon,lat\n"
      "1990-05-15,14:30,1,21E00\n"
      "1990-05-15,14:30,1,21E00,52N13.75,extra\n"
      "1990-05-15,14:30,1,21E00,52\"N\n"
      "1990-05-15,14:30,1,21E00,52N13.75\n";
  // --summer no stands in for the missing column; without it the good row, whose zone is in hours,
  // would be skipped as well.
  const RunResult result =
      run_program(kCuspreport, {"--batch", "-", "--format", "json", "--summer", "no"},
                  in_dir(dir.path()).with_input(births));
  EXPECT_TRUE(result.exited(1));
  // The noun changes with the number, 4 pola but 6 pól, and both forms are pinned here.
  EXPECT_EQ(result.err,
            "cuspreport: standardowe wejście, wiersz 2: 4 pola, a nagłówek ma 5; wiersz pominięty\n"
            "cuspreport: standardowe wejście, wiersz 3: 6 pól, a nagłówek ma 5; wiersz pominięty\n"
            "cuspreport: standardowe wejście, wiersz 4, kolumna lat: cudzysłów w polu bez "
            "cudzysłowu; wiersz pominięty\n");
  EXPECT_EQ(lines_of(result.out).size(), 1u);
}

// A row whose zone is given in hours needs its summer column or --summer;
// a zone name knows its summer time. Polish dates, yes and no, and decimal
// commas in quoted fields are read as the options read them.
TEST(CuspreportBatch, ZoneInHoursNeedsSummerTime) {
  // The two rows are the same birth and differ only in name and in how the zone is written. The
  // latitude is quoted because its decimal comma is also the separator.
  const std::string births =
      "name,date,time,zone,lon,lat\n"
      "hours,15.05.1990,14:30,1,21E00,\"52,2292\"\n"
      "name,15.05.1990,14:30,Europe/Warsaw,21E00,\"52,2292\"\n";
  const RunResult without = run_program(kCuspreport, {"--batch", "-", "--format", "json"},
                                        RunOptions().with_input(births));
  EXPECT_TRUE(without.exited(1)) << without.status;
  EXPECT_EQ(without.err,
            "cuspreport: standardowe wejście, wiersz 2, kolumna summer: brak wartości; przy "
            "strefie podanej liczbą godzin trzeba podać, czy obowiązywał czas letni (kolumna "
            "summer lub opcja --summer); wiersz pominięty\n");
  ASSERT_EQ(lines_of(without.out).size(), 1u);
  // The surviving row is the one with Europe/Warsaw, where summer time was in force on 15 May
  // 1990.
  EXPECT_EQ(nlohmann::json::parse(without.out)["summer_time"], true);

  const RunResult with_default =
      run_program(kCuspreport, {"--batch", "-", "--format", "json", "--summer", "tak"},
                  RunOptions().with_input(births));
  ASSERT_TRUE(with_default.exited(0)) << with_default.err;
  const std::vector<std::string> lines = lines_of(with_default.out);
  ASSERT_EQ(lines.size(), 2u);
  for (const std::string& line : lines) {
    const auto chart = nlohmann::json::parse(line);
    EXPECT_EQ(chart["date"], "1990-05-15");
    EXPECT_EQ(chart["summer_time"], true);
    // The expected value is the float nearest to 52.2292 widened to double. It differs from the
    // double 52.2292, so the plain literal would fail this exact comparison.
    EXPECT_EQ(chart["latitude"].get<double>(), static_cast<double>(52.2292f));
  }
}

// A place column: each row looked up in the atlas, its clock the place's
// (the old Polish clocks included); a place that is ambiguous or unknown is
// a bad row with the reason. --place stands in for empty place cells, and
// a row's own lon or lat beats its place's.
TEST(CuspreportBatch, PlaceColumn) {
  const std::string births =
      "name,date,time,place,lon\n"
      "Lwów,1930-06-01,12:00,Lwów,\n"
      "Kraków,1900-06-01,12:00,Kraków,\n"
      "Osiek,1990-05-15,12:00,Osiek,\n"
      "Nigdzie,1990-05-15,12:00,Xyzzyqq,\n"
      "Domyślna,1990-05-15,12:00,,\n"
      "Własna długość,1990-05-15,12:00,Kraków,20E00\n";
  TempDir dir;
  const RunResult result =
      run_program(kCuspreport, {"--batch", "-", "--format", "json", "--place", "Warszawa"},
                  in_dir(dir.path()).with_input(births));
  EXPECT_TRUE(result.exited(1)) << result.err;
  EXPECT_EQ(result.err,
            "cuspreport: standardowe wejście, wiersz 4, kolumna place: „Osiek” pasuje do kilku "
            "miejscowości (11); wiersz pominięty\n"
            "cuspreport: standardowe wejście, wiersz 5, kolumna place: w atlasie nie ma "
            "miejscowości „Xyzzyqq”; wiersz pominięty\n");
  const std::vector<std::string> lines = lines_of(result.out);
  ASSERT_EQ(lines.size(), 4u);
  const auto lwow = nlohmann::json::parse(lines[0]);
  EXPECT_EQ(lwow["utc_offset_hours"], 1.0);
  // The zone is the one whose clock applied in 1930, not that of the country the city lies in
  // today.
  EXPECT_EQ(lwow["zone"], "Europe/Warsaw");
  EXPECT_EQ(lwow["place"]["geonames_id"], 702550);
  EXPECT_EQ(lwow["notes"].size(), 1u);
  const auto krakow = nlohmann::json::parse(lines[1]);
  // The same city can get another zone for another date: in 1900 Kraków kept Austrian time.
  EXPECT_EQ(krakow["zone"], "Europe/Vienna");
  EXPECT_EQ(krakow["utc_offset_hours"], 1.0);
  const auto by_default = nlohmann::json::parse(lines[2]);
  EXPECT_EQ(by_default["place"]["geonames_id"], 756135);
  // No summer time was given, so it has to follow from the place's zone and the date.
  EXPECT_EQ(by_default["summer_time"], true);
  const auto own = nlohmann::json::parse(lines[3]);
  EXPECT_EQ(own["longitude"], 20.0);
  // The row's 20E00 replaces the longitude alone; the place is still Kraków.
  EXPECT_EQ(own["place"]["geonames_id"], 3094802);
}

// Spreadsheets in Polish save semicolons between fields and decimal commas;
// the same births as a comma file give the same charts.
TEST(CuspreportBatch, SemicolonFileWithDecimalCommas) {
  // Here an unquoted comma is a decimal mark, in seconds, zone and coordinates alike, and quoted
  // fields are still accepted. The second file says the same with points and with yes and no for
  // tak and nie.
  const std::string semicolons =
      "date;time;zone;summer;lon;lat\n"
      "1990-05-15;14:30:15,5;1,5;tak;21,25;52,2\n"
      "\"1990-05-16\";12:00;-3;nie;-58,3833;\"-34,6\"\n";
  const std::string commas =
      "date,time,zone,summer,lon,lat\n"
      "1990-05-15,14:30:15.5,1.5,yes,21.25,52.2\n"
      "1990-05-16,12:00,-3,no,-58.3833,-34.6\n";
  TempDir dir;
  const RunResult a = run_program(kCuspreport, {"--batch", "-", "--format", "csv"},
                                  in_dir(dir.path()).with_input(semicolons));
  const RunResult b = run_program(kCuspreport, {"--batch", "-", "--format", "csv"},
                                  in_dir(dir.path()).with_input(commas));
  ASSERT_TRUE(a.exited(0)) << a.err;
  ASSERT_TRUE(b.exited(0)) << b.err;
  EXPECT_EQ(lines_of(a.out).size(), 3u);
  // Comparing the full text covers the numbers and the normalised date, time and summer columns
  // together.
  EXPECT_EQ(a.out, b.out);
}

// Options that a batch cannot use are named, not dropped.
TEST(CuspreportBatch, OptionsThatCannotApplyAreNamed) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--batch", "-", "--format", "json", "--find-place", "Kraków"}, "--find-place i --batch"},
      {{"--batch", "-", "--format", "json", "--dwady"}, "opcja --dwady dotyczy tylko --format csv"},
  };
  for (const auto& [args, message] : cases) {
    TempDir dir;
    const RunResult result =
        run_program(kCuspreport, args, in_dir(dir.path()).with_input("date,time\n"));
    EXPECT_TRUE(result.exited(2)) << message;
    // The input header lacks required columns and would earn status 2 by itself. The message is
    // what proves that the options were the reason.
    EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
  }
}

}  // namespace
}  // namespace houses::testing

// cuspreport with zone names and places: the offset and summer time from the
// tz database, places from the atlas (listed, narrowed, refused when
// ambiguous), the keys and lines they add, and a missing atlas.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "chart_arguments.h"
#include "run_program.h"

namespace houses::testing {
namespace {

// Runs the cuspreport program as a child process and checks its exit status, its two output
// streams and the files it leaves when a birth is given by place name or time zone name. Tests of
// the chart's values go through chart_json, which asks for JSON on standard output; tests of the
// text report run in a temporary directory and read back dwady.txt. Larger groups of inputs are
// tables of cases walked by a loop. The tests share nothing but constants, so they can run in any
// order, but the expected numbers rest on the atlas and the tz database that the program reads.
const std::string kCuspreport = CUSPREPORT_PATH;

// The chart as JSON; an empty object (every key null) if the run failed.
nlohmann::json chart_json(const std::vector<std::string>& args, const RunOptions& options = {}) {
  // With "-o -" the chart goes to standard output, so result.out holds the JSON document and
  // nothing has to be read back from a file.
  const RunResult result =
      run_program(kCuspreport, with(args, {"--format", "json", "-o", "-"}), options);
  // EXPECT and not ASSERT: the fatal gtest macros return without a value, so they do not compile
  // in a function that returns one.
  EXPECT_TRUE(result.exited(0)) << result.err;
  // Reading a missing key of a non-const json object inserts null, also for nested keys such as
  // ["place"]["name"], so after a failed run the callers' comparisons fail one by one instead of
  // reading something undefined.
  if (!result.exited(0)) return nlohmann::json::object();
  return nlohmann::json::parse(result.out);
}

// A moment inside Polish summer time: 13:45 at +2 is 11:45 UT. It holds no zone and no
// coordinates, so each test has to add them.
const std::vector<std::string> kMay1990 = {"--date", "1990-05-17", "--time", "13:45"};

// Checks the place twice: against fixed values, then against a second chart made from typed
// numbers, so that a wrong offset or coordinate shows up in the computed results as well.
TEST(CuspreportPlaces, WarsawIsTwoHoursWithSummerTime) {
  nlohmann::json json = chart_json(with(kMay1990, {"--place", "Warszawa"}));
  // The dialog's terms: zone 1 and one summer hour, +2 in all.
  EXPECT_EQ(json["utc_offset_hours"], 1.0);
  EXPECT_EQ(json["summer_time"], true);
  EXPECT_EQ(json["zone"], "Europe/Warsaw");
  EXPECT_EQ(json["place"]["name"], "Warszawa");
  EXPECT_EQ(json["place"]["region"], "mazowieckie");
  EXPECT_EQ(json["place"]["country"], "Polska");
  EXPECT_EQ(json["place"]["geonames_id"], 756135);

  // The same chart as the zone and the coordinates given by hand.
  nlohmann::json by_hand = chart_json(
      with(kMay1990, {"--zone", "1", "--summer", "yes", "--lon", "21.01178", "--lat", "52.22977"}));
  // A number for the zone and typed coordinates leave no name to report, so both keys are present
  // as null.
  EXPECT_EQ(by_hand["zone"], nullptr);
  EXPECT_EQ(by_hand["place"], nullptr);
  // The keys that must not depend on how the birth was given. The zone and place keys are left out
  // because they differ by design. The comparison is exact, so the typed degrees have to read as
  // the very values the atlas gives.
  for (const char* key : {"julian_day", "greenwich_sidereal_time_less_ut_hours",
                          "local_sidereal_time_hours", "longitude", "latitude", "cusps"}) {
    EXPECT_EQ(json[key], by_hand[key]) << key;
  }
}

// The place is typed in lower case and without the Polish accent, and must still be found; the
// report then writes it without accents.
TEST(CuspreportPlaces, ReportNamesTheZoneAndThePlace) {
  TempDir dir;
  const RunResult result =
      run_program(kCuspreport, with(kMay1990, {"--place", "krakow", "-q"}), in_dir(dir.path()));
  ASSERT_TRUE(result.exited(0)) << result.err;
  // The report has a fixed name in the working directory, which is why the program is started
  // inside the temporary one.
  const std::string report = read_file(dir.file("dwady.txt"));
  // The leading line break ties the match to the start of a line, and the single string demands
  // that the three lines follow each other in this order with CRLF endings.
  EXPECT_NE(report.find("\r\nStrefa czasowa  : 1\r\nCzas letni      : Tak \r\n"
                        "Nazwa strefy    : Europe/Warsaw, UTC+02:00 (z czasem letnim)\r\n"),
            std::string::npos)
      << report.substr(0, 400);
  EXPECT_NE(report.find("\r\nMiejscowosc     : Krakow, malopolskie, Polska (id 3094802)\r\n"),
            std::string::npos)
      << report.substr(0, 400);
}

// The place's decimal degrees and a local mean time read as the dialog
// writes what it is given; a coordinate typed as well keeps its typed form.
TEST(CuspreportPlaces, ReportLinesOfValuesTheDialogCouldNotHaveHad) {
  // Worked values: Kraków's longitude 19.93658 is 19 degrees and 0.93658 * 60 = 56.2 minutes, and
  // 19.93658 / 15 = 1.32911 hours, that is 1:19:44.8. Warsaw's 21.01178 gives 21:0.7 in the same
  // way. In the last case the typed 21.0118 is printed as typed with zero minutes, while the
  // latitude still comes from the place.
  const struct {
    std::vector<std::string> args;
    const char* lines;
  } cases[] = {
      {{"--place", "Kraków", "--zone", "LMT"},
       "\r\nStrefa czasowa  : +1:19:44.8 (czas sredni miejscowy)\r\nCzas letni      : Nie \r\n"
       "Nazwa strefy    : LMT, UTC+01:19:44.8 (czas sredni miejscowy miejsca urodzenia)\r\n"
       "Dlugosc geogr.  : 19:56.2 E\r\nSzerokosc geogr.: 50:3.7 N\r\n"},
      {{"--place", "Warszawa"},
       "\r\nDlugosc geogr.  : 21:0.7 E\r\nSzerokosc geogr.: 52:13.8 N\r\n"},
      {{"--place", "Warszawa", "--lon", "21.0118"},
       "\r\nDlugosc geogr.  :21.0118:0 E\r\nSzerokosc geogr.: 52:13.8 N\r\n"},
  };
  for (const auto& c : cases) {
    // Every case starts with --place, so args[1] is the name of the place and labels a failure.
    SCOPED_TRACE(c.args[1]);
    // A new directory for each case, so that a report left by the case before cannot satisfy the
    // search.
    TempDir dir;
    const RunResult result =
        run_program(kCuspreport, with(with(kMay1990, c.args), {"-q"}), in_dir(dir.path()));
    ASSERT_TRUE(result.exited(0)) << result.err;
    const std::string report = read_file(dir.file("dwady.txt"));
    EXPECT_NE(report.find(c.lines), std::string::npos) << report.substr(0, 500);
  }
}

// Each typed option replaces just its own part of what the place supplies: longitude, zone and
// summer time are overridden here, while the latitude and the place's identity stay.
TEST(CuspreportPlaces, OptionsOverrideThePlace) {
  nlohmann::json json = chart_json(
      with(kMay1990, {"--place", "Kraków", "--lon", "20E00", "--zone", "3", "--summer", "nie"}));
  EXPECT_EQ(json["longitude"], 20.0);
  // The expected number is 50.06143 rounded to single precision and widened again. The double
  // literal 50.06143 is a slightly different value, and an exact comparison with it would fail.
  EXPECT_EQ(json["latitude"].get<double>(), static_cast<double>(50.06143f));
  EXPECT_EQ(json["utc_offset_hours"], 3.0);
  EXPECT_EQ(json["summer_time"], false);
  EXPECT_EQ(json["zone"], nullptr);
  EXPECT_EQ(json["place"]["geonames_id"], 3094802);
}

// One birth with the clock it must give. The arguments are the complete command line apart from
// the output options, which chart_json adds.
struct ZoneCase {
  const char* what;
  std::vector<std::string> args;
  // The zone without the summer hour: Warsaw in July 1977 was at +2, written here as 1 with
  // summer_time true.
  double utc_offset_hours;
  bool summer_time;
};

TEST(CuspreportPlaces, ZoneNamesGiveTheDatabasesOffset) {
  const std::vector<std::string> warsaw = {"--zone", "Europe/Warsaw", "--lon",
                                           "21E00",  "--lat",         "52N13"};
  // 1.4 hours is 1:24, Warsaw Mean Time. The time 02:30 on 1990-09-30 came twice, so --summer
  // picks which one is meant; without it the birth is refused, as a later test checks. The winter
  // case at 00:10 lies at 23:10 UT on the last day of 1999, so day, month and year all change on
  // the way to UT.
  const ZoneCase cases[] = {
      {"summer 1977", with(warsaw, {"--date", "1977-07-01", "--time", "12:00"}), 1, true},
      {"winter 2000", with(warsaw, {"--date", "2000-01-01", "--time", "00:10"}), 1, false},
      {"Warsaw Mean Time 1890", with(warsaw, {"--date", "1890-06-01", "--time", "12:00"}), 1.4,
       false},
      {"overlap, summer",
       with(warsaw, {"--date", "1990-09-30", "--time", "02:30", "--summer", "yes"}), 1, true},
      {"overlap, winter",
       with(warsaw, {"--date", "1990-09-30", "--time", "02:30", "--summer", "no"}), 1, false},
      {"Buenos Aires",
       {"--zone", "America/Argentina/Buenos_Aires", "--date", "1985-07-09", "--time", "08:00",
        "--lon", "58W23", "--lat", "34S36"},
       -3,
       false},
      // The database marks Irish winter time as daylight saving: summer time
      // is the offset above the year's smallest, zone 0 plus the summer hour.
      {"Dublin, January",
       {"--zone", "Europe/Dublin", "--date", "2020-01-15", "--time", "12:00", "--lon", "6W16",
        "--lat", "53N21"},
       0,
       false},
      {"Dublin, January, no summer time",
       {"--zone", "Europe/Dublin", "--date", "2020-01-15", "--time", "12:00", "--summer", "no",
        "--lon", "6W16", "--lat", "53N21"},
       0,
       false},
      {"Dublin, July",
       {"--zone", "Europe/Dublin", "--date", "2020-07-15", "--time", "12:00", "--lon", "6W16",
        "--lat", "53N21"},
       0,
       true},
      {"Buenos Aires by place",
       {"--place", "Buenos Aires, Argentyna", "--date", "1985-07-09", "--time", "08:00"},
       -3,
       false},
  };
  for (const ZoneCase& c : cases) {
    nlohmann::json json = chart_json(c.args);
    // Exact equality of doubles: a value such as 1.4 must come back from the JSON text as the same
    // double as the literal.
    EXPECT_EQ(json["utc_offset_hours"], c.utc_offset_hours) << c.what;
    EXPECT_EQ(json["summer_time"], c.summer_time) << c.what;
  }
}

// Before standard time every zone kept local mean time: dates of the Julian
// calendar, even those the Gregorian one lacks, get the place's own.
TEST(CuspreportPlaces, JulianDatesGetThePlacesMeanTime) {
  // The year 1500 is a leap year in the Julian calendar but not in the Gregorian, where a century
  // year must divide by 400. The other date is the first day of year 1.
  for (const char* date : {"1500-02-29", "0001-01-01"}) {
    nlohmann::json json = chart_json({"--zone", "Europe/Warsaw", "--date", date, "--time", "12:00",
                                      "--lon", "21E00", "--lat", "52N13", "--calendar", "julian"});
    // Local mean time is the longitude over 15: 21 / 15 = 1.4 hours.
    EXPECT_EQ(json["utc_offset_hours"], 1.4) << date;
    EXPECT_EQ(json["calendar"], "julian") << date;
  }
}

TEST(CuspreportPlaces, LocalMeanTimeOfThePlace) {
  // In 1870 Warsaw's zone had no standard time yet. The longitude is Kraków's, so the expected
  // offset is 19.93658 / 15 = 1.3291 hours and not the 1.4 of the zone's own city.
  const std::vector<std::string> args = {"--zone", "Europe/Warsaw", "--date", "1870-01-01",
                                         "--time", "12:00",         "--lon",  "19.93658",
                                         "--lat",  "50.06143"};
  nlohmann::json json = chart_json(args);
  // Allows a few units in the last place, since the division done here need not round exactly as
  // the program's own result does.
  EXPECT_DOUBLE_EQ(json["utc_offset_hours"].get<double>(), json["longitude"].get<double>() / 15);
  TempDir dir;
  const RunResult result = run_program(kCuspreport, with(args, {"-q"}), in_dir(dir.path()));
  ASSERT_TRUE(result.exited(0)) << result.err;
  // The zone keeps the name the user gave, although the offset was worked out from the birthplace.
  EXPECT_NE(read_file(dir.file("dwady.txt"))
                .find("Nazwa strefy    : Europe/Warsaw, UTC+01:19:44.8 (czas sredni miejscowy "
                      "miejsca urodzenia)"),
            std::string::npos);
}

// The clocks the old Polish places kept, not their modern zones' cities'.
struct OldClockCase {
  const char* place;
  const char* date;
  double utc_offset_hours;  // the dialog's terms: summer time apart
  bool summer_time;
  // The expected value of the "zone" key: the history the program chose by place and date, which
  // can differ from the zone the atlas holds for the place.
  const char* zone;  // whose history was used
};

TEST(CuspreportPlaces, OldPolishPlacesKeepTheirStatesClocks) {
  const OldClockCase cases[] = {
      {"Lwów", "1930-06-01", 1, false, "Europe/Warsaw"},    // Kyiv's history says +2
      {"Grodno", "1930-06-01", 1, false, "Europe/Warsaw"},  // Minsk's says +2
      {"Kraków", "1900-06-01", 1, false, "Europe/Vienna"},  // Warsaw's says +1:24
      {"Poznań", "1900-06-01", 1, false, "Europe/Berlin"},
      {"Katowice", "1900-06-01", 1, false, "Europe/Berlin"},
      {"Wrocław", "1940-05-15", 1, true, "Europe/Berlin"},  // Warsaw's CEST only from 23 June
      {"Warszawa", "1940-05-15", 1, false, "Europe/Warsaw"},
  };
  for (const OldClockCase& c : cases) {
    // No --zone is passed, so the choice of history is left to the program. Wrocław and Warsaw
    // share the date 1940-05-15 and differ in summer time, which shows that the place decides.
    nlohmann::json json = chart_json({"--place", c.place, "--date", c.date, "--time", "12:00"});
    EXPECT_EQ(json["utc_offset_hours"], c.utc_offset_hours) << c.place << " " << c.date;
    EXPECT_EQ(json["summer_time"], c.summer_time) << c.place << " " << c.date;
    EXPECT_EQ(json["zone"], c.zone) << c.place << " " << c.date;
  }
  // The note says which history replaced the atlas' zone; the report file
  // is the same as with the zone given by hand.
  nlohmann::json lwow = chart_json({"--place", "Lwów", "--date", "1930-06-01", "--time", "12:00"});
  // Fatal, because the next line reads element 0.
  ASSERT_EQ(lwow["notes"].size(), 1u);
  EXPECT_NE(lwow["notes"][0].get<std::string>().find("Europe/Warsaw zamiast strefy Europe/Kyiv"),
            std::string::npos);
  // Both runs write a file of the same name, so each needs its own directory.
  TempDir by_place, by_hand;
  ASSERT_TRUE(run_program(kCuspreport,
                          {"--place", "Lwów", "--date", "1930-06-01", "--time", "12:00", "-q"},
                          in_dir(by_place.path()))
                  .exited(0));
  ASSERT_TRUE(run_program(kCuspreport,
                          {"--place", "Lwów", "--zone", "Europe/Warsaw", "--date", "1930-06-01",
                           "--time", "12:00", "-q"},
                          in_dir(by_hand.path()))
                  .exited(0));
  // Byte for byte equality. Both runs name the place, so its line is in both reports, and the swap
  // of histories must leave no trace in the file.
  EXPECT_EQ(read_file(by_place.file("dwady.txt")), read_file(by_hand.file("dwady.txt")));
  // An explicit zone wins, and the chart says the place's clock differed.
  nlohmann::json given = chart_json(
      {"--place", "Lwów", "--zone", "Europe/Kyiv", "--date", "1930-06-01", "--time", "12:00"});
  // Kyiv's history gives +2 for this date where the place's own clock gave +1; the note has to
  // state the latter.
  EXPECT_EQ(given["utc_offset_hours"], 2.0);
  EXPECT_EQ(given["zone"], "Europe/Kyiv");
  ASSERT_EQ(given["notes"].size(), 1u);
  EXPECT_NE(given["notes"][0].get<std::string>().find("to UTC+01:00 (strefa Europe/Warsaw"),
            std::string::npos);
}

TEST(CuspreportPlaces, LocalMeanTimeAsAZone) {
  // One date long before zones and one in the present: LMT does not consult a zone's history, so
  // 21E00 gives 21 / 15 = 1.4 in both, and June 2024 brings no summer hour.
  for (const char* date : {"1700-06-01", "2024-06-01"}) {
    nlohmann::json json = chart_json(
        {"--zone", "LMT", "--lon", "21E00", "--lat", "52N13", "--date", date, "--time", "12:00"});
    EXPECT_EQ(json["utc_offset_hours"], 1.4) << date;
    EXPECT_EQ(json["summer_time"], false) << date;
    EXPECT_EQ(json["zone"], "LMT") << date;
  }
}

// One place of a name ten times as populous as every other is taken, the
// others named on standard error and in the chart's notes; a beginning that
// only one name has is that place, as --find-place lists it.
TEST(CuspreportPlaces, ThePlaceAUserMeans) {
  // Calls run_program directly because the test needs standard error as well as the chart, and
  // chart_json returns the chart alone.
  const RunResult result = run_program(
      kCuspreport, with(kMay1990, {"--place", "Buenos Aires", "--format", "json", "-o", "-"}), {});
  ASSERT_TRUE(result.exited(0)) << result.err;
  nlohmann::json json = nlohmann::json::parse(result.out);
  EXPECT_EQ(json["place"]["geonames_id"], 3435910);
  ASSERT_EQ(json["notes"].size(), 1u);
  const std::string note = json["notes"][0];
  EXPECT_NE(note.find("Buenos Aires, Puntarenas, Kostaryka [id 3624593]"), std::string::npos)
      << note;
  // The message on standard error must contain the chart's note word for word, so the two cannot
  // drift apart.
  EXPECT_NE(result.err.find(note), std::string::npos) << result.err;

  nlohmann::json bielsko = chart_json(with(kMay1990, {"--place", "Bielsko"}));
  EXPECT_EQ(bielsko["place"]["name"], "Bielsko-Biała");
  // Just the number of notes is checked here: one note means that a place was taken and the user
  // was told about the others.
  for (const char* place : {"Sydney", "Frankfurt"}) {
    nlohmann::json chosen = chart_json(with(kMay1990, {"--place", place}));
    EXPECT_EQ(chosen["notes"].size(), 1u) << place;
  }
}

// A birth the program must turn down, with the complete command line in args.
struct RefusedCase {
  const char* what;
  std::vector<std::string> args;
  const char* message;  // a part of standard error
};

TEST(CuspreportPlaces, RefusedWithStatusTwoAndNoFile) {
  const std::vector<std::string> warsaw = {"--zone", "Europe/Warsaw", "--lon",
                                           "21E00",  "--lat",         "52N13"};
  // On 1990-03-25 the clocks jumped from 02:00 to 03:00, so 02:30 never came; on 1990-09-30 it
  // came twice and nothing says which is meant. In May summer time was in force, so "--summer no"
  // contradicts the zone's history. For an ambiguous place the message must help the user choose,
  // hence the search for an id.
  const RefusedCase cases[] = {
      {"spring gap", with(warsaw, {"--date", "1990-03-25", "--time", "02:30"}),
       "nie było godziny 02:30 dnia 1990-03-25: zegary przestawiono z +01:00 na +02:00"},
      {"autumn overlap", with(warsaw, {"--date", "1990-09-30", "--time", "02:30"}),
       "wystąpiła dwa razy"},
      {"summer time denied by the database",
       with(warsaw, {"--date", "1990-05-17", "--time", "13:45", "--summer", "no"}),
       "czas letni obowiązywał"},
      {"unknown zone",
       {"--zone", "Europe/Nowhere", "--date", "1990-05-17", "--time", "13:45", "--lon", "21E00",
        "--lat", "52N13"},
       "nieznana strefa czasowa „Europe/Nowhere”"},
      {"the machine's own clock",
       {"--zone", "localtime", "--date", "1990-05-17", "--time", "13:45", "--lon", "21E00", "--lat",
        "52N13"},
       "„localtime” nie jest strefą bazy stref"},
      {"zone not set",
       {"--zone", "Factory", "--date", "1990-05-17", "--time", "13:45", "--lon", "21E00", "--lat",
        "52N13"},
       "baza stref nie podaje czasu miejscowego"},
      {"ambiguous place", with(kMay1990, {"--place", "Osiek"}),
       "„Osiek” pasuje do kilku miejscowości"},
      {"ambiguous in a country", with(kMay1990, {"--place", "Paris, US"}), "[id 4717560]"},
      {"no such place", with(kMay1990, {"--place", "Xyzzyqq"}),
       "w atlasie nie ma miejscowości „Xyzzyqq”"},
  };
  for (const RefusedCase& c : cases) {
    TempDir dir;
    const RunResult result = run_program(kCuspreport, c.args, in_dir(dir.path()));
    // Status 2 marks input that is refused. Status 1 is used for other failures, such as an atlas
    // that cannot be opened.
    EXPECT_TRUE(result.exited(2)) << c.what << ": " << result.err;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << c.what << ": " << result.err;
    // The arguments name no output file, so a successful run would have written dwady.txt here; an
    // empty directory shows that the refusal came before any output.
    EXPECT_TRUE(dir.entries().empty()) << c.what;
  }
}

TEST(CuspreportPlaces, FindPlaceListsBestFirst) {
  const RunResult krakow = run_program(kCuspreport, {"--find-place", "krakow"}, {});
  ASSERT_TRUE(krakow.exited(0)) << krakow.err;
  // rfind with position 0 tests for a prefix: it yields 0 if the text starts with the string and
  // npos otherwise. So this must be the first line of the list.
  EXPECT_EQ(krakow.out.rfind("Kraków, małopolskie, Polska — 755050 mieszk., szer. 50.06143, dł. "
                             "19.93658, Europe/Warsaw [id 3094802]\n",
                             0),
            0u)
      << krakow.out;
  const RunResult wies = run_program(kCuspreport, {"--find-place", "Nowa Wieś"}, {});
  ASSERT_TRUE(wies.exited(0)) << wies.err;
  EXPECT_EQ(wies.out.rfind("Nowa Wieś, małopolskie", 0), 0u) << wies.out;
  // The line break in front shows that the longer name stands on a later line, after a place whose
  // name matches in full.
  EXPECT_NE(wies.out.find("\nNowa Wieś Wielka, kujawsko-pomorskie"), std::string::npos);
  const RunResult none = run_program(kCuspreport, {"--find-place", "Xyzzyqq"}, {});
  // A search that finds nothing ends with 1, while the same unknown name given to --place ends
  // with 2.
  EXPECT_TRUE(none.exited(1));
  EXPECT_EQ(none.out, "");
  EXPECT_NE(none.err.find("w atlasie nie ma miejscowości „Xyzzyqq”"), std::string::npos);
}

TEST(CuspreportPlaces, WithoutTheAtlasOnlyPlacesFail) {
  TempDir dir;
  // The file is never created, so opening it must fail, and the message has to give this very
  // path.
  const std::string missing = "HOUSES_ATLAS=" + dir.file("none.bin");
  const RunResult place = run_program(kCuspreport, with(kMay1990, {"--place", "Warszawa"}),
                                      RunOptions().with_env(missing));
  EXPECT_TRUE(place.exited(1)) << place.err;
  EXPECT_NE(place.err.find("nie można otworzyć atlasu miejscowości " + dir.file("none.bin")),
            std::string::npos)
      << place.err;
  const RunResult find =
      run_program(kCuspreport, {"--find-place", "krakow"}, RunOptions().with_env(missing));
  EXPECT_TRUE(find.exited(1)) << find.err;

  // A chart that names no place does not need the atlas: whatever is in its
  // place (here a FIFO that no one writes) makes no difference.
  const std::string fifo = dir.file("atlas.fifo");
  // Opening a FIFO for reading blocks until someone opens it for writing. If the program touched
  // the atlas here, it would hang rather than fail quietly.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  RunOptions unopened = RunOptions().with_env("HOUSES_ATLAS=" + fifo);
  // Turns such a hang into a failed test after 20 seconds.
  unopened.timeout_seconds = 20;
  const RunResult chart =
      run_program(kCuspreport,
                  with(kMay1990, {"--zone", "Europe/Warsaw", "--lon", "21E00", "--lat", "52N13",
                                  "--format", "json", "-o", "-"}),
                  unopened);
  EXPECT_TRUE(chart.exited(0)) << chart.err;
  EXPECT_EQ(chart.err, "");
}

// A zone file whose closing rule is a megabyte of nonsense: refused as
// damaged, in a short Polish message naming the zone, status 2, no file.
TEST(CuspreportPlaces, DamagedZoneFileIsRefusedInAShortMessage) {
  TempDir dir;
  // Starts from the system's real zone file, so that everything before the closing rule is genuine
  // and the rule alone is at fault.
  const std::string warsaw = read_file("/usr/share/zoneinfo/Europe/Warsaw");
  // A zone file ends with its rule between two line breaks. Starting the backward search at size -
  // 2 skips the last byte, the closing break, and so finds the one that opens the rule.
  const std::size_t rule = warsaw.rfind('\n', warsaw.size() - 2);
  ASSERT_NE(rule, std::string::npos);
  // mkdir creates one level at a time, so the parent has to come first.
  ASSERT_EQ(mkdir(dir.file("zoneinfo").c_str(), 0755), 0);
  ASSERT_EQ(mkdir(dir.file("zoneinfo/Europe").c_str(), 0755), 0);
  // The cut at rule + 1 keeps the opening line break; a million letters and a closing break then
  // take the place of the rule.
  write_file(dir.file("zoneinfo/Europe/Warsaw"),
             warsaw.substr(0, rule + 1) + std::string(1'000'000, 'X') + "\n");
  const RunResult result = run_program(
      kCuspreport, with(kMay1990, {"--zone", "Europe/Warsaw", "--lon", "21E00", "--lat", "52N13"}),
      in_dir(dir.path()).with_env("HOUSES_ZONEINFO=" + dir.file("zoneinfo")));
  EXPECT_TRUE(result.exited(2)) << result.status;
  EXPECT_NE(result.err.find("plik strefy czasowej „Europe/Warsaw” jest uszkodzony"),
            std::string::npos)
      << result.err.substr(0, 300);
  // The damaged rule must not be copied into the message: a bound of 1000 bytes leaves no room for
  // it.
  EXPECT_LT(result.err.size(), 1000u);
  // The directory holds just what the test itself made, so no report was written.
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"zoneinfo"});
}

}  // namespace
}  // namespace houses::testing

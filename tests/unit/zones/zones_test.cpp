// Offsets from the tz database, each checked against the literal history and,
// where the system has it, against `zdump -v` of the same zone, so that a
// newer tzdata that changes a case shows up as a failing row rather than
// silently. (The Windows build reads its own copy of the same tzdata.)
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "test_platform.h"
#include "text/text.h"
#include "zones/time_zone.h"
#include "zones/zone_messages.h"

namespace houses::zones {
namespace {

using text::format_utc_offset;

// The zone files the programs read: the system's, or the Windows build's copy.
const std::filesystem::path kSystemZones = ZONEINFO_DIR;

constexpr const char* kNoZdump =
    "no zdump on this system (Windows): the offsets are checked against the literal history only";

// Days from 1970-01-01 of a proleptic Gregorian date.
long long days_from_civil(long long y, int m, int d) {
  y -= m <= 2;
  // Division in C++ rounds toward zero, so negative years are first lowered by 399 to get the
  // floor. Year -1 then falls in era -1 with yoe 399, and yoe stays within 0 to 399.
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// Counts the reading as if the clock showed UTC. A caller with a local reading must subtract the
// zone's offset to get the real instant. Fractions of a second are cut off.
long long seconds_of(const CivilTime& t) {
  return days_from_civil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 +
         static_cast<long long>(t.second);
}

// One line of `zdump -v`: from the instant `utc` on, the zone is at `offset`.
struct ZdumpState {
  // Seconds from 1970-01-01 00:00 UTC, negative for earlier instants.
  long long utc;
  long offset;
  // The isdst flag as zdump prints it. It is the database's own notion of daylight saving, which
  // for a zone such as Europe/Dublin differs from the summer_time that offset_at reports.
  bool summer;
  std::string abbreviation;
};

// Every change of `zone` from 1800 to 2100, each as zdump's two lines: the
// last second before it and the first after.
// Nothing where the system has no zdump.
std::optional<std::vector<ZdumpState>> zdump(const std::string& zone) {
  // An empty optional means there is no zdump to ask, and the tests skip on it. An empty vector
  // means that zdump was there but no line of its output could be read.
  const std::optional<std::string> text = testing::zdump_output(zone);
  if (!text) return std::nullopt;
  std::vector<ZdumpState> states;
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::size_t start = 0;
  while (start < text->size()) {
    std::size_t end = text->find('\n', start);
    if (end == std::string::npos) end = text->size();
    const std::string line = text->substr(start, end - start);
    start = end + 1;
    char name[128], weekday[8], month[8], abbreviation[16];
    int day, hour, minute, second, year, summer;
    long offset;
    // The starred fields, which repeat the change in local time, are read past and not counted, so
    // a full line yields exactly 11 conversions. Each width is one less than its buffer, leaving
    // room for the closing zero.
    if (std::sscanf(line.c_str(),
                    "%127s %7s %7s %d %d:%d:%d %d UT = %*s %*s %*d %*d:%*d:%*d %*d %15s isdst=%d "
                    "gmtoff=%ld",
                    name, weekday, month, &day, &hour, &minute, &second, &year, abbreviation,
                    &summer, &offset) != 11) {
      continue;  // the lines for the ends of time ("= NULL")
    }
    // Turns the month's name into an index from 0 to 11. An index of 12 means no name matched, and
    // the line is dropped.
    int m = 0;
    while (m < 12 && std::strcmp(kMonths[m], month) != 0) ++m;
    if (m == 12) continue;
    const CivilTime utc{year, m + 1, day, hour, minute, static_cast<double>(second)};
    states.push_back({seconds_of(utc), offset, summer != 0, abbreviation});
  }
  return states;
}

// The state zdump shows at the instant `utc`.
const ZdumpState& zdump_state_at(const std::vector<ZdumpState>& states, long long utc) {
  // Static, because the function returns a reference and this object must outlive the call.
  static const ZdumpState kNone{0, -1, false, "none"};
  if (states.empty()) return kNone;
  const ZdumpState* found = &states.front();
  for (const ZdumpState& state : states) {
    if (state.utc <= utc) found = &state;
  }
  return *found;
}

// Every state whose offset, subtracted from the clock reading, lands in that
// state: one for an ordinary reading, none in a gap, two in an overlap.
std::vector<ZdumpState> zdump_readings(const std::vector<ZdumpState>& states,
                                       const CivilTime& when) {
  std::vector<ZdumpState> found;
  // Tries each offset the zone ever had: subtract it from the reading, then ask which state held
  // at that instant. For 02:30 on 1990-09-30, 7200 leads to 00:30 UTC, still summer time, and 3600
  // to 01:30 UTC, already winter time, so both are kept. For 02:30 on 1990-03-25, 3600 leads to
  // 01:30 UTC, where 7200 holds, and 7200 to 00:30 UTC, where 3600 holds, so neither is.
  for (const ZdumpState& candidate : states) {
    const ZdumpState& at = zdump_state_at(states, seconds_of(when) - candidate.offset);
    bool seen = false;
    // The same offset returns in many years and leads to the same instant each time, so without
    // this check one reading would be listed over and over.
    for (const ZdumpState& f : found)
      seen = seen || (f.offset == at.offset && f.summer == at.summer);
    // Keeps the state found at the instant, not the candidate that led there. The two can share an
    // offset and differ in abbreviation, as LMT and WMT do in Warsaw at 5040 seconds.
    if (at.offset == candidate.offset && !seen) found.push_back(at);
  }
  return found;
}

// A fatal assertion cannot be used in a function that returns a value, so a failed load is
// recorded as a test failure and UTC is handed back to let the caller run on. The test still
// fails, whatever its later checks say.
TimeZone load(const std::string& name) {
  auto loaded = load_time_zone(name, kSystemZones);
  if (std::holds_alternative<ZoneError>(loaded)) {
    ADD_FAILURE() << name << " did not load";
    return std::get<TimeZone>(load_time_zone("UTC", kSystemZones));
  }
  return std::get<TimeZone>(loaded);
}

// A clock reading in a zone and what offset_at must answer for it. Readings in a gap or an overlap
// do not belong here, since the tests ask without a summer choice and expect a single answer.
struct OffsetCase {
  const char* zone;
  CivilTime when;
  long offset_seconds;
  bool summer;
  const char* abbreviation;
};

// The Warsaw rows cover cases that are easily confused: 1870 and 1890 share 5040 seconds (1 h 24
// min) under different names, and July 1950 had no summer time while June 1945 and July 1977 did.
const OffsetCase kOffsets[] = {
    {"Europe/Warsaw", {1890, 6, 1, 12, 0, 0}, 5040, false, "WMT"},
    {"Europe/Warsaw", {1945, 6, 1, 12, 0, 0}, 7200, true, "CEST"},
    {"Europe/Warsaw", {1950, 7, 1, 12, 0, 0}, 3600, false, "CET"},
    {"Europe/Warsaw", {1977, 7, 1, 12, 0, 0}, 7200, true, "CEST"},
    {"Europe/Warsaw", {1990, 5, 17, 13, 45, 0}, 7200, true, "CEST"},
    {"Europe/Warsaw", {2000, 1, 1, 0, 10, 0}, 3600, false, "CET"},
    {"Europe/Warsaw", {1870, 1, 1, 12, 0, 0}, 5040, false, "LMT"},
    {"America/Argentina/Buenos_Aires", {1985, 7, 9, 8, 0, 0}, -10800, false, "-03"},
};

std::string row_name(const OffsetCase& c) {
  return std::string(c.zone) + " " + std::to_string(c.when.year) + "-" +
         std::to_string(c.when.month) + "-" + std::to_string(c.when.day);
}

TEST(Zones, OffsetsAgreeWithHistory) {
  for (const OffsetCase& c : kOffsets) {
    const std::string row = row_name(c);
    const auto found = offset_at(load(c.zone), c.when);
    // Fatal, because std::get on the wrong alternative would throw. It ends the whole test, so
    // later rows are not tried, while a failed EXPECT lets the loop go on.
    ASSERT_TRUE(std::holds_alternative<ZoneOffset>(found)) << row;
    const ZoneOffset& offset = std::get<ZoneOffset>(found);
    EXPECT_EQ(offset.utc_offset_seconds, c.offset_seconds) << row;
    EXPECT_EQ(offset.summer_time, c.summer) << row;
    EXPECT_EQ(offset.abbreviation, c.abbreviation) << row;
    // The flag must follow the abbreviation and not the number: the row for 1890 has the same 5040
    // seconds as the one for 1870 but is WMT, so false is expected.
    EXPECT_EQ(offset.local_mean_time, std::string(c.abbreviation) == "LMT") << row;
  }
}

TEST(Zones, OffsetsAgreeWithZdump) {
  for (const OffsetCase& c : kOffsets) {
    const std::string row = row_name(c);
    const auto states = zdump(c.zone);
    if (!states) GTEST_SKIP() << kNoZdump;
    const auto found = offset_at(load(c.zone), c.when);
    ASSERT_TRUE(std::holds_alternative<ZoneOffset>(found)) << row;
    const ZoneOffset& offset = std::get<ZoneOffset>(found);
    const std::vector<ZdumpState> readings = zdump_readings(*states, c.when);
    // Guards the indexing below, and also shows that the row's reading is neither skipped nor
    // repeated according to zdump.
    ASSERT_EQ(readings.size(), 1u) << row << ": zdump gives no single reading";
    EXPECT_EQ(offset.utc_offset_seconds, readings[0].offset) << row << " (zdump)";
    EXPECT_EQ(offset.summer_time, readings[0].summer) << row << " (zdump)";
    EXPECT_EQ(offset.abbreviation, readings[0].abbreviation) << row << " (zdump)";
  }
}

// The clocks went from 02:00 straight to 03:00 on this day, at 01:00 UTC, so 02:30 was never
// shown.
const CivilTime kSpringGap{1990, 3, 25, 2, 30, 0};
// The clocks went from 03:00 back to 02:00 on this day, at 01:00 UTC, so 02:30 was shown twice,
// first at +02:00 and then at +01:00.
const CivilTime kAutumnOverlap{1990, 9, 30, 2, 30, 0};

TEST(Zones, SpringGapIsAnErrorWithBothOffsets) {
  // A summer choice is given on purpose: it settles a repeated reading, but it must not turn a
  // skipped one into an offset.
  const auto found = offset_at(load("Europe/Warsaw"), kSpringGap, SummerChoice::kYes);
  ASSERT_TRUE(std::holds_alternative<ZoneError>(found));
  const ZoneError& error = std::get<ZoneError>(found);
  EXPECT_EQ(error.kind, ZoneError::Kind::kSkippedTime);
  EXPECT_EQ(error.offset_before_seconds, 3600);
  EXPECT_EQ(error.offset_after_seconds, 7200);
  EXPECT_EQ(describe_zone_error(error, "Europe/Warsaw", kSpringGap),
            "w strefie Europe/Warsaw nie było godziny 02:30 dnia 1990-03-25: zegary przestawiono "
            "z +01:00 na +02:00");
}

TEST(Zones, AutumnOverlapNeedsTheSummerChoice) {
  const TimeZone warsaw = load("Europe/Warsaw");
  const auto unsaid = offset_at(warsaw, kAutumnOverlap);
  ASSERT_TRUE(std::holds_alternative<ZoneError>(unsaid));
  EXPECT_EQ(std::get<ZoneError>(unsaid).kind, ZoneError::Kind::kRepeatedTime);
  // Before and after follow the order of time, so an autumn change has the larger offset first,
  // the reverse of the spring gap.
  EXPECT_EQ(std::get<ZoneError>(unsaid).offset_before_seconds, 7200);
  EXPECT_EQ(std::get<ZoneError>(unsaid).offset_after_seconds, 3600);

  for (const SummerChoice choice : {SummerChoice::kYes, SummerChoice::kNo}) {
    const auto found = offset_at(warsaw, kAutumnOverlap, choice);
    ASSERT_TRUE(std::holds_alternative<ZoneOffset>(found));
    const ZoneOffset& offset = std::get<ZoneOffset>(found);
    EXPECT_EQ(offset.summer_time, choice == SummerChoice::kYes);
    EXPECT_EQ(offset.utc_offset_seconds, choice == SummerChoice::kYes ? 7200 : 3600);
  }
}

TEST(Zones, ChangesOfTheClockAgreeWithZdump) {
  const auto states = zdump("Europe/Warsaw");
  if (!states) GTEST_SKIP() << kNoZdump;
  ASSERT_FALSE(states->empty()) << "zdump gave nothing";
  const TimeZone warsaw = load("Europe/Warsaw");

  const auto gap = offset_at(warsaw, kSpringGap, SummerChoice::kYes);
  ASSERT_TRUE(std::holds_alternative<ZoneError>(gap));
  EXPECT_TRUE(zdump_readings(*states, kSpringGap).empty()) << "zdump has a reading in the gap";
  const long long clock = seconds_of(kSpringGap);
  // Taking 02:30 at +01:00 gives 01:30 UTC, already half an hour past the change. One more hour
  // back is 00:30 UTC, where the old offset still holds.
  EXPECT_EQ(std::get<ZoneError>(gap).offset_before_seconds,
            zdump_state_at(*states, clock - 3600 - 3600).offset);
  // Taking 02:30 at +02:00 gives 00:30 UTC, half an hour before the change. One hour forward is
  // 01:30 UTC, where the new offset holds.
  EXPECT_EQ(std::get<ZoneError>(gap).offset_after_seconds,
            zdump_state_at(*states, clock - 7200 + 3600).offset);

  const std::vector<ZdumpState> readings = zdump_readings(*states, kAutumnOverlap);
  ASSERT_EQ(readings.size(), 2u) << "zdump does not show the reading twice";
  for (const SummerChoice choice : {SummerChoice::kYes, SummerChoice::kNo}) {
    const auto found = offset_at(warsaw, kAutumnOverlap, choice);
    ASSERT_TRUE(std::holds_alternative<ZoneOffset>(found));
    const ZoneOffset& offset = std::get<ZoneOffset>(found);
    // Pairs the two sides by the summer flag, so the order in which zdump_readings found them does
    // not matter. This works for Warsaw in 1990, where the database's flag and summer_time mean
    // the same.
    const ZdumpState& same = readings[0].summer == offset.summer_time ? readings[0] : readings[1];
    EXPECT_EQ(offset.utc_offset_seconds, same.offset) << "zdump";
  }
}

TEST(Zones, LocalMeanTimeIsThePlacesOwn) {
  // Before 1880 the zone file gives Warsaw's own mean time. The offset for another place is then
  // worked out from its longitude, at 86400 / 360 = 240 seconds a degree, and may hold a fraction
  // of a second.
  const auto found = offset_at(load("Europe/Warsaw"), {1870, 1, 1, 12, 0, 0});
  ASSERT_TRUE(std::holds_alternative<ZoneOffset>(found));
  // Kraków, 19.93658 E: 19.93658 * 240 s = 4784.7792 s, +01:19:44.8.
  const ZoneOffset krakow = with_place_mean_time(std::get<ZoneOffset>(found), 19.93658);
  EXPECT_TRUE(krakow.place_mean_time);
  EXPECT_DOUBLE_EQ(krakow.utc_offset_seconds, 19.93658 * 240);
  EXPECT_EQ(format_utc_offset(krakow.utc_offset_seconds), "+01:19:44.8");
  EXPECT_EQ(describe_zone_offset(krakow, "Europe/Warsaw"),
            "Europe/Warsaw, +01:19:44.8 (czas średni miejscowy miejsca urodzenia)");

  // Warsaw Mean Time of 1880-1915 was a standard clock, not local mean time.
  const auto wmt = offset_at(load("Europe/Warsaw"), {1890, 6, 1, 12, 0, 0});
  ASSERT_TRUE(std::holds_alternative<ZoneOffset>(wmt));
  // The same longitude is passed as above, but this offset is not marked as local mean time, so it
  // must come back unchanged.
  const ZoneOffset kept = with_place_mean_time(std::get<ZoneOffset>(wmt), 19.93658);
  EXPECT_FALSE(kept.place_mean_time);
  EXPECT_EQ(kept.utc_offset_seconds, 5040);
  EXPECT_EQ(describe_zone_offset(kept, "Europe/Warsaw"), "Europe/Warsaw, +01:24 (WMT)");
}

// A name and a folder that must fail to load, with the kind of error expected.
struct BadZoneCase {
  std::string name;
  std::filesystem::path directory;
  ZoneError::Kind kind;
};

TEST(Zones, ZonesThatDoNotLoadAreErrorsNotUtc) {
  // The kinds separate names refused for their form from well-formed names that lead to no zone.
  // The two long names mark the limit: 129 characters is a bad name, while 128 passes the check on
  // form and is then simply not found. The last row has a good name but no folder to look in.
  const BadZoneCase cases[] = {
      {"Europe/Nowhere", kSystemZones, ZoneError::Kind::kUnknownZone},
      {"zone1970.tab", kSystemZones, ZoneError::Kind::kUnknownZone},  // a file, not a zone
      {"Europe", kSystemZones, ZoneError::Kind::kUnknownZone},        // a directory
      {"../../etc/passwd", kSystemZones, ZoneError::Kind::kBadName},
      {"/etc/localtime", kSystemZones, ZoneError::Kind::kBadName},
      {"Europe/Warsaw ", kSystemZones, ZoneError::Kind::kBadName},
      {"", kSystemZones, ZoneError::Kind::kBadName},
      {std::string(129, 'a'), kSystemZones, ZoneError::Kind::kBadName},
      {std::string(128, 'a'), kSystemZones, ZoneError::Kind::kUnknownZone},
      {"Europe/Warsaw", "/nonexistent/zoneinfo", ZoneError::Kind::kNoZoneFiles},
  };
  for (const BadZoneCase& c : cases) {
    const auto loaded = load_time_zone(c.name, c.directory);
    ASSERT_TRUE(std::holds_alternative<ZoneError>(loaded)) << c.name;
    EXPECT_EQ(std::get<ZoneError>(loaded).kind, c.kind) << c.name;
  }
}

// A folder of zones of the test's own, removed with what is in it.
class ZoneFolder {
 public:
  // The process id in the path keeps test programs running at the same time apart. Anything left
  // under the same path by an earlier run is cleared first, so each test starts with an empty
  // zoneinfo/Test.
  explicit ZoneFolder(const std::string& label)
      : path_(std::filesystem::temp_directory_path() /
              (label + "_" + std::to_string(testing::process_id()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_ / "zoneinfo" / "Test");
  }
  // Links are removed as links and not followed, so a link made by a test does not put its target
  // at risk.
  ~ZoneFolder() { std::filesystem::remove_all(path_); }
  std::filesystem::path zones() const { return path_ / "zoneinfo"; }
  // The parent of the zone folder: a file put here is removed with the rest, yet lies outside what
  // the loader is told to read.
  std::filesystem::path outside() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Binary mode matters, since on Windows text mode would change the line breaks and so damage a
// zone file. The assertion ends just this function; the calling test runs on, though it is marked
// as failed.
void write_bytes(const std::filesystem::path& file, const std::string& bytes) {
  std::FILE* out = std::fopen(file.string().c_str(), "wb");
  ASSERT_NE(out, nullptr) << file;
  std::fwrite(bytes.data(), 1, bytes.size(), out);
  std::fclose(out);
}

// Returns an empty string when the file cannot be opened, so callers must check the size. Zone
// files contain zero bytes, which is why the bytes are appended by count.
std::string read_bytes(const std::filesystem::path& file) {
  std::string bytes;
  std::FILE* in = std::fopen(file.string().c_str(), "rb");
  if (in == nullptr) return bytes;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) bytes.append(buffer, n);
  std::fclose(in);
  return bytes;
}

// A name is a zone of the database only where it stays in the zone folder
// link by link ("localtime" leads to the machine's own clock), is a zone
// file, and one the reader can read whole: a damaged rule is no UTC.
TEST(Zones, NamesLeadingOutOrToDamagedFilesAreRefused) {
  const ZoneFolder folder("zones_refused_test");
  const std::filesystem::path zones = folder.zones();
  const std::string warsaw = read_bytes(kSystemZones / "Europe/Warsaw");
  // Also catches a failed read, which gives an empty string. The steps below need the length:
  // size() - 2 would wrap around on an empty string, and the cut at 60 must really shorten the
  // file.
  ASSERT_GT(warsaw.size(), 100u);
  write_bytes(zones / "Test/Warszawa", warsaw);
  // A whole, readable zone file, so that a refusal of the links to it can come from its place
  // alone and not from its content.
  write_bytes(folder.outside() / "Elsewhere", warsaw);
  // The closing rule (the text after the last line break but one) made unreadable.
  const std::size_t rule = warsaw.rfind('\n', warsaw.size() - 2);
  ASSERT_NE(rule, std::string::npos);
  // Everything up to and including that line break is kept, so the file differs from a good one in
  // its rule alone. The second change date, M99, has no such month and lacks its week and day.
  write_bytes(zones / "Test/Damaged", warsaw.substr(0, rule + 1) + "CET-1CEST,M3.5.0,M99\n");
  // Sixty bytes keep the opening mark of a zone file but lose its data, so this counts as damaged.
  // The plain text below has no such mark and counts as no zone at all.
  write_bytes(zones / "Test/Cut", warsaw.substr(0, 60));
  write_bytes(zones / "Test/Text", "Europe/Warsaw\n");
  struct Case {
    const char* name;
    const char* link_to;  // made a link to this first (nullptr: a file above)
    // Empty when the name must load.
    std::optional<ZoneError::Kind> refused;
  };
  // These strings must live as long as the table, which keeps bare pointers into them.
  const std::string elsewhere = (folder.outside() / "Elsewhere").string();
  const std::string inside = (zones / "Test/Warszawa").string();
  // The order matters: Hop leads to Test/Up, which an earlier row creates. Hop's own target lies
  // inside the folder and the next link leaves it, so checking the first step alone would not be
  // enough. Test/Absolute shows that an absolute target is accepted if it stays inside.
  const Case cases[] = {
      {"Test/Warszawa", nullptr, std::nullopt},
      {"Test/Damaged", nullptr, ZoneError::Kind::kDamagedZone},
      {"Test/Cut", nullptr, ZoneError::Kind::kDamagedZone},
      {"Test/Text", nullptr, ZoneError::Kind::kUnknownZone},
      {"localtime", elsewhere.c_str(), ZoneError::Kind::kOutsideZone},
      {"Test/Up", "../../Elsewhere", ZoneError::Kind::kOutsideZone},
      {"Test/Same", "Warszawa", std::nullopt},
      {"Test/Absolute", inside.c_str(), std::nullopt},
      {"Hop", "Test/Up", ZoneError::Kind::kOutsideZone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.link_to != nullptr) {
      // With an error code the call reports failure instead of throwing. Where links cannot be
      // made, as for some Windows accounts, the row is passed over and the rows without links are
      // still checked.
      std::error_code status;
      std::filesystem::create_symlink(c.link_to, zones / c.name, status);
      if (status) {
        std::printf("no symbolic links here: %s not tried\n", c.name);
        continue;
      }
    }
    const auto loaded = load_time_zone(c.name, zones);
    if (!c.refused) {
      ASSERT_TRUE(std::holds_alternative<TimeZone>(loaded));
      // Loading is not enough: the zone must also give Warsaw's summer offset, which shows that
      // the link was followed to the right data.
      const auto found = offset_at(std::get<TimeZone>(loaded), {1990, 5, 17, 13, 45, 0});
      ASSERT_TRUE(std::holds_alternative<ZoneOffset>(found));
      EXPECT_EQ(std::get<ZoneOffset>(found).utc_offset_seconds, 7200);
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<ZoneError>(loaded));
    EXPECT_EQ(std::get<ZoneError>(loaded).kind, *c.refused);
  }
  const std::string damaged = describe_zone_error(ZoneError{ZoneError::Kind::kDamagedZone},
                                                  "Test/Damaged", {1990, 5, 17, 13, 45, 0});
  EXPECT_EQ(damaged,
            "plik strefy czasowej „Test/Damaged” jest uszkodzony (nie daje się odczytać jego "
            "reguł); strefa nie może być użyta");
}

// "-00" is the database's "local time unknown": the zone "Factory", and
// places before anyone lived there.
TEST(Zones, NoLocalTimeIsAnError) {
  for (const auto& [zone, when] :
       {std::pair<const char*, CivilTime>{"Factory", {2020, 1, 15, 12, 0, 0}},
        {"Antarctica/Troll", {1990, 1, 15, 12, 0, 0}}}) {
    SCOPED_TRACE(zone);
    // The zone itself loads; the error belongs to the reading. The same zone may have a local time
    // at other dates.
    const auto found = offset_at(load(zone), when);
    ASSERT_TRUE(std::holds_alternative<ZoneError>(found));
    EXPECT_EQ(std::get<ZoneError>(found).kind, ZoneError::Kind::kNoLocalTime);
  }
  EXPECT_EQ(describe_zone_error(ZoneError{ZoneError::Kind::kNoLocalTime}, "Factory",
                                {2020, 1, 15, 12, 0, 0}),
            "w strefie Factory baza stref nie podaje czasu miejscowego dnia 2020-01-15 "
            "(oznaczenie „-00”: czas nieustalony)");
}

// Summer time is an offset above the year's smallest, whatever the
// database's flag says: Irish winter time is the database's daylight saving
// (a negative one), Morocco keeps +01 but for Ramadan, Namibia had a winter
// time of +01 from 1994 to 2017.
TEST(Zones, SummerTimeIsAnOffsetAboveTheYearsSmallest) {
  struct Case {
    const char* zone;
    CivilTime when;
    long offset_seconds;
    bool summer;
    // The offset in hours with the summer part taken off, as zone_hours_before_summer gives it.
    // Sydney in January is 39600 seconds, of which 3600 are summer's, leaving 10.
    double zone_hours;
  };
  // Most zones come in pairs from one year, so both sides of the rule are tried. In Windhoek in
  // 1995 the smallest offset is 3600, so July at 3600 is not summer time and January at 7200 is,
  // with 1 zone hour in both.
  const Case cases[] = {
      {"Europe/Dublin", {2020, 1, 15, 12, 0, 0}, 0, false, 0},
      {"Europe/Dublin", {2020, 7, 15, 12, 0, 0}, 3600, true, 0},
      {"Europe/Dublin", {1990, 1, 15, 12, 0, 0}, 0, false, 0},
      {"Europe/London", {2020, 7, 15, 12, 0, 0}, 3600, true, 0},
      {"Africa/Casablanca", {2020, 5, 1, 12, 0, 0}, 0, false, 0},
      {"Africa/Casablanca", {2020, 7, 15, 12, 0, 0}, 3600, true, 0},
      {"Africa/Windhoek", {1995, 7, 15, 12, 0, 0}, 3600, false, 1},
      {"Africa/Windhoek", {1995, 1, 15, 12, 0, 0}, 7200, true, 1},
      {"Australia/Sydney", {2020, 1, 15, 12, 0, 0}, 39600, true, 10},
      {"Australia/Sydney", {2020, 7, 15, 12, 0, 0}, 36000, false, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.when.year) + "-" +
                 std::to_string(c.when.month));
    const auto found = offset_at(load(c.zone), c.when);
    ASSERT_TRUE(std::holds_alternative<ZoneOffset>(found));
    const ZoneOffset& offset = std::get<ZoneOffset>(found);
    EXPECT_EQ(offset.utc_offset_seconds, c.offset_seconds);
    EXPECT_EQ(offset.summer_time, c.summer);
    EXPECT_EQ(zone_hours_before_summer(offset), c.zone_hours);
  }
  // Dublin's autumn change: 01:30 happened at +01:00 in summer time, then at +00:00.
  const TimeZone dublin = load("Europe/Dublin");
  const auto twice = offset_at(dublin, {2020, 10, 25, 1, 30, 0});
  ASSERT_TRUE(std::holds_alternative<ZoneError>(twice));
  // The error carries the summer flag of each side, so a caller can tell which choice belongs to
  // which offset. They too follow the offsets: +01:00 is the summer side.
  EXPECT_TRUE(std::get<ZoneError>(twice).summer_before);
  EXPECT_FALSE(std::get<ZoneError>(twice).summer_after);
  for (const SummerChoice choice : {SummerChoice::kYes, SummerChoice::kNo}) {
    const auto found = offset_at(dublin, {2020, 10, 25, 1, 30, 0}, choice);
    ASSERT_TRUE(std::holds_alternative<ZoneOffset>(found));
    EXPECT_EQ(std::get<ZoneOffset>(found).utc_offset_seconds,
              choice == SummerChoice::kYes ? 3600 : 0);
  }
}

// A zone that exists only in a folder of the test's own: the reader opens the
// file in the folder it is given, not in a folder of its own choice.
TEST(Zones, ZoneFilesAreReadFromTheFolderGiven) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("zones_folder_test_" + std::to_string(testing::process_id()));
  std::filesystem::create_directories(folder / "Test");
  std::filesystem::copy_file(kSystemZones / "Europe/Warsaw", folder / "Test/Warszawa",
                             std::filesystem::copy_options::overwrite_existing);
  const auto loaded = load_time_zone("Test/Warszawa", folder);
  const auto missing = load_time_zone("Test/Warszawa", kSystemZones);
  // Both loads are done, so the folder goes before the first assertion, which could otherwise
  // leave the test early and the folder behind. The loaded zone must answer below without its
  // file.
  std::filesystem::remove_all(folder);
  ASSERT_TRUE(std::holds_alternative<TimeZone>(loaded));
  const auto found = offset_at(std::get<TimeZone>(loaded), {1990, 5, 17, 13, 45, 0});
  ASSERT_TRUE(std::holds_alternative<ZoneOffset>(found));
  EXPECT_EQ(std::get<ZoneOffset>(found).utc_offset_seconds, 7200);
  EXPECT_EQ(std::get<ZoneOffset>(found).abbreviation, "CEST");
  ASSERT_TRUE(std::holds_alternative<ZoneError>(missing));
  EXPECT_EQ(std::get<ZoneError>(missing).kind, ZoneError::Kind::kUnknownZone);
}

TEST(Zones, InvalidClockReadingsAreErrors) {
  const TimeZone warsaw = load("Europe/Warsaw");
  // Year 0 (a Julian date of year 1 counted in the Gregorian calendar) is a clock reading.
  EXPECT_TRUE(std::holds_alternative<ZoneOffset>(offset_at(warsaw, {0, 12, 30, 12, 0, 0})));
  // One field is wrong in each row: the day, the month, the hour, the second, then the year on
  // either side. Hour 24 and second 60 are refused and not carried into the next day or minute.
  for (const CivilTime& when :
       {CivilTime{1990, 2, 30, 12, 0, 0}, CivilTime{1990, 13, 1, 0, 0, 0},
        CivilTime{1990, 1, 1, 24, 0, 0}, CivilTime{1990, 1, 1, 0, 0, 60},
        CivilTime{10000, 1, 1, 0, 0, 0}, CivilTime{-10000, 1, 1, 0, 0, 0}}) {
    const auto found = offset_at(warsaw, when);
    ASSERT_TRUE(std::holds_alternative<ZoneError>(found));
    EXPECT_EQ(std::get<ZoneError>(found).kind, ZoneError::Kind::kInvalidTime);
  }
}

TEST(Zones, OffsetInTheDialogsTerms) {
  const auto summer = offset_at(load("Europe/Warsaw"), {1990, 5, 17, 13, 45, 0});
  ASSERT_TRUE(std::holds_alternative<ZoneOffset>(summer));
  EXPECT_EQ(zone_hours_before_summer(std::get<ZoneOffset>(summer)), 1.0);
  EXPECT_EQ(describe_zone_offset(std::get<ZoneOffset>(summer), "Europe/Warsaw"),
            "Europe/Warsaw, +02:00 (CEST, czas letni)");
  const auto winter = offset_at(load("America/Argentina/Buenos_Aires"), {1985, 7, 9, 8, 0, 0});
  ASSERT_TRUE(std::holds_alternative<ZoneOffset>(winter));
  EXPECT_EQ(zone_hours_before_summer(std::get<ZoneOffset>(winter)), -3.0);
  // Double summer time in London, 1944: +2 in all, of which one hour is summer's.
  const auto london = offset_at(load("Europe/London"), {1944, 6, 6, 12, 0, 0});
  ASSERT_TRUE(std::holds_alternative<ZoneOffset>(london));
  EXPECT_EQ(std::get<ZoneOffset>(london).utc_offset_seconds, 7200);
  // London kept +01:00 through the winter of that year, so the year's smallest offset is 3600 and
  // not 0: (7200 - 3600) / 3600 = 1 hour counts as summer's and 1 remains.
  EXPECT_EQ(zone_hours_before_summer(std::get<ZoneOffset>(london)), 1.0);
}

TEST(Zones, OffsetTexts) {
  // Seconds appear just when the offset is not a whole minute, and tenths when they are not whole.
  // The sign stands once in front: -2670 is 44 min 30 s behind. 4784.78 is 1 h 19 min 44.78 s,
  // rounded to 44.8.
  const std::pair<double, const char*> cases[] = {
      {3600, "+01:00"}, {-10800, "-03:00"},   {5040, "+01:24"},         {19800, "+05:30"},
      {0, "+00:00"},    {-2670, "-00:44:30"}, {4784.78, "+01:19:44.8"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(format_utc_offset(seconds), text);
}

TEST(Zones, DirectoryFromTheEnvironmentFirst) {
  testing::set_environment("HOUSES_ZONEINFO", "/somewhere/zoneinfo");
  EXPECT_EQ(zoneinfo_directory("/opt/houses/bin"), "/somewhere/zoneinfo");
  // Must be cleared before the checks below, since the variable wins over the other places and
  // would answer for all of them.
  testing::clear_environment("HOUSES_ZONEINFO");
#if defined(_WIN32)
  // Windows has no system zone files: a path without a drive would be taken
  // from the current drive, so there is no fallback.
  EXPECT_EQ(zoneinfo_directory("C:/nonexistent/bin"), "");
#else
  EXPECT_EQ(zoneinfo_directory("/nonexistent/bin"), "/usr/share/zoneinfo");
#endif
  const std::filesystem::path beside = std::filesystem::temp_directory_path() /
                                       ("zones_test_" + std::to_string(testing::process_id()));
  std::filesystem::create_directories(beside / "zoneinfo");
  // A zoneinfo folder beside the executable comes before the system's.
  EXPECT_EQ(zoneinfo_directory(beside), beside / "zoneinfo");
  // Without the executable's directory, never the current directory's.
  const std::filesystem::path here = std::filesystem::current_path();
  // The current directory now holds a zoneinfo folder, so a lookup that joined the empty path with
  // that name would find it, and the checks below would fail.
  std::filesystem::current_path(beside);
  const std::filesystem::path without_executable = zoneinfo_directory({});
  // Put back before the folder is removed: the tests that follow share this process, and Windows
  // does not remove a directory that is in use as the current one.
  std::filesystem::current_path(here);
#if defined(_WIN32)
  EXPECT_EQ(without_executable, "");
#else
  EXPECT_EQ(without_executable, "/usr/share/zoneinfo");
#endif
  std::filesystem::remove_all(beside);
}

}  // namespace
}  // namespace houses::zones

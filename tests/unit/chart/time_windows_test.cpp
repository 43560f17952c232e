// The time windows against the program itself: every edge of every window
// is checked by making the chart of that clock reading, and of the second
// beyond it, from the options' text as the command line makes it (date,
// time, zone name or offset, summer time, longitude, latitude): at the edge
// the placement is the birth's, one second beyond it is not. Births in both
// hemispheres, across the spring and autumn changes of the clocks, across
// midnight, on a fixed offset, in the Julian calendar, and a moment before
// the ascendant leaves its sign. With an uncertainty, every second of it is
// charted and the marks and alternatives compared with what those charts say.
#include "chart/detail/time_windows.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "chart/chart.h"
#include "chart/detail/window_text.h"
#include "cuspreport/birth_fields.h"
#include "cuspreport/zone_from_database.h"

namespace houses {
namespace {

using cuspreport::BirthFields;
using cuspreport::Field;

// A birth as the command line gives it.
struct Given {
  const char* label;
  const char* date;
  const char* time;
  const char* zone;
  const char* summer;  // nullptr: not given
  const char* lon;
  const char* lat;
  const char* calendar = nullptr;
};

std::string two(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", n % 100);
  return text;
}

std::string date_string(const CalendarDate& date) {
  return std::to_string(date.year) + "-" + two(date.month) + "-" + two(date.day);
}

// The program's birth record for `given`, at another clock reading when
// `at` is set (its summer time then stated, which the zone needs only in the
// repeated hour and checks everywhere else).
BirthRecord record_of(const Given& given, const ClockMoment* at = nullptr) {
  std::string date = given.date, time = given.time, summer = given.summer ? given.summer : "";
  if (at) {
    date = date_string(at->date);
    time = two(at->hour) + ":" + two(at->minute) + ":" + two(static_cast<int>(at->second));
    summer = at->summer_time ? "yes" : "no";
  }
  BirthFields fields;
  fields[Field::kDate] = date;
  fields[Field::kTime] = time;
  fields[Field::kZone] = given.zone;
  if (!summer.empty()) fields[Field::kSummer] = summer;
  fields[Field::kLon] = given.lon;
  fields[Field::kLat] = given.lat;
  if (given.calendar) fields[Field::kCalendar] = given.calendar;
  auto made = cuspreport::birth_record_from(fields);
  if (auto* error = std::get_if<cuspreport::FieldError>(&made)) {
    ADD_FAILURE() << given.label << ": " << error->what << " (" << date << " " << time << ")";
    return {};
  }
  return std::get<BirthRecord>(made);
}

Chart chart_of(const BirthRecord& birth) {
  Chart chart = compute_chart(birth);
  add_planets(chart);
  return chart;
}

// What the program's chart says of body i (0..10) or angle a (11 + a).
int placement(const Chart& chart, int track) {
  if (track < planets::kBodyCount) {
    const auto& placed = chart.planets->placements[track];
    return placed ? 100 * placed->house + placed->dwada : -1;
  }
  const int a = track - planets::kBodyCount;
  const double longitude[] = {chart.angles.ascendant, chart.angles.midheaven,
                              chart.angles.descendant, chart.angles.imum_coeli};
  return sign_of(longitude[a]);
}

int placement_at(const Given& given, const ClockMoment& at, int track) {
  return placement(chart_of(record_of(given, &at)), track);
}

struct Windowed {
  BirthRecord birth;
  Chart chart;
  BirthClock clock;
  TimeWindows windows;
};

Windowed windowed(const Given& given, std::optional<double> uncertainty = std::nullopt) {
  const BirthRecord birth = record_of(given);
  Chart chart = chart_of(birth);
  BirthClock clock = cuspreport::birth_clock(birth);
  TimeWindows windows = compute_time_windows(chart, clock, uncertainty);
  return {birth, chart, clock, windows};
}

const TimeWindow* window_of(const TimeWindows& windows, int track) {
  if (track < planets::kBodyCount) {
    return windows.bodies[track] ? &windows.bodies[track]->window : nullptr;
  }
  const auto& angle = windows.angles[track - planets::kBodyCount];
  return angle ? &angle->window : nullptr;
}

constexpr int kTracks = planets::kBodyCount + kAngleCount;

// Every edge of every window: the birth's placement at it, another one second
// beyond it, both read from the program's chart of that clock reading.
void expect_edges_hold(const Given& given) {
  SCOPED_TRACE(given.label);
  const Windowed w = windowed(given);
  int edges = 0;
  for (int track = 0; track < kTracks; ++track) {
    const TimeWindow* window = window_of(w.windows, track);
    const int birth_value = placement(w.chart, track);
    // Only a placement has a window (Pluto has none before 1885).
    ASSERT_EQ(window != nullptr, birth_value >= 0) << "track " << track;
    if (!window) continue;
    for (const auto* edge : {&window->from, &window->until}) {
      if (!*edge) continue;
      ++edges;
      const std::int64_t beyond = (*edge)->seconds + (edge == &window->from ? -1 : 1);
      const auto next = w.clock.moment_at(beyond);
      ASSERT_TRUE(next);
      EXPECT_EQ(placement_at(given, **edge, track), birth_value)
          << "track " << track << " at " << iso_moment(**edge);
      EXPECT_NE(placement_at(given, *next, track), birth_value)
          << "track " << track << " at " << iso_moment(*next);
    }
    // The window holds the birth moment.
    if (window->from) {
      EXPECT_LE(window->from->seconds, 0);
    }
    if (window->until) {
      EXPECT_GE(window->until->seconds, 0);
    }
  }
  EXPECT_GE(edges, 2 * (planets::kBodyCount - 1));
}

TEST(TimeWindows, EdgesAreWhereTheProgramsChartsChange) {
  const Given births[] = {
      {"Warsaw, summer time by the zone", "1990-05-15", "14:30", "Europe/Warsaw", nullptr, "21E00",
       "52N13.75"},
      {"Buenos Aires, southern hemisphere", "1985-07-09", "06:05:30",
       "America/Argentina/Buenos_Aires", nullptr, "58W22.5", "34S36"},
      {"Sydney, south and east", "2001-01-20", "21:10", "Australia/Sydney", nullptr, "151E12",
       "33S52"},
      {"fixed offset with summer time", "1990-05-17", "13:45", "1", "yes", "21E01", "52N14"},
      {"across midnight", "1975-11-30", "23:56:10", "Europe/Warsaw", nullptr, "19E56", "50N03"},
      {"Julian calendar", "1500-06-01", "04:20", "1.4", "no", "21E00", "52N13"},
      {"far north", "1965-12-21", "10:00", "Europe/Oslo", nullptr, "18E57", "69N39"},
  };
  for (const Given& given : births) expect_edges_hold(given);
}

// Warsaw put its clocks forward at 02:00 on 1990-03-25 (to 03:00) and back
// at 03:00 on 1990-09-30 (to 02:00): windows run across the skipped hour and
// through the repeated one, each reading with its offset.
TEST(TimeWindows, RunAcrossTheChangesOfTheClocks) {
  const Given spring = {"spring", "1990-03-25", "01:56",   "Europe/Warsaw",
                        nullptr,  "21E00",      "52N13.75"};
  expect_edges_hold(spring);
  const Windowed forward = windowed(spring);
  bool crosses = false;
  for (int track = 0; track < kTracks; ++track) {
    const TimeWindow* window = window_of(forward.windows, track);
    if (window->until && window->until->hour >= 3 && window->until->seconds < 3600) {
      crosses = true;
      // Fewer than 60 minutes elapsed, more than 60 on the clock.
      EXPECT_EQ(window->until->utc_offset_seconds, 7200);
      EXPECT_TRUE(window->until->summer_time);
    }
  }
  EXPECT_TRUE(crosses) << "no window runs over the skipped hour";

  for (const char* summer : {"yes", "no"}) {
    const Given autumn = {summer, "1990-09-30", "02:40",   "Europe/Warsaw",
                          summer, "21E00",      "52N13.75"};
    expect_edges_hold(autumn);
  }
  // The first 02:40 (summer time) and the second are an hour apart.
  const Windowed first =
      windowed({"first", "1990-09-30", "02:40", "Europe/Warsaw", "yes", "21E00", "52N13.75"});
  const auto later = first.clock.moment_at(3600);
  ASSERT_TRUE(later);
  EXPECT_EQ(later->hour, 2);
  EXPECT_EQ(later->minute, 40);
  EXPECT_FALSE(later->summer_time);
  EXPECT_EQ(iso_moment(*later), "1990-09-30T02:40:00+01:00");
  EXPECT_EQ(iso_moment(*first.clock.moment_at(0)), "1990-09-30T02:40:00+02:00");
}

// A birth three seconds before the ascendant's sign changes: its window ends
// there, to the second, and the birth one second after that has the next sign.
TEST(TimeWindows, AscendantNearItsSignBoundary) {
  const Given noon = {"noon", "1990-05-15", "12:00", "Europe/Warsaw", nullptr, "21E00", "52N13.75"};
  const Windowed w = windowed(noon);
  const TimeWindow& ascendant = w.windows.angles[0]->window;
  ASSERT_TRUE(ascendant.until);
  const auto near = w.clock.moment_at(ascendant.until->seconds - 3);
  ASSERT_TRUE(near);
  const std::string time =
      two(near->hour) + ":" + two(near->minute) + ":" + two(static_cast<int>(near->second));
  const std::string date = date_string(near->date);
  const Given close = {"close",   date.c_str(), time.c_str(), "Europe/Warsaw", nullptr, "21E00",
                       "52N13.75"};
  expect_edges_hold(close);
  const Windowed c = windowed(close);
  ASSERT_TRUE(c.windows.angles[0]->window.until);
  EXPECT_EQ(c.windows.angles[0]->window.until->seconds, 3);
  EXPECT_EQ(iso_moment(*c.windows.angles[0]->window.until), iso_moment(*ascendant.until));
}

// Every second of ± the uncertainty charted by the program: a placement is
// marked uncertain exactly when some second within it differs from the
// birth's, and its alternatives are the other placements those seconds
// show, in order, each at its first second (after the birth) or its last
// (before).
TEST(TimeWindows, UncertaintyMarksExactlyThePlacementsThatChange) {
  const Given given = {"Warsaw", "1990-05-15", "14:30",   "Europe/Warsaw",
                       nullptr,  "21E00",      "52N13.75"};
  constexpr double kMinutes = 6;
  constexpr int kSeconds = 360;
  const Windowed w = windowed(given, kMinutes);
  std::vector<std::vector<int>> seen(kTracks);  // per track, the value of each second
  for (int s = -kSeconds; s <= kSeconds; ++s) {
    const Chart chart = chart_of(*w.clock.record_at(s));
    for (int track = 0; track < kTracks; ++track) seen[track].push_back(placement(chart, track));
  }
  int uncertain = 0;
  for (int track = 0; track < kTracks; ++track) {
    SCOPED_TRACE(track);
    const int birth_value = seen[track][kSeconds];
    bool changes = false;
    std::vector<std::pair<int, std::int64_t>> expected;  // value and its moment
    for (int i = kSeconds - 1; i >= 0; --i) {            // before, nearest first
      if (seen[track][i] != seen[track][i + 1])
        expected.insert(expected.begin(), {seen[track][i], i - kSeconds});
    }
    for (int i = kSeconds + 1; i <= 2 * kSeconds; ++i) {
      if (seen[track][i] != seen[track][i - 1]) expected.push_back({seen[track][i], i - kSeconds});
    }
    for (int value : seen[track]) changes = changes || value != birth_value;
    std::vector<std::pair<int, std::int64_t>> found;
    bool certain = true;
    if (track < planets::kBodyCount) {
      const BodyWindow& body = *w.windows.bodies[track];
      certain = body.certain;
      for (const auto& a : body.alternatives) {
        found.push_back({100 * a.placement.house + a.placement.dwada, a.at.seconds});
      }
    } else {
      const AngleWindow& angle = *w.windows.angles[track - planets::kBodyCount];
      certain = angle.certain;
      for (const auto& a : angle.alternatives) found.push_back({a.sign, a.at.seconds});
    }
    EXPECT_EQ(certain, !changes);
    EXPECT_EQ(found, expected);
    uncertain += !certain;
  }
  // At ± 6 minutes some placements of this chart hold and some do not.
  EXPECT_GT(uncertain, 2);
  EXPECT_LT(uncertain, kTracks);
}

TEST(TimeWindows, SignOfALongitude) {
  const struct {
    double longitude;
    int sign;
  } cases[] = {{0, 0},   {29.999999999999996, 0},  {30, 1},  {149.99999999999997, 4},
               {150, 5}, {359.99999999999994, 11}, {330, 11}};
  for (const auto& c : cases) EXPECT_EQ(sign_of(c.longitude), c.sign) << c.longitude;
}

}  // namespace
}  // namespace houses

namespace houses {
namespace {

// The angles' windows recompute the angles alone: they must be the chart's
// to the bit, on both sides of the half turn and beyond the polar circles.
TEST(TimeWindows, AnglesAloneAreTheChartsAngles) {
  int checked = 0;
  for (int hour = 0; hour < 24; hour += 1) {
    for (double latitude :
         {-89.9, -66.7, -34.6, -0.0000001, 0.0, 23.4, 52.2297, 66.6, 70.0, 89.9}) {
      BirthRecord birth;
      birth.date = {1990, 5, 15};
      birth.G = static_cast<float>(hour);
      birth.M = 7;
      birth.S = 30;
      birth.utc_offset_hours = 1;
      birth.longitude = typed_coordinate(21, 0);
      birth.latitude = {latitude, latitude, 0};
      const Angles alone = compute_angles(birth);
      const Angles whole = compute_chart(birth).angles;
      for (const auto& [a, b] : {std::pair{alone.ascendant, whole.ascendant},
                                 std::pair{alone.midheaven, whole.midheaven},
                                 std::pair{alone.descendant, whole.descendant},
                                 std::pair{alone.imum_coeli, whole.imum_coeli}}) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(a), std::bit_cast<std::uint64_t>(b))
            << hour << "h, latitude " << latitude;
      }
      EXPECT_EQ(alone.ascendant_setting, whole.ascendant_setting);
      ++checked;
    }
  }
  EXPECT_EQ(checked, 240);
}

}  // namespace
}  // namespace houses

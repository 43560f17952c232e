// The old clocks of Polish lands: which zone's history a place gets, the
// rules' cover of every land and day, the other possible clocks near a
// border or a change, and the records and notes the command line makes of
// them (offsets from the system's tz database).
#include "zones/old_clocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "cuspreport/birth_fields.h"
#include "zones/detail/border_regions.h"
#include "zones/detail/polish_clock_rules.h"

namespace houses::zones {
namespace {

struct Town {
  const char* name;
  double latitude, longitude;  // as the atlas has them
  const char* country;
  const char* zone;             // the atlas' modern zone
  const char* local = nullptr;  // the data's own name, where not `name`
};

constexpr Town kLwow = {"Lwów", 49.83826, 24.02324, "UA", "Europe/Kyiv"};
constexpr Town kGrodno = {"Grodno", 53.6884, 23.8258, "BY", "Europe/Minsk"};
constexpr Town kKrakow = {"Kraków", 50.06143, 19.93658, "PL", "Europe/Warsaw"};
constexpr Town kPoznan = {"Poznań", 52.40692, 16.92993, "PL", "Europe/Warsaw"};
constexpr Town kKatowice = {"Katowice", 50.25841, 19.02754, "PL", "Europe/Warsaw"};
constexpr Town kWroclaw = {"Wrocław", 51.1, 17.03333, "PL", "Europe/Warsaw"};
constexpr Town kWarszawa = {"Warszawa", 52.22977, 21.01178, "PL", "Europe/Warsaw", "Warsaw"};
constexpr Town kLodz = {"Łódź", 51.77058, 19.47395, "PL", "Europe/Warsaw"};
constexpr Town kBialystok = {"Białystok", 53.13333, 23.16433, "PL", "Europe/Warsaw"};
constexpr Town kGdansk = {"Gdańsk", 54.35227, 18.64912, "PL", "Europe/Warsaw"};
constexpr Town kGdynia = {"Gdynia", 54.51889, 18.53188, "PL", "Europe/Warsaw"};
constexpr Town kMyslowice = {"Mysłowice", 50.20745, 19.16668, "PL", "Europe/Warsaw"};
constexpr Town kSosnowiec = {"Sosnowiec", 50.28682, 19.10385, "PL", "Europe/Warsaw"};
constexpr Town kBielsko = {"Bielsko-Biała", 49.82245, 19.04686, "PL", "Europe/Warsaw"};
constexpr Town kRowne = {"Równe", 50.62308, 26.22743, "UA", "Europe/Kyiv"};
constexpr Town kVilnius = {"Wilno", 54.68916, 25.2798, "LT", "Europe/Vilnius"};
constexpr Town kParis = {"Paryż", 48.85341, 2.3488, "FR", "Europe/Paris"};

MapPlace at(const Town& town) { return {town.latitude, town.longitude, town.country}; }

CivilTime noon(int year, int month, int day) { return {year, month, day, 12, 0, 0}; }

struct ClockCase {
  Town town;
  CivilTime when;
  const char* zone;  // nullptr: the supplement does not apply
  bool unsettled;
};

TEST(OldClocks, ZoneWhoseHistoryApplies) {
  const ClockCase cases[] = {
      {kLwow, noon(1930, 6, 1), "Europe/Warsaw", false},       // Poland, not Kyiv's +2
      {kGrodno, noon(1930, 6, 1), "Europe/Warsaw", false},     // Poland, not Minsk's +2
      {kKrakow, noon(1900, 6, 1), "Europe/Vienna", false},     // Galicia
      {kPoznan, noon(1900, 6, 1), "Europe/Berlin", false},     // the Prussian partition
      {kKatowice, noon(1900, 6, 1), "Europe/Berlin", false},   // Prussian Upper Silesia
      {kMyslowice, noon(1900, 6, 1), "Europe/Berlin", false},  // Prussian, on the Przemsza
      {kBielsko, noon(1900, 6, 1), "Europe/Vienna", false},    // Austrian Silesia
      {kWarszawa, noon(1900, 6, 1), "Europe/Warsaw", false},   // the Kingdom
      {kLodz, noon(1900, 6, 1), "Europe/Warsaw", false},       // the Kingdom
      {kSosnowiec, noon(1900, 6, 1), "Europe/Warsaw", false},  // the Kingdom, on the Brynica
      {kBialystok, noon(1900, 6, 1), "LMT", true},             // the Empire's own lands
      {kWroclaw, noon(1940, 5, 15), "Europe/Berlin", false},   // Germany
      {kLodz, noon(1940, 5, 15), "Europe/Berlin", false},      // annexed to the Reich
      {kWarszawa, noon(1940, 5, 15), "Europe/Warsaw", false},  // the General Government
      {kKrakow, noon(1940, 5, 15), "Europe/Warsaw", false},    // the General Government
      {kKatowice, noon(1940, 5, 15), "Europe/Berlin", false},  // annexed
      {kLwow, noon(1940, 5, 15), "Europe/Moscow", true},       // Soviet occupation
      {kBialystok, noon(1940, 5, 15), "Europe/Moscow", true},  // east of the line
      {kLwow, noon(1942, 5, 15), "Europe/Warsaw", false},      // the GG's Galician district
      {kGrodno, noon(1942, 5, 15), "Europe/Berlin", false},    // German occupation
      {kLwow, noon(1945, 5, 15), "", false},                   // back to Kyiv's history
      {kBialystok, noon(1945, 5, 15), "Europe/Warsaw", false},
      {kWroclaw, noon(1946, 5, 15), "Europe/Warsaw", false},
      {kKrakow, noon(1920, 6, 1), "Europe/Berlin", true},  // 1918-1922: CET assumed
      {kPoznan, noon(1920, 6, 1), "Europe/Berlin", true},
      {kWarszawa, noon(1920, 6, 1), "Europe/Warsaw", false},  // Warsaw's own EET
      {kGdansk, noon(1930, 6, 1), "Europe/Berlin", false},    // the Free City
      {kGdynia, noon(1930, 6, 1), "Europe/Warsaw", false},    // the corridor
      {kRowne, noon(1930, 6, 1), "Europe/Warsaw", false},     // Volhynia
      {kVilnius, noon(1930, 6, 1), nullptr, false},           // the zone's own city
      {kParis, noon(1930, 6, 1), nullptr, false},
      {kLwow, noon(1879, 12, 31), nullptr, false},  // before 1880
      {kLwow, noon(1947, 1, 1), nullptr, false},    // after 1946
  };
  for (const ClockCase& c : cases) {
    const std::optional<OldClock> clock = old_polish_clock(at(c.town), c.when);
    const std::string what = std::string(c.town.name) + " " + std::to_string(c.when.year);
    if (c.zone == nullptr) {
      EXPECT_FALSE(clock) << what;
      continue;
    }
    ASSERT_TRUE(clock) << what;
    EXPECT_EQ(clock->zone, c.zone) << what;
    EXPECT_EQ(!clock->unsettled.empty(), c.unsettled) << what;
    EXPECT_FALSE(clock->source.empty()) << what;
    EXPECT_FALSE(clock->state.empty()) << what;
  }
}

// For every combination of lands the rules follow one another from 1880
// to 1947 with neither gap nor overlap.
TEST(OldClocks, RulesCoverEveryLandAndDay) {
  using namespace detail;
  const auto day_key = [](const RuleDay& d) { return d.year * 10000 + d.month * 100 + d.day; };
  for (unsigned partition : {1u, 2u, 4u, 8u}) {
    for (unsigned side : {1u, 2u, 4u, 8u}) {
      for (unsigned now : {kNowPolish, kNowElsewhere}) {
        std::vector<const ClockRule*> matching;
        for (const ClockRule& rule : polish_clock_rules()) {
          if ((rule.partitions & partition) && (rule.sides & side) && (rule.now & now)) {
            matching.push_back(&rule);
          }
        }
        std::sort(matching.begin(), matching.end(), [&](const ClockRule* a, const ClockRule* b) {
          return day_key(a->from) < day_key(b->from);
        });
        const std::string what =
            std::to_string(partition) + "/" + std::to_string(side) + "/" + std::to_string(now);
        ASSERT_FALSE(matching.empty()) << what;
        EXPECT_EQ(day_key(matching.front()->from), day_key(kFirstDay)) << what;
        EXPECT_EQ(day_key(matching.back()->until), day_key(kEndDay)) << what;
        for (std::size_t i = 0; i < matching.size(); ++i) {
          EXPECT_LT(day_key(matching[i]->from), day_key(matching[i]->until)) << what;
          EXPECT_FALSE(matching[i]->source.empty()) << what;
          EXPECT_EQ(matching[i]->unsettled.empty(), matching[i]->alternative.empty()) << what;
          if (i > 0) {
            EXPECT_EQ(day_key(matching[i - 1]->until), day_key(matching[i]->from)) << what;
          }
        }
      }
    }
  }
}

TEST(OldClocks, PointInPolygon) {
  using detail::GeoPoint;
  const GeoPoint square[] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  EXPECT_TRUE(detail::inside(square, {1, 1}));
  EXPECT_TRUE(detail::inside(square, {1.99, 0.01}));
  EXPECT_FALSE(detail::inside(square, {2.01, 1}));
  EXPECT_FALSE(detail::inside(square, {1, -0.01}));
  const GeoPoint notch[] = {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}};  // not convex
  EXPECT_TRUE(detail::inside(notch, {1, 1.5}));
  EXPECT_FALSE(detail::inside(notch, {2, 2}));
}

bool has(const std::vector<OtherClock>& others, const char* zone) {
  return std::any_of(others.begin(), others.end(),
                     [&](const OtherClock& other) { return other.zone == zone; });
}

OtherClock::Reason reason_for(const std::vector<OtherClock>& others, const char* zone) {
  for (const OtherClock& other : others) {
    if (other.zone == zone) return other.reason;
  }
  ADD_FAILURE() << zone << " is not among the other clocks";
  return OtherClock::Reason::border;
}

// Within the borders' accuracy of a border, or within a day of a change,
// the other clock is among the alternatives; well inside and well after,
// it is not.
TEST(OldClocks, AlternativesNearBordersAndChanges) {
  // Skierniewice is 15 km inside the GG; Łowicz within 5 km of the border
  // with the annexed lands; Poznań far from any 1940 border.
  const MapPlace lowicz = {52.10653, 19.94481, "PL"};
  const MapPlace poznan = at(kPoznan);
  EXPECT_EQ(reason_for(old_polish_clock(lowicz, noon(1940, 5, 15))->alternatives, "Europe/Berlin"),
            OtherClock::Reason::border);
  EXPECT_TRUE(old_polish_clock(poznan, noon(1940, 5, 15))->alternatives.empty());

  // The annexed lands went back to Warsaw's clock on 1945-02-01.
  EXPECT_EQ(
      reason_for(old_polish_clock(poznan, {1945, 1, 31, 13, 0, 0})->alternatives, "Europe/Warsaw"),
      OtherClock::Reason::change);
  EXPECT_TRUE(has(old_polish_clock(poznan, {1945, 2, 1, 23, 0, 0})->alternatives, "Europe/Berlin"));
  EXPECT_TRUE(old_polish_clock(poznan, noon(1945, 1, 29))->alternatives.empty());
  EXPECT_TRUE(old_polish_clock(poznan, noon(1945, 2, 3))->alternatives.empty());

  // The Germans reached the east town by town: two weeks of doubt after 1941-06-22.
  EXPECT_TRUE(has(old_polish_clock(at(kGrodno), noon(1941, 7, 1))->alternatives, "Europe/Moscow"));
  EXPECT_FALSE(
      has(old_polish_clock(at(kGrodno), noon(1941, 7, 10))->alternatives, "Europe/Moscow"));

  // An unsettled period names the other possibility.
  EXPECT_EQ(
      reason_for(old_polish_clock(at(kKrakow), noon(1920, 6, 1))->alternatives, "Europe/Warsaw"),
      OtherClock::Reason::unsettled);
}

// A clock's whole text, for comparing two answers.
std::string described(const std::optional<OldClock>& clock) {
  if (!clock) return "none";
  std::string text = clock->zone + "|" + std::string(clock->state) + "|" +
                     std::string(clock->source) + "|" + std::string(clock->unsettled);
  for (const OtherClock& other : clock->alternatives) {
    text += "|" + other.zone + ":" + std::to_string(static_cast<int>(other.reason));
  }
  return text;
}

// The answer for a place does not depend on the places asked for before it:
// more places than the lands kept for the last ones, in two orders, among
// them places that share their coordinates (but not their country) or
// differ from another only in the last bit of a coordinate.
TEST(OldClocks, TheSameClockWhateverWasAskedBefore) {
  std::vector<MapPlace> places;
  for (const Town& town :
       {kLwow, kGrodno, kKrakow, kPoznan, kKatowice, kWroclaw, kWarszawa, kLodz, kBialystok,
        kGdansk, kGdynia, kMyslowice, kSosnowiec, kBielsko, kRowne, kVilnius, kParis}) {
    places.push_back(at(town));
    if (town.name == kLwow.name) places.push_back({kLwow.latitude, kLwow.longitude, "PL"});
  }
  places.push_back({kVilnius.latitude, kVilnius.longitude, "PL"});
  places.push_back({52.10653, 19.94481, "PL"});  // Łowicz, near the 1940 border
  places.push_back({52.10653, std::nextafter(19.94481, 20.0), "PL"});
  const CivilTime times[] = {noon(1900, 1, 1),        noon(1916, 6, 1),  noon(1920, 6, 1),
                             noon(1930, 6, 1),        noon(1940, 5, 15), noon(1941, 7, 1),
                             {1945, 1, 31, 13, 0, 0}, noon(1945, 6, 1),  noon(1946, 6, 1)};
  // Place by place, each asked at every time in turn.
  std::vector<std::string> by_place;
  for (const MapPlace& place : places) {
    for (const CivilTime& when : times)
      by_place.push_back(described(old_polish_clock(place, when)));
  }
  // Time by time, the places taking turns, backwards.
  const std::size_t count = std::size(times);
  int covered = 0;
  for (std::size_t k = 0; k < count; ++k) {
    for (std::size_t i = places.size(); i-- > 0;) {
      const std::string answer = described(old_polish_clock(places[i], times[k]));
      EXPECT_EQ(answer, by_place[i * count + k]) << "place " << i << " time " << k;
      covered += answer != "none";
    }
  }
  EXPECT_GT(covered, 0);
  // Lwów's coordinates in today's Poland are another place.
  bool differs = false;
  for (std::size_t k = 0; k < count; ++k) differs |= by_place[count + k] != by_place[k];
  EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace houses::zones

namespace houses::cuspreport {
namespace {

// A chart's record at an atlas place, given by the command line's fields.
BirthRecord record_at(const zones::Town& town, const char* date, const char* time,
                      const char* zone = nullptr, const char* summer = nullptr) {
  static std::vector<PlaceOnMap> kept;  // the fields point at it
  kept.reserve(64);
  kept.push_back(
      PlaceOnMap{town.name, town.local ? town.local : town.name, town.country, town.zone});
  const std::string lon = std::to_string(town.longitude), lat = std::to_string(town.latitude);
  static std::vector<std::string> texts;
  texts.reserve(256);
  texts.push_back(lon);
  const std::string_view lon_text = texts.back();
  texts.push_back(lat);
  const std::string_view lat_text = texts.back();
  BirthFields fields;
  fields[Field::kDate] = date;
  fields[Field::kTime] = time;
  fields[Field::kLon] = lon_text;
  fields[Field::kLat] = lat_text;
  if (zone) fields[Field::kZone] = zone;
  if (summer) fields[Field::kSummer] = summer;
  fields.place = &kept.back();
  auto record = birth_record_from(fields);
  EXPECT_TRUE(std::holds_alternative<BirthRecord>(record)) << town.name << " " << date;
  if (!std::holds_alternative<BirthRecord>(record)) return {};
  return std::get<BirthRecord>(record);
}

double offset_hours(const BirthRecord& birth) {
  return birth.utc_offset_hours + (birth.summer_time ? 1 : 0);
}

bool any_note_has(const BirthRecord& birth, const std::string& part) {
  for (const std::string& note : birth.notes) {
    if (note.find(part) != std::string::npos) return true;
  }
  return false;
}

struct OffsetCase {
  zones::Town town;
  const char* date;
  double hours;  // in all, summer time included
  const char* zone;
};

TEST(PlaceClocks, OffsetsOfOldPolishPlaces) {
  using namespace zones;
  const OffsetCase cases[] = {
      {kLwow, "1930-06-01", 1, "Europe/Warsaw"},
      {kGrodno, "1930-06-01", 1, "Europe/Warsaw"},
      {kKrakow, "1900-06-01", 1, "Europe/Vienna"},  // not Warsaw Mean Time's +1:24
      {kPoznan, "1900-06-01", 1, "Europe/Berlin"},
      {kKatowice, "1900-06-01", 1, "Europe/Berlin"},
      {kWarszawa, "1900-06-01", 1.4, "Europe/Warsaw"},  // Warsaw Mean Time
      {kWroclaw, "1940-05-15", 2, "Europe/Berlin"},     // CEST from 1 April 1940
      {kWarszawa, "1940-05-15", 1, "Europe/Warsaw"},    // the GG only from 23 June
      {kLwow, "1940-05-15", 3, "Europe/Moscow"},
      {kKrakow, "1917-06-01", 2, "Europe/Vienna"},  // Austria's summer time
      {kLwow, "1975-06-01", 3, "Europe/Kyiv"},      // after the supplement: the atlas' zone
  };
  for (const OffsetCase& c : cases) {
    const BirthRecord birth = record_at(c.town, c.date, "12:00");
    EXPECT_DOUBLE_EQ(offset_hours(birth), c.hours) << c.town.name << " " << c.date;
    EXPECT_EQ(birth.zone, c.zone) << c.town.name << " " << c.date;
  }
}

TEST(PlaceClocks, Notes) {
  using namespace zones;
  // The supplement's zone instead of the atlas', named.
  const BirthRecord lwow = record_at(kLwow, "1930-06-01", "12:00");
  EXPECT_TRUE(any_note_has(lwow, "Europe/Warsaw zamiast strefy Europe/Kyiv")) << lwow.notes.size();
  // An unsettled period says so and names the other offset.
  const BirthRecord krakow = record_at(kKrakow, "1920-06-01", "12:00");
  EXPECT_TRUE(any_note_has(krakow, "żadne źródło nie rozstrzyga"));
  EXPECT_TRUE(any_note_has(
      krakow, "Inna możliwość w tym okresie: UTC+02:00 (strefa Europe/Warsaw)"));  // EET in 1920
  // A settled place far from borders: nothing to say.
  EXPECT_TRUE(record_at(kPoznan, "1930-06-01", "12:00").notes.empty());
  // Near the GG's border while the GG and the Reich differed.
  const Town lowicz = {"Łowicz", 52.10653, 19.94481, "PL", "Europe/Warsaw"};
  EXPECT_TRUE(
      any_note_has(record_at(lowicz, "1940-05-15", "12:00"), "UTC+02:00 (strefa Europe/Berlin)"));
  // Explicit zone wins, with a note when it disagrees.
  const BirthRecord given = record_at(kLwow, "1930-06-01", "12:00", "Europe/Kyiv");
  EXPECT_DOUBLE_EQ(offset_hours(given), 2);
  EXPECT_EQ(given.zone, "Europe/Kyiv");
  EXPECT_TRUE(any_note_has(given, "Podana strefa Europe/Kyiv daje UTC+02:00"));
  EXPECT_TRUE(any_note_has(given, "to UTC+01:00 (strefa Europe/Warsaw"));
  EXPECT_TRUE(record_at(kLwow, "1930-06-01", "12:00", "1", "nie").notes.empty());
  // Elsewhere, before 1970: the zone's city is not the place.
  EXPECT_TRUE(any_note_has(record_at(kKrakow, "1950-06-01", "12:00"),
                           "dzieje zegarów jej miasta, nie miejscowości Kraków"));
  EXPECT_TRUE(record_at(kKrakow, "1970-06-01", "12:00").notes.empty());
  EXPECT_TRUE(record_at(kWarszawa, "1950-06-01", "12:00").notes.empty());
  const Town lyon = {"Lyon", 45.74846, 4.84671, "FR", "Europe/Paris"};
  EXPECT_EQ(record_at(lyon, "1950-06-01", "12:00").notes.size(), 1u);
}

TEST(PlaceClocks, LocalMeanTimeForAnyDate) {
  using namespace zones;
  for (const char* date : {"1800-06-01", "1930-06-01", "2020-06-01"}) {
    const BirthRecord birth = record_at(kKrakow, date, "12:00", "LMT");
    EXPECT_DOUBLE_EQ(birth.utc_offset_hours, birth.longitude.degrees / 15) << date;
    EXPECT_FALSE(birth.summer_time) << date;
    EXPECT_TRUE(birth.local_mean_time) << date;
    EXPECT_EQ(birth.zone, "LMT") << date;
  }
}

}  // namespace
}  // namespace houses::cuspreport

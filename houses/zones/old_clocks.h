// The old clocks of Polish lands, 1880–1946: a supplement to the tz
// database for places from the atlas.
//
// The database keeps, before 1970, only the history of each zone's own
// city, and the atlas gives every place its modern zone: Lwów gets Kyiv's
// history, Poznań in 1900 Warsaw's. Here a place in today's Poland or in
// the Poland of 1922–1939 gets the history of the zone whose clock the
// state governing it kept (the Russian partition Warsaw's, the Prussian
// partition and Germany Berlin's, Galicia Vienna's...), found from the
// borders of the time (detail/polish_borders.inc) and the rules of
// detail/polish_clock_rules.cpp, each of which names its source.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zones/time_zone.h"

namespace houses::zones {

// The name under which the place's own local mean time (longitude / 15
// hours) is asked for, as a zone: --zone LMT, and the supplement's clock
// of the Russian Empire's western lands.
inline constexpr std::string_view kLocalMeanTimeZone = "LMT";

// Where a place is: degrees, east and north positive, and the country it
// is in today (the atlas' ISO code, "PL"). Places in today's Lithuania are
// left to the database: its zone's own city, Vilnius, kept the region's
// clock.
struct MapPlace {
  double latitude = 0;
  double longitude = 0;
  std::string country_code;
};

// Another clock a place may have kept, and why.
struct OtherClock {
  enum class Reason {
    border,     // the other side of a border within the borders' accuracy
    change,     // the other side of a change of state or clock within a day, or
                // within the change's own uncertainty
    unsettled,  // the other possibility of a period no source settles
  };
  std::string zone;  // same forms as OldClock::zone
  Reason reason = Reason::border;
};

// The clock the supplement gives a place at a clock reading.
struct OldClock {
  // The zone whose history applies: a database name ("Europe/Berlin"),
  // kLocalMeanTimeZone, or "" for the place's own modern zone.
  std::string zone;
  // Whose clock it was, in Polish: "zabór pruski (Cesarstwo Niemieckie)".
  std::string_view state;
  // One line naming where the rule comes from.
  std::string_view source;
  // Where no source settles the period: a Polish sentence saying so
  // (without a final full stop); empty otherwise.
  std::string_view unsettled;
  // Other zones whose clock the place may have kept. Each zone once (the
  // first reason found: unsettled, change, border), `zone` not among them;
  // a caller names those whose offset differs.
  std::vector<OtherClock> alternatives;
};

// The supplement's clock for `place` at the local clock reading `when`
// (proleptic Gregorian), or nothing where it does not apply: outside the
// lands it covers, before 1880 or after 1946.
std::optional<OldClock> old_polish_clock(const MapPlace& place, const CivilTime& when);

// The stated accuracy of the borders, kilometres: a place nearer than this
// to a border gets the other side's clock among the alternatives.
inline constexpr double kBorderAccuracyKm = 10;

}  // namespace houses::zones

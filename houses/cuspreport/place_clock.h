// The clock of a birth place from the atlas: the zone whose history gives
// it (the old Polish clocks' supplement, else the place's own zone), and
// the notes a chart carries about it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "chart/chart.h"

namespace houses::cuspreport {

// What the atlas says of a birth place, beyond its coordinates.
struct PlaceOnMap {
  std::string name;        // Polish, "Lwów"
  std::string local_name;  // the data's own, "Lviv"
  std::string country_code;
  std::string zone;  // its modern zone, "Europe/Kyiv"
};

// Sets the record's offset, summer time and zone from the place's clock at
// the record's date, clock time and coordinates, and adds its notes. The
// Polish reason when the clock reading cannot be placed (a skipped or
// repeated hour).
std::optional<std::string> apply_place_clock(BirthRecord& birth, const PlaceOnMap& place,
                                             std::optional<bool> summer);

// For a zone given explicitly (`given`: the option's text) at a place:
// a note when the place's clock gives another offset at that time, and the
// note on the database's history before 1970.
void note_given_zone(BirthRecord& birth, const PlaceOnMap& place, std::string_view given,
                     std::optional<bool> summer);

}  // namespace houses::cuspreport

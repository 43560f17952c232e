// --place and --find-place: places from the atlas, which is opened only
// when one of them is given.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "atlas/atlas.h"
#include "chart/chart.h"
#include "cuspreport/place_clock.h"

namespace houses::cuspreport {

// What a place gives the chart: the longitude, latitude and zone as option
// texts (for the options not given), and the place for the record.
struct PlaceFields {
  std::string lon, lat, zone;
  BirthPlace place;
  PlaceOnMap on_map;
  std::vector<std::string> notes;  // how the place was chosen, where not plainly
};

// Why a text names no one place: the reason, and the places to list (one a
// line, indented), if any.
struct PlaceRefusal {
  std::string reason;
  std::string list;
};

// The atlas, opened once for the run; nothing after its message when it
// cannot be read.
const atlas::Atlas* run_atlas();

// The one place `text` means (Atlas::pick), or why it names none.
std::variant<PlaceFields, PlaceRefusal> look_up_place(const atlas::Atlas& atlas,
                                                      std::string_view text);

// The place `text` names, or the exit status after the message: 2 when it
// names no place or several (then they are listed), 1 when the atlas
// cannot be read. Its notes are on standard error as well.
std::variant<PlaceFields, int> place_fields(std::string_view text);

// --find-place: the matching places, best first, on standard output; 0, or
// 1 when none matches or the atlas cannot be read.
int run_find_place(std::string_view text);

}  // namespace houses::cuspreport

// Polish texts for the zones' results, for messages and report lines.
#pragma once

#include <string>
#include <string_view>

#include "zones/time_zone.h"

namespace houses::zones {

// One sentence without a final full stop, naming the zone and what is wrong,
// e.g. "w strefie Europe/Warsaw nie było godziny 02:30 dnia 1990-03-25:
// zegary przestawiono z +01:00 na +02:00".
std::string describe_zone_error(const ZoneError& error, std::string_view zone_name,
                                const CivilTime& when);

// How the offset was found, for a report line, e.g. "Europe/Warsaw, +02:00
// (CEST, czas letni)" or "Europe/Warsaw, +01:19:45.6 (czas średni miejscowy
// miejsca urodzenia)".
std::string describe_zone_offset(const ZoneOffset& offset, std::string_view zone_name);

}  // namespace houses::zones

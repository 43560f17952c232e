// The birth-data dialog of the calculator: date and time of birth, time
// zone and summer time, then longitude and latitude, each group asked again
// until the user confirms it.
#pragma once

#include <optional>

#include "chart/chart.h"
#include "console/console.h"

namespace houses::cuspreport {

// Runs both groups of questions. The record keeps every date typed in a
// rejected pass (the report echoes them) and the degrees and minutes as
// typed. Nothing when the input ends before the dialog is complete.
std::optional<BirthRecord> ask_birth_data(Console& console);

// The summer-time key: "t"/"T" (yes) and "l"/"L" (summer time) take an hour
// off; "n"/"N" (no) and "z"/"Z" (winter time) do not.
bool is_summer_time_key(char lt);

}  // namespace houses::cuspreport

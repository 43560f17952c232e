// The time windows' parts of a chart's JSON object and CSV row.
#pragma once

#include <optional>
#include <string>

#include "chart/detail/time_windows.h"

namespace houses {

// ,"window":{"from":…,"until":…} for a planet's object (null for an open end,
// the whole window null for a body without one) and, with the uncertainty,
// ,"certain":…,"alternatives":[{"house":…,"dwada":…,"at":…},…].
void append_body_window_json(std::string& out, const std::optional<BodyWindow>& body,
                             bool with_uncertainty);

// ,"angles_windows":{"ascendant":{"sign":"Le","from":…,"until":…},"midheaven":…,
// "descendant":…,"imum_coeli":…}, with the uncertainty each also with
// "certain" and "alternatives" ([{"sign":…,"at":…},…]); an angle that is not
// a number is null.
void append_angles_windows_json(std::string& out, const TimeWindows& windows);

// The columns <body>_from,<body>_until[,<body>_certain] for every body, then
// <angle>_from,<angle>_until[,<angle>_certain] for every angle, each after
// its comma.
void append_window_csv_header(std::string& out, bool with_uncertainty);

// The row's fields for those columns, each after its comma: empty for an
// open end or a placement without a window.
void append_window_csv(std::string& out, const TimeWindows& windows);

}  // namespace houses

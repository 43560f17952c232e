// The planets against an independent implementation: astronomy-engine (MIT),
// run with node over a few hundred dates from 1800 to 2100 and a few near
// 1000 and 3000. Bounds hold from 1800 to 2050 (1' for the Sun, the Moon,
// Mercury, Venus, Mars, Neptune and Pluto; 2' for Jupiter, Saturn and
// Uranus); every range's maximum is printed for the README.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "planets/planets.h"

namespace houses::planets {
namespace {

constexpr double kFirst1800 = 2378496.5;   // 1800 January 1, 0h
constexpr double kFirst2050 = 2469807.5;   // 2050 January 1, 0h
constexpr double kFirst2100 = 2488069.5;   // 2100 January 1, 0h
constexpr double kModelFirst = 2086295.0;  // J2000 - 365250 days: the model's first TT day (1000)
constexpr double kModelEnd = 2816795.0;    // J2000 + 365250 days: its last (3000)

struct Range {
  const char* name;
  std::vector<double> dates;  // Julian Days, UT
  bool positions = true;      // false: Delta T alone is compared
};

// Dates spread evenly but not on a grid (the fractional parts of multiples
// of the golden ratio), so that no period of a body is sampled in step.
std::vector<double> spread(double first, double end, int count) {
  std::vector<double> dates;
  for (int i = 0; i < count; ++i) {
    const double fraction = std::fmod(0.5 + i * 0.6180339887498949, 1.0);
    dates.push_back(first + fraction * (end - first));
  }
  return dates;
}

std::vector<Range> ranges() {
  return {{"1800-2050", spread(kFirst1800, kFirst2050, 300)},
          {"2050-2100", spread(kFirst2050, kFirst2100, 60)},
          // Twenty years inside either end of the model (the UT a little
          // less than the TT there, by Delta T of 26 and 74 minutes).
          {"1000-1020", spread(kModelFirst + 0.1, kModelFirst + 20 * 365.25, 20)},
          {"2980-3000", spread(kModelEnd - 20 * 365.25, kModelEnd - 0.1, 20)},
          // Delta T through every piece of its polynomials, -1000 to 3200.
          {"Delta T", spread(1356174.5, 2890000.5, 200), false}};
}

double bound_arcmin(std::string_view body) {
  return body == "jupiter" || body == "saturn" || body == "uranus" ? 2.0 : 1.0;
}

// What was measured in each range (README), with a margin of about a half:
// a change that loses accuracy shows here long before it reaches the bounds.
// Longitude, arcminutes; ranges in the order of ranges().
double measured_arcmin(std::string_view body, std::size_t range) {
  struct Row {
    const char* body;
    double limit[4];
  };
  static const Row rows[] = {
      {"sun", {0.06, 0.04, 0.08, 0.08}},    {"moon", {0.3, 0.15, 5.0, 4.0}},
      {"mercury", {0.27, 0.27, 0.5, 0.65}}, {"venus", {0.23, 0.17, 0.6, 0.6}},
      {"mars", {1.0, 0.65, 1.6, 1.25}},     {"jupiter", {1.6, 1.2, 0.85, 1.5}},
      {"saturn", {1.8, 1.8, 1.95, 2.35}},   {"uranus", {1.8, 1.8, 0.85, 1.2}},
      {"neptune", {0.38, 0.4, 0.21, 0.55}}, {"pluto", {0.15, 0.29, 0, 0}},
  };
  for (const Row& row : rows) {
    if (body == row.body) return row.limit[range];
  }
  return 0;
}

// Runs the node script; "" when node or the package is not there.
std::string reference_positions(const std::vector<double>& dates, std::string& why_not) {
  const std::filesystem::path folder = HOUSES_ACCURACY_DIR;
  if (std::system("node --version >/dev/null 2>&1") != 0) {
    why_not = "node is not installed (scripts/install-deps installs it)";
    return "";
  }
  if (!std::filesystem::exists(folder / "node_modules/astronomy-engine/package.json")) {
    why_not = "astronomy-engine is not installed: run `npm ci` in " + folder.string() +
              " (scripts/install-deps does)";
    return "";
  }
  const std::filesystem::path list =
      std::filesystem::temp_directory_path() / ("planets_dates_" + std::to_string(getpid()));
  {
    std::ofstream out(list);
    out.precision(17);
    for (double d : dates) out << d << '\n';
  }
  const std::string command =
      "cd '" + folder.string() + "' && node positions.js '" + list.string() + "'";
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, n);
    if (pclose(pipe) != 0) {
      why_not = "node positions.js failed";
      text.clear();
    }
  }
  std::filesystem::remove(list);
  return text;
}

struct Maximum {
  double longitude_arcmin = 0;
  double latitude_arcmin = 0;
  double at = 0;  // the date of the largest longitude error
  int compared = 0;
};

TEST(PlanetsAccuracy, AgainstAstronomyEngine) {
  std::vector<Range> all = ranges();
  std::vector<double> dates;
  std::vector<int> range_of;
  for (std::size_t r = 0; r < all.size(); ++r) {
    for (double d : all[r].dates) {
      dates.push_back(d);
      range_of.push_back(static_cast<int>(r));
    }
  }
  std::string why_not;
  const std::string text = reference_positions(dates, why_not);
  if (text.empty()) GTEST_SKIP() << "accuracy test skipped: " << why_not;

  std::vector<PlanetPositions> ours;
  for (double d : dates) ours.push_back(compute_planets(d));

  // maximum[range][body]
  std::vector<std::map<std::string, Maximum>> maximum(all.size());
  std::istringstream in(text);
  std::size_t index;
  std::string body;
  double longitude, latitude;
  int lines = 0;
  double worst_delta_t = 0;
  while (in >> index >> body >> longitude >> latitude) {
    ++lines;
    ASSERT_LT(index, dates.size());
    const PlanetPositions& p = ours[index];
    if (body == "delta_t") {
      // The same polynomials, transcribed independently.
      EXPECT_NEAR(p.delta_t_seconds, longitude, 1e-6) << "JD(UT) " << dates[index];
      worst_delta_t = std::max(worst_delta_t, std::fabs(p.delta_t_seconds - longitude));
      continue;
    }
    if (!all[range_of[index]].positions) continue;
    const BodyPosition* mine = nullptr;
    for (const BodyPosition& b : p.bodies) {
      if (body_id(b.body) == body) mine = &b;
    }
    ASSERT_NE(mine, nullptr) << body;
    if (!mine->available()) {
      // Only Pluto, outside its series, may lack a position inside 1000-3000.
      EXPECT_EQ(mine->body, Body::kPluto) << body << " at JD " << dates[index];
      EXPECT_TRUE(dates[index] < 2409542.5 || dates[index] >= kFirst2100) << dates[index];
      continue;
    }
    double dl = std::remainder(mine->longitude - longitude, 360.0) * 60.0;
    double db = (mine->latitude - latitude) * 60.0;
    Maximum& m = maximum[range_of[index]][body];
    ++m.compared;
    if (std::fabs(dl) > m.longitude_arcmin) {
      m.longitude_arcmin = std::fabs(dl);
      m.at = dates[index];
    }
    m.latitude_arcmin = std::max(m.latitude_arcmin, std::fabs(db));
    if (range_of[index] == 0) {
      EXPECT_LE(std::fabs(dl), bound_arcmin(body))
          << body << " at JD(UT) " << dates[index] << ": ours " << mine->longitude
          << ", astronomy-engine " << longitude;
    }
    EXPECT_LE(std::fabs(dl), measured_arcmin(body, range_of[index]))
        << body << " in " << all[range_of[index]].name << " at JD(UT) " << dates[index] << ": ours "
        << mine->longitude << ", astronomy-engine " << longitude;
  }
  EXPECT_EQ(lines, static_cast<int>(dates.size()) * 11);

  // The figures for the README: maximum differences in arcminutes.
  std::ostringstream table;
  table.setf(std::ios::fixed);
  table.precision(2);
  table << "maximum |ours - astronomy-engine|, arcminutes of longitude (latitude):\n";
  table << "body     ";
  for (const Range& r : all) {
    if (r.positions) table << "  " << r.name << " (" << r.dates.size() << ")  ";
  }
  table << '\n';
  for (Body b : kBodies) {
    const std::string name(body_id(b));
    if (b == Body::kMeanNode) continue;
    table << name << std::string(9 - name.size(), ' ');
    for (std::size_t r = 0; r < all.size(); ++r) {
      if (!all[r].positions) continue;
      const Maximum& m = maximum[r][name];
      if (m.compared == 0) {
        table << "  not available      ";
      } else {
        table << "  " << std::setw(6) << m.longitude_arcmin << " (" << std::setw(5)
              << m.latitude_arcmin << ")     ";
      }
    }
    table << '\n';
  }
  table.precision(9);
  table << "Delta T: largest difference " << worst_delta_t << " s\n";
  std::cout << table.str();
}

}  // namespace
}  // namespace houses::planets

// Which of the supplement's lands a point is in: its partition before
// 1914, and its side in 1939 (detail/polish_borders.inc holds the borders).
#pragma once

#include <span>

namespace houses::zones::detail {

struct GeoPoint {
  double longitude = 0;  // degrees east
  double latitude = 0;   // degrees north
};

// The state a land belonged to from 1815 to 1914.
enum class Partition : unsigned char {
  kKingdom = 1,  // the Kingdom of Poland (Russian partition)
  kGalicia = 2,  // Galicia and Austrian Silesia (Austria)
  kPrussia = 4,  // the Prussian partition and the rest of Germany
  kEmpire = 8,   // the Russian Empire outside the Kingdom (the eastern lands)
};

// Where a land stood from 1922 to 1945.
enum class Side : unsigned char {
  kGermany = 1,     // outside Poland of 1922–1939: Germany, the Free City of Danzig
  kAnnexed = 2,     // Poland of 1939, annexed to the Reich in 1939
  kGovernment = 4,  // Poland of 1939, the General Government of 1939
  kSoviet = 8,      // Poland of 1939, east of the demarcation line of 1939
};

struct Lands {
  bool covered = false;  // in today's Poland or in Poland of 1922–1939
  Partition partition = Partition::kPrussia;
  Side side = Side::kGermany;
  bool polish_now = false;
};

// Even-odd rule: whether `point` is inside the closed polygon `ring`.
bool inside(std::span<const GeoPoint> ring, GeoPoint point);

// The lands of `point`; `polish_now` says whether it is in today's Poland.
// Not covered: neither in today's Poland nor in Poland of 1922–1939, or in
// today's Lithuania (whose zone's own city, Vilnius, kept the region's clock).
Lands lands_at(GeoPoint point, bool polish_now, bool lithuanian_now);

}  // namespace houses::zones::detail

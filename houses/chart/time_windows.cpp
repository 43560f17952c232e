// The windows: one scan of the moments around the birth on each side,
// shared by every body and angle, each chart computed once and kept for the
// bisections of every placement that changed in the same step.
#include "chart/detail/time_windows.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_map>

#include "chart/chart.h"

namespace houses {
namespace {

// What a chart says of one placement, as a number: a body's house and
// dwada (100 * house + dwada), an angle's sign; kNone where it has none,
// kUnreadable where no chart could be made for the moment.
constexpr int kNone = -1;
constexpr int kUnreadable = -2;

int placement_key(const std::optional<planets::Placement>& placed) {
  return placed ? 100 * placed->house + placed->dwada : kNone;
}

planets::Placement placement_of(int key) { return {key / 100, key % 100}; }

std::array<double, kAngleCount> angle_longitudes(const Angles& angles) {
  return {angles.ascendant, angles.midheaven, angles.descendant, angles.imum_coeli};
}

int sign_key(double longitude) { return std::isfinite(longitude) ? sign_of(longitude) : kNone; }

// The placements of one chart: the bodies' first (when asked for), then the
// angles'.
constexpr int kTracks = planets::kBodyCount + kAngleCount;
struct Snapshot {
  bool with_bodies = false;
  std::array<int, kTracks> keys{};
  // With the bodies: their longitudes and the dwady, for guessing where a
  // body crosses a dwada's edge.
  std::array<double, planets::kBodyCount> longitudes{};
  decltype(Chart::domy) domy{};
};

// An arc in degrees brought into (-180, 180].
double signed_arc(double degrees) {
  double arc = std::fmod(degrees, 360.0);
  if (arc > 180) arc -= 360;
  if (arc <= -180) arc += 360;
  return arc;
}

// Where body `body` stands in the dwada of `key` at `snapshot`: 0 at the
// dwada's start, 1 at its end, below 0 or from 1 on once it has left it.
std::optional<double> fraction_in_dwada(const Snapshot& snapshot, int body, int key) {
  if (!snapshot.with_bodies || key < 0) return std::nullopt;
  const int start = kDwadyPerHouse * (key / 100 - 1) + (key % 100 - 1);
  const double first = snapshot.domy[start];
  const double width = signed_arc(snapshot.domy[(start + 1) % kDwady] - first);
  const double fraction = signed_arc(snapshot.longitudes[body] - first) / width;
  if (!std::isfinite(fraction) || !(width > 0)) return std::nullopt;
  return fraction;
}

// The second at which body `body` leaves the dwada of `key`, guessed from
// its place in the dwada at `same` (inside) and at `other` (left it), as if
// it moved evenly: the last second inside, or none without a guess.
std::optional<std::int64_t> guessed_edge(const Snapshot& at_same, const Snapshot& at_other,
                                         std::int64_t same, std::int64_t other, int body, int key) {
  const auto inside = fraction_in_dwada(at_same, body, key);
  const auto left = fraction_in_dwada(at_other, body, key);
  if (!inside || !left || *left == *inside) return std::nullopt;
  const double edge = *left >= 1 ? 1 : *left < 0 ? 0 : -1;
  if (edge < 0) return std::nullopt;
  const double at = static_cast<double>(same) +
                    (edge - *inside) / (*left - *inside) * static_cast<double>(other - same);
  if (!std::isfinite(at)) return std::nullopt;
  return static_cast<std::int64_t>(other > same ? std::floor(at) : std::ceil(at));
}

// The charts of the moments around one birth, each computed once.
class MomentCharts {
 public:
  explicit MomentCharts(const BirthClock& clock) : clock_(clock) {}

  const Snapshot& at(std::int64_t seconds, bool with_bodies) {
    auto found = kept_.find(seconds);
    if (found != kept_.end() && (found->second.with_bodies || !with_bodies)) return found->second;
    Snapshot& snapshot = kept_[seconds];
    snapshot.with_bodies = with_bodies;
    const std::optional<BirthRecord> record = clock_.record_at(seconds);
    if (!record) {
      snapshot.with_bodies = true;
      snapshot.keys.fill(kUnreadable);
      return snapshot;
    }
    // Only the angles: the same numbers without the division's points.
    if (!with_bodies) return fill_angles(snapshot, compute_angles(*record));
    Chart chart = compute_chart(*record);
    add_planets(chart);
    for (int i = 0; i < planets::kBodyCount; ++i) {
      snapshot.keys[i] = placement_key(chart.planets->placements[i]);
      snapshot.longitudes[i] = chart.planets->positions.bodies[i].longitude;
    }
    snapshot.domy = chart.domy;
    return fill_angles(snapshot, chart.angles);
  }

 private:
  static const Snapshot& fill_angles(Snapshot& snapshot, const Angles& found) {
    const auto angles = angle_longitudes(found);
    for (int a = 0; a < kAngleCount; ++a)
      snapshot.keys[planets::kBodyCount + a] = sign_key(angles[a]);
    return snapshot;
  }

  const BirthClock& clock_;
  std::unordered_map<std::int64_t, Snapshot> kept_;
};

// One placement followed along one side of the birth.
struct Track {
  int index = 0;                     // into Snapshot::keys
  int birth_key = 0;                 // at the birth moment
  int current = 0;                   // the last key seen going away from the birth
  bool active = true;                // still followed
  std::optional<std::int64_t> edge;  // the window's last second on this side, once found
  std::vector<std::pair<int, std::int64_t>> changes;  // later keys and where each begins
  bool is_body() const { return index < planets::kBodyCount; }
};

Track track_of(int index, int key) {
  Track track;
  track.index = index;
  track.birth_key = key;
  track.current = key;
  return track;
}

// Follows the tracks on the side `direction` (+1 after the birth, -1
// before), up to the search's end; alternatives are kept as far as
// `uncertainty_seconds` from the birth.
void scan_side(MomentCharts& charts, std::vector<Track>& tracks, int direction,
               std::int64_t uncertainty_seconds) {
  std::int64_t previous = 0;
  for (std::int64_t reach = kWindowStepSeconds;; reach += kWindowStepSeconds) {
    const std::int64_t distance = std::min(reach, kWindowSearchSeconds);
    const std::int64_t seconds = direction * distance;
    bool bodies = false, any = false;
    for (const Track& track : tracks) {
      if (!track.active) continue;
      any = true;
      bodies = bodies || track.is_body();
    }
    if (!any) return;
    for (Track& track : tracks) {
      if (!track.active) continue;
      std::int64_t from = previous;
      // Every change between the last step and this one, nearest first.
      while (track.active && charts.at(seconds, bodies).keys[track.index] != track.current) {
        // Bisection; for a body its first two probes are the seconds on
        // either side of where its motion says it leaves the dwada.
        std::int64_t same = from, other = seconds;
        std::optional<std::int64_t> probe;
        if (track.is_body()) {
          probe = guessed_edge(charts.at(same, true), charts.at(other, true), same, other,
                               track.index, track.current);
        }
        for (int probes = 0; std::llabs(other - same) > 1; ++probes) {
          const bool between = probe && (*probe - same) * (other - *probe) > 0;
          const std::int64_t middle = between && probes < 2 ? *probe : same + (other - same) / 2;
          const bool holds = charts.at(middle, track.is_body()).keys[track.index] == track.current;
          (holds ? same : other) = middle;
          // The guess's other side next: the edge is between the two.
          if (probe) probe = middle + (holds ? 1 : -1) * (other > same ? 1 : -1);
        }
        const int next = charts.at(other, track.is_body()).keys[track.index];
        if (!track.edge) track.edge = same;
        if (std::llabs(other) > uncertainty_seconds) {
          track.active = false;
          break;
        }
        if (next >= 0) track.changes.emplace_back(next, other);
        track.current = next;
        from = other;
      }
      if (track.active && track.edge && distance >= uncertainty_seconds) track.active = false;
    }
    previous = seconds;
    if (distance == kWindowSearchSeconds) return;
  }
}

}  // namespace

int sign_of(double longitude) {
  int sign = static_cast<int>(std::floor(longitude / 30));
  // The quotient may round up onto the next sign's start.
  if (sign > 0 && longitude < 30.0 * sign) --sign;
  if (sign < 11 && longitude >= 30.0 * (sign + 1)) ++sign;
  return std::clamp(sign, 0, 11);
}

TimeWindows compute_time_windows(const Chart& chart, const BirthClock& clock,
                                 std::optional<double> uncertainty_minutes) {
  TimeWindows windows;
  windows.uncertainty_minutes = uncertainty_minutes;
  windows.birth_date = clock.birth().date;
  const std::int64_t uncertainty_seconds =
      uncertainty_minutes ? static_cast<std::int64_t>(std::llround(*uncertainty_minutes * 60)) : 0;

  // The birth moment's placements, as the chart has them.
  std::vector<Track> tracks;
  if (chart.planets) {
    for (int i = 0; i < planets::kBodyCount; ++i) {
      const int key = placement_key(chart.planets->placements[i]);
      if (key >= 0) tracks.push_back(track_of(i, key));
    }
  }
  const auto angles = angle_longitudes(chart.angles);
  for (int a = 0; a < kAngleCount; ++a) {
    const int key = sign_key(angles[a]);
    if (key >= 0) tracks.push_back(track_of(planets::kBodyCount + a, key));
  }

  MomentCharts charts(clock);
  std::vector<Track> before = tracks, after = tracks;
  scan_side(charts, before, -1, uncertainty_seconds);
  scan_side(charts, after, +1, uncertainty_seconds);

  auto moment = [&](std::int64_t seconds) { return clock.moment_at(seconds); };
  for (std::size_t t = 0; t < tracks.size(); ++t) {
    const Track& early = before[t];
    const Track& late = after[t];
    TimeWindow window;
    if (early.edge) window.from = moment(*early.edge);
    if (late.edge) window.until = moment(*late.edge);
    const bool certain =
        !uncertainty_minutes || ((!early.edge || *early.edge <= -uncertainty_seconds) &&
                                 (!late.edge || *late.edge >= uncertainty_seconds));
    if (tracks[t].is_body()) {
      BodyWindow body;
      body.placement = placement_of(tracks[t].birth_key);
      body.window = window;
      body.certain = certain;
      for (auto it = early.changes.rbegin(); it != early.changes.rend(); ++it) {
        if (auto at = moment(it->second))
          body.alternatives.push_back({placement_of(it->first), *at});
      }
      for (const auto& [key, seconds] : late.changes) {
        if (auto at = moment(seconds)) body.alternatives.push_back({placement_of(key), *at});
      }
      windows.bodies[tracks[t].index] = body;
    } else {
      AngleWindow angle;
      angle.sign = tracks[t].birth_key;
      angle.window = window;
      angle.certain = certain;
      for (auto it = early.changes.rbegin(); it != early.changes.rend(); ++it) {
        if (auto at = moment(it->second)) angle.alternatives.push_back({it->first, *at});
      }
      for (const auto& [key, seconds] : late.changes) {
        if (auto at = moment(seconds)) angle.alternatives.push_back({key, *at});
      }
      windows.angles[tracks[t].index - planets::kBodyCount] = angle;
    }
  }
  return windows;
}

void add_time_windows(Chart& chart, const BirthClock& clock,
                      std::optional<double> uncertainty_minutes) {
  chart.windows = compute_time_windows(chart, clock, uncertainty_minutes);
}

}  // namespace houses

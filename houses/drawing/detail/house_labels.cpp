#include "drawing/detail/house_labels.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <span>

#include "drawing/detail/small_array.h"

namespace houses::drawing::detail {
namespace {

constexpr double kLineGap = 3;     // between the lines of a column, along its ray
constexpr double kRowGap = 8;      // between a column's inner end and the next row's outer end
constexpr double kSpacing = 1.5;   // more between neighbouring columns, picture units
constexpr double kShrink = 0.9;    // a crowded sector's labels are cut by this factor at a time
constexpr double kSmallest = 0.4;  // and no further than this part of their size
constexpr double kInnermost = kDwadaOuter + 4;  // the rows end outside the dwada ring
constexpr double kArcReserve = 1.02;

// The directions a sector is sampled in, every half degree from its start
// to its end.
std::vector<Direction> sample_directions(Sector sector) {
  const int steps = static_cast<int>(std::ceil(sector.width() / 0.5));
  // A house of up to 60 degrees without the heap.
  constexpr std::size_t kFewSamples = 121;
  const auto count = static_cast<std::size_t>(steps) + 1;
  SmallArray<double, kFewSamples> angles(count), radians(count), sines(count), cosines(count);
  for (int step = 0; step <= steps; ++step) {
    angles[static_cast<std::size_t>(step)] = sector.from + std::fmin(sector.width(), 0.5 * step);
  }
  directions(angles, radians, sines, cosines);
  std::vector<Direction> samples(angles.size());
  for (std::size_t k = 0; k < samples.size(); ++k) samples[k] = {cosines[k], sines[k]};
  return samples;
}

// The longest a column of a label can be in any direction across a sector:
// the lines' extents along the ray in the sector's sample directions, every
// half degree (between samples they change by less than the unit added).
double longest_column(std::span<const Size> sizes, const std::vector<Direction>& samples) {
  double longest = 0;
  for (const Direction& d : samples) {
    double length = 0;
    for (const Size& size : sizes) length += radial_extent(size, d) + kLineGap;
    longest = std::fmax(longest, length - kLineGap + 1);
  }
  return longest;
}

// A column set at an angle with its outer end at a radius: the middles of
// its lines, and the half-arc (degrees) it takes as seen from the centre.
struct Column {
  std::vector<PlacedLine> lines;
  double half_arc;
};

// The labels' lines' sizes at a font scale, taken once for every try at it.
class ScaledSizes {
 public:
  ScaledSizes(const std::vector<BodyLabel>& labels, double scale) : first_(labels.size() + 1) {
    for (std::size_t i = 0; i < labels.size(); ++i) {
      first_[i] = sizes_.size();
      for (const Run& line : labels[i].lines) sizes_.push_back(run_size(line, line.size * scale));
    }
    first_.back() = sizes_.size();
  }
  // Label i's, from the outside in.
  std::span<const Size> of(std::size_t i) const {
    return std::span<const Size>(sizes_).subspan(first_[i], first_[i + 1] - first_[i]);
  }

 private:
  std::vector<Size> sizes_;
  std::vector<std::size_t> first_;
};

// The half-arc alone of a column of lines of the given sizes, or with its
// lines set where `lines` is given.
double set_column(std::span<const Size> sizes, double angle, double top, Point centre,
                  std::vector<PlacedLine>* lines) {
  const Direction d = direction(angle);
  double half_arc = 0;
  double r = top;
  for (const Size& size : sizes) {
    const double along = radial_extent(size, d);
    const double across = tangential_extent(size, d) / 2 + kSectorMargin + kSpacing / 2;
    const double middle = r - along / 2;
    // Every point of the box is at least this far along the ray and at most
    // `across` from it: the arc it subtends is within across / nearest.
    const double nearest = r - along;
    half_arc = std::fmax(half_arc, across / nearest * kDegreesPerRadian);
    // The run itself is given to the layout that is kept (give_runs).
    if (lines != nullptr) lines->push_back({Run{}, on_ray(centre, middle, d), size});
    r -= along + kLineGap;
  }
  return half_arc;
}

Column set_column(std::span<const Size> sizes, double angle, double top, Point centre) {
  Column column{{}, 0};
  column.lines.reserve(sizes.size());
  column.half_arc = set_column(sizes, angle, top, centre, &column.lines);
  return column;
}

double column_half_arc(std::span<const Size> sizes, double angle, double top, Point centre) {
  return set_column(sizes, angle, top, centre, nullptr);
}

// Spreads arcs of the given half-widths round their wanted places (offsets
// within [0, width]) so that none overlaps the next and all lie within
// [0, width]: groups that touch are joined and centred on their members'
// places (least squares), then pushed back inside the ends. The wanted
// places are in increasing order. Nothing when they cannot fit.
struct Group {
  std::size_t first, count;
  double width, sum;  // sum of (wanted start - offset of that start in the group)
};

// A sector's labels, and the room taken for them without the heap.
constexpr std::size_t kFewLabels = 16;

// Written to `placed`, of the wanted places' count.
void spread_in(std::span<const double> wanted, std::span<const double> half, double width,
               std::span<double> placed) {
  SmallArray<Group, kFewLabels> groups(wanted.size());
  std::size_t count = 0;  // groups so far
  const auto start = [&](const Group& g) {
    return std::clamp(g.sum / static_cast<double>(g.count), 0.0, width - g.width);
  };
  for (std::size_t k = 0; k < wanted.size(); ++k) {
    groups[count++] = {k, 1, 2 * half[k], wanted[k] - half[k]};
    while (count > 1) {
      const Group& before = groups[count - 2];
      if (start(before) + before.width <= start(groups[count - 1])) break;
      const Group last = groups[--count];
      Group& joined = groups[count - 1];
      joined.sum += last.sum - joined.width * static_cast<double>(last.count);
      joined.count += last.count;
      joined.width += last.width;
    }
  }
  for (std::size_t i = 0; i < count; ++i) {
    const Group& g = groups[i];
    double at = start(g);
    for (std::size_t k = g.first; k < g.first + g.count; ++k) {
      placed[k] = at + half[k];
      at += 2 * half[k];
    }
  }
}

// One try: the labels (in the order of their offsets) dealt in turn to a
// number of rows, their lines of the sizes at a scale. Nothing when some row
// does not fit.
std::optional<std::vector<PlacedColumn>> lay_out(const std::vector<BodyLabel>& labels,
                                                 const ScaledSizes& sizes,
                                                 const std::vector<double>& offsets, Sector sector,
                                                 Point centre, std::size_t rows, double length) {
  std::vector<PlacedColumn> placed(labels.size());
  for (std::size_t row = 0; row < rows; ++row) {
    // Every rows-th label from this row's first.
    const std::size_t count = (labels.size() - row + rows - 1) / rows;
    SmallArray<std::size_t, kFewLabels> members(count);
    SmallArray<double, kFewLabels> wanted(count), half(count), at(count);
    for (std::size_t k = 0; k < count; ++k) {
      members[k] = row + k * rows;
      at[k] = wanted[k] = offsets[members[k]];
    }
    const double top = kBodyLabels - static_cast<double>(row) * (length + kRowGap);
    // A column's arc depends on its direction: each round spreads the
    // columns with the widest arc each has had so far, until none is wider
    // where it ended up than the arc it was spread with.
    bool settled = false;
    for (int round = 0; round < 8 && !settled; ++round) {
      settled = round > 0;
      double total = 0;
      for (std::size_t k = 0; k < members.size(); ++k) {
        const double arc = column_half_arc(sizes.of(members[k]), sector.from + at[k], top, centre);
        if (arc > half[k]) {
          // A little more than it needs here, so that moving it a little
          // does not call for another round.
          half[k] = arc * kArcReserve;
          settled = false;
        }
        total += 2 * half[k];
      }
      if (total > sector.width()) return std::nullopt;
      if (!settled) spread_in(wanted, half, sector.width(), at);
    }
    if (!settled) return std::nullopt;
    for (std::size_t k = 0; k < members.size(); ++k) {
      const BodyLabel& label = labels[members[k]];
      Column column = set_column(sizes.of(members[k]), sector.from + at[k], top, centre);
      placed[members[k]] = {label.name, label.angle,           reduced_degrees(sector.from + at[k]),
                            top,        static_cast<int>(row), std::move(column.lines)};
    }
  }
  return placed;
}

}  // namespace

double Sector::width() const {
  const double w = reduced_degrees(to - from);
  return w == 0 ? 360 : w;
}

double Sector::offset(double angle) const { return reduced_degrees(angle - from); }

std::vector<PlacedColumn> place_in_sector(std::vector<BodyLabel> labels, Sector sector,
                                          Point centre) {
  if (labels.empty()) return {};
  // In the order of their places across the sector, ties in the order given.
  std::stable_sort(labels.begin(), labels.end(), [&](const BodyLabel& a, const BodyLabel& b) {
    return sector.offset(a.angle) < sector.offset(b.angle);
  });
  std::vector<double> offsets;
  for (const BodyLabel& label : labels) offsets.push_back(sector.offset(label.angle));

  const std::vector<Direction> samples = sample_directions(sector);
  double scale = 1.0;
  for (;; scale *= kShrink) {
    const bool last = scale * kShrink < kSmallest;
    const ScaledSizes sizes(labels, scale);
    double length = 0;
    for (std::size_t i = 0; i < labels.size(); ++i) {
      length = std::fmax(length, longest_column(sizes.of(i), samples));
    }
    const std::size_t room = static_cast<std::size_t>(
        std::floor((kBodyLabels - kInnermost + kRowGap) / (length + kRowGap)));
    for (std::size_t rows = 1; rows <= std::min(room, labels.size()); ++rows) {
      if (auto placed = lay_out(labels, sizes, offsets, sector, centre, rows, length)) {
        give_runs(*placed, labels, scale);
        return std::move(*placed);
      }
    }
    if (last) {
      // Not even the smallest labels fit (a sliver of a house beyond the
      // polar circle holding a crowd): each as near its own place as keeps
      // it inside the arc, as small as they go, in as many rows as there
      // is room for. Only here can labels overlap.
      const std::size_t rows = std::max<std::size_t>(1, std::min(room, labels.size()));
      std::vector<PlacedColumn> placed;
      for (std::size_t i = 0; i < labels.size(); ++i) {
        const std::size_t row = i % rows;
        const double top = kBodyLabels - static_cast<double>(row) * (length + kRowGap);
        const double half = column_half_arc(sizes.of(i), labels[i].angle, top, centre);
        const double width = sector.width();
        const double at =
            2 * half >= width ? width / 2 : std::clamp(offsets[i], half, width - half);
        Column column = set_column(sizes.of(i), sector.from + at, top, centre);
        placed.push_back({labels[i].name, labels[i].angle, reduced_degrees(sector.from + at), top,
                          static_cast<int>(row), std::move(column.lines)});
      }
      give_runs(placed, labels, scale);
      return placed;
    }
  }
}

}  // namespace houses::drawing::detail

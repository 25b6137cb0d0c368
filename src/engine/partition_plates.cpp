// Partition plates in the lanes of the laid-out tubes. The walk jumps a lane where a row or a tube
// meets it, which can lie a lane width and a step away from the plate's nominal place, and a pending
// lane leaves the tube before it straddling the nominal line. So every plate is put in a gap that the
// tubes really leave:
// - a horizontal lane where the walk took it (it records the height); the axis plate on the axis;
// - the vertical axis plate on the axis;
// - a column plate of 10 and 12 in the best gap of its band near its nominal place: the widest (any
//   gap of 2 bs is wide enough), the nearest of equals. Its rows take the lane at different places, so
//   only the gaps common to all of them can hold a straight plate.
// A gap of 2 bs or more holds the plate bs from the tubes either side, as near its nominal place as
// that allows; a narrower gap holds it midway.
#include "engine/partition_plates.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/arrangement.h"

namespace ruvo {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// Gaps and clearances are compared to this, in mm: the walk's steps are sums of doubles.
constexpr double kTolerance = 1e-9;

// The space between two tube surfaces across a plate; an end is infinite where no tube lies beyond.
struct Gap {
  double low;
  double high;
};

// The gaps between the tubes of radius r centred at `centres` (unordered; sorted here).
std::vector<Gap> GapsBetween(std::vector<double>& centres, double r) {
  std::sort(centres.begin(), centres.end());
  std::vector<Gap> gaps;
  double low = -kInf;  // the highest surface of the tubes so far
  for (const double c : centres) {
    // Touching or overlapping tubes leave no gap.
    if (c - r - low > kTolerance) gaps.push_back({low, c - r});
    low = std::max(low, c + r);
  }
  gaps.push_back({low, kInf});
  return gaps;
}

PlacedPlate InGap(const Gap& gap, double nominal, double bs, bool horizontal) {
  PlacedPlate plate{horizontal, nominal, nominal, PlateLane::Clear, 0};
  if (gap.low + bs <= gap.high - bs) {
    plate.at = std::clamp(nominal, gap.low + bs, gap.high - bs);
  } else {
    plate.at = gap.low / 2 + gap.high / 2;
  }
  plate.clearance = std::min(plate.at - gap.low, gap.high - plate.at);
  plate.lane = plate.clearance >= bs - kTolerance ? PlateLane::Clear : PlateLane::Narrow;
  return plate;
}

PlacedPlate WithoutLane(double nominal, bool horizontal) {
  return {horizontal, nominal, nominal, PlateLane::None, 0};
}

// The plate in the gap between the tubes that holds v, where that gap lies wholly above `floor`: the
// nearest surfaces below and above v, in one pass over the tubes.
template <typename Centres>
PlacedPlate InGapHolding(const Centres& centres, double r, double v, double floor, double nominal, double bs,
                         bool horizontal) {
  Gap gap{-kInf, kInf};
  bool covered = false;
  centres([&](double c) {
    if (c + r <= v) {
      gap.low = std::max(gap.low, c + r);
    } else if (c - r >= v) {
      gap.high = std::min(gap.high, c - r);
    } else {
      covered = true;
    }
  });
  // Touching tubes leave no gap, as in GapsBetween.
  if (covered || !(gap.high - gap.low > kTolerance) || gap.low < floor) return WithoutLane(nominal, horizontal);
  return InGap(gap, nominal, bs, horizontal);
}

// The best gap near `nominal` right of the axis: a gap reaching over the axis is the axis's own.
PlacedPlate InBestGap(std::vector<double>& centres, double r, double nominal, double bs, double reach) {
  if (centres.empty()) return InGap({-kInf, kInf}, nominal, bs, false);
  const Gap* best = nullptr;
  double bestWidth = 0;  // capped at 2 bs
  double bestDistance = kInf;
  const std::vector<Gap> gaps = GapsBetween(centres, r);
  for (const Gap& gap : gaps) {
    if (gap.low < 0) continue;
    const double distance = nominal < gap.low ? gap.low - nominal : nominal > gap.high ? nominal - gap.high : 0;
    if (distance > reach) continue;
    const double width = std::min(gap.high - gap.low, 2 * bs);
    if (best == nullptr || width > bestWidth + kTolerance ||
        (width > bestWidth - kTolerance && distance < bestDistance)) {
      best = &gap;
      bestWidth = width;
      bestDistance = distance;
    }
  }
  return best != nullptr ? InGap(*best, nominal, bs, false) : WithoutLane(nominal, false);
}

// Visits the height of every tube.
struct HeightsOf {
  const LayoutResult& result;
  template <typename Visit>
  void operator()(Visit&& visit) const {
    for (int k = 1; k <= result.tubeCount; ++k) visit(result.Tube(k).y);
  }
};

class PlateFinder {
 public:
  explicit PlateFinder(const LayoutResult& result)
      : result_(result),
        r_(result.request.d0 / 2),
        bs_(result.bs),
        // A column lane lies within a lane width and a step of its nominal place.
        reach_(result.request.d0 + 2 * result.bs + result.request.Pt) {}

  // The horizontal axis plate.
  PlacedPlate AxisAcross() const { return InGapHolding(HeightsOf{result_}, r_, 0, -kInf, 0, bs_, true); }

  // A lane across the sheet, in the gap right above the row at `rowBelow` (NaN: the walk never took
  // the lane), above the plate (or the axis) at `floor`.
  PlacedPlate Across(double nominal, double rowBelow, double floor) const {
    if (std::isnan(rowBelow)) return WithoutLane(nominal, true);
    // Just above the row's surface; a row with no tube left (it lay beyond the limit) is the open gap.
    return InGapHolding(HeightsOf{result_}, r_, rowBelow + r_ + kTolerance, floor, nominal, bs_, true);
  }

  // The vertical axis plate of the band between `bottom` and `top`.
  PlacedPlate Axis(double bottom, double top) const {
    auto centres = [&](auto&& visit) {
      for (int k = 1; k <= result_.tubeCount; ++k) {
        const CircleRecord& tube = result_.Tube(k);
        if (tube.y > bottom && tube.y < top) visit(tube.x);
      }
    };
    return InGapHolding(centres, r_, 0, -kInf, 0, bs_, false);
  }

  // A column plate of the band between `bottom` and `top`, right of the axis.
  PlacedPlate Column(double nominal, double bottom, double top) const {
    // Tubes farther out than this cannot bound a gap within reach.
    const double window = nominal + reach_ + 2 * bs_ + 2 * r_;
    std::vector<double> centres = CentresIn(bottom, top, -r_, window);
    return InBestGap(centres, r_, nominal, bs_, reach_);
  }

 private:

  // The x of the tubes whose centres lie in the band and whose surfaces reach into (left, right).
  std::vector<double> CentresIn(double bottom, double top, double left, double right) const {
    std::vector<double> centres;
    for (int k = 1; k <= result_.tubeCount; ++k) {
      const CircleRecord& tube = result_.Tube(k);
      if (tube.y > bottom && tube.y < top && tube.x + r_ > left && tube.x - r_ < right) {
        centres.push_back(tube.x);
      }
    }
    return centres;
  }

  const LayoutResult& result_;
  double r_;
  double bs_;
  double reach_;
};

// The region of coordinate v (0 ... plates.size()) between plates listed in ascending order of
// sign * position. A plate without a lane joins the regions either side of it: its tubes count on
// the side nearer the axis.
size_t RegionOf(const std::vector<PlacedPlate>& plates, double v, double sign) {
  const size_t m = plates.size();
  auto drawn = [&](size_t i) { return plates[i].lane != PlateLane::None; };
  auto at = [&](size_t i) { return sign * plates[i].at; };
  if (v >= 0) {
    // Right of the last drawn plate between the axis and v.
    for (size_t i = m; i-- > 0;) {
      if (drawn(i) && at(i) >= 0 && at(i) < v) return i + 1;
    }
  } else {
    // Left of the first drawn plate between v and the axis.
    for (size_t i = 0; i < m; ++i) {
      if (drawn(i) && at(i) <= 0 && at(i) > v) return i;
    }
  }
  // No plate drawn between v and the axis: the region at the axis.
  size_t left = 0;
  while (left < m && sign * plates[left].nominal < 0) ++left;
  return left;
}

PlacedPlate Mirrored(PlacedPlate plate) {
  plate.nominal = -plate.nominal;
  plate.at = -plate.at;
  return plate;
}

// The lanes across the sheet above the axis, outward: the inner lane, the main lane.
struct LevelPlan {
  double nominal;
  double rowBelow;  // the row right below the lane where the walk took it; NaN: never
};

std::vector<LevelPlan> UpperLevels(const ArrangementInfo& info, const LayoutResult& result) {
  const double Rl = result.effectiveLimitRadius;
  std::vector<LevelPlan> levels;
  if (info.innerLane != 0) levels.push_back({info.innerLane * Rl, result.innerLaneRow});
  if (info.mainLane != 0) levels.push_back({info.mainLane * Rl, result.mainLaneRow});
  return levels;
}

}  // namespace

int PartitionPlates::Count(PlateLane lane) const {
  int count = 0;
  for (const PlacedPlate& level : levels) count += level.lane == lane;
  for (size_t b = 0; b < bands.size(); ++b) {
    // The plates of a band joined to another have nothing to part; they are not counted.
    if (!Holds(b)) continue;
    for (const PlacedPlate& cut : bands[b].cuts) count += cut.lane == lane;
  }
  return count;
}

PartitionPlates PlacePartitionPlates(const LayoutResult& result) {
  PartitionPlates plates;
  const ArrangementInfo* info = FindArrangement(result.request.passCode);
  if (info == nullptr) {
    plates.bands.push_back({kInf, -kInf, {}});
    return plates;
  }
  const PlateFinder finder(result);

  // The tubes are mirror images about both axes: the plates below the axis and left of it are the
  // images of those above and right of it, so the drawing stays exactly symmetric.
  // Outward from the axis, each lane above the plate before it; then listed from the top down.
  std::vector<PlacedPlate> upper;
  double floor = 0;
  if (info->horizontalAxisPlate) {
    upper.push_back(finder.AxisAcross());
    floor = upper.back().at;
  }
  for (const LevelPlan& level : UpperLevels(*info, result)) {
    upper.push_back(finder.Across(level.nominal, level.rowBelow, floor));
    if (upper.back().lane != PlateLane::None) floor = upper.back().at;
  }
  plates.levels.assign(upper.rbegin(), upper.rend());
  const size_t images = upper.size() - (info->horizontalAxisPlate ? 1 : 0);
  for (size_t i = images; i-- > 0;) plates.levels.push_back(Mirrored(plates.levels[i]));

  const size_t n = plates.levels.size();
  plates.bands.resize(n + 1);
  for (size_t b = 0; b <= n; ++b) {
    PlateBand& band = plates.bands[b];
    // A band reaches to the nearest plates drawn above and below it: a plate without a lane joins
    // the band beyond it to the band on the axis side.
    band.top = kInf;
    for (size_t i = b; i-- > 0;) {
      if (plates.levels[i].lane != PlateLane::None) {
        band.top = plates.levels[i].at;
        break;
      }
    }
    band.bottom = -kInf;
    for (size_t i = b; i < n; ++i) {
      if (plates.levels[i].lane != PlateLane::None) {
        band.bottom = plates.levels[i].at;
        break;
      }
    }
    // A band beyond the main lanes: the topmost one (and its image, the lowest).
    const bool outside = info->mainLane != 0 && (b == 0 || b == n);
    const bool hasAxis = info->verticalPlate == VerticalPlate::FromFirstRow ||
                         (info->verticalPlate == VerticalPlate::FromFirstRowToMainLane && !outside) ||
                         (info->verticalPlate == VerticalPlate::FromMainLane && outside);
    const double columnFraction =
        !outside ? info->centralColumn : info->outerColumn == 0 ? 0 : info->outerColumn + result.request.partitionOffset;
    const double column = columnFraction * result.effectiveLimitRadius;
    if (!plates.Holds(b)) {
      // Its tubes count in the band that took it in; its own plates have nothing to part.
      if (column != 0) band.cuts.push_back(WithoutLane(-column, false));
      if (hasAxis) band.cuts.push_back(WithoutLane(0, false));
      if (column != 0) band.cuts.push_back(WithoutLane(column, false));
    } else if (n - b < b) {
      band.cuts = plates.bands[n - b].cuts;
    } else if (column != 0) {
      const PlacedPlate right = finder.Column(column, band.bottom, band.top);
      band.cuts.push_back(Mirrored(right));
      if (hasAxis) band.cuts.push_back(finder.Axis(band.bottom, band.top));
      band.cuts.push_back(right);
    } else if (hasAxis) {
      band.cuts.push_back(finder.Axis(band.bottom, band.top));
    }
  }

  const double R = result.LayoutShellDiameter / 2;
  // Half the chord of the shell at h; 0 beyond it.
  auto halfChord = [R](double h) { return std::fabs(h) < R ? std::sqrt(R * R - h * h) : 0.0; };
  for (size_t b = 0; b <= n; ++b) {
    const PlateBand& band = plates.bands[b];
    if (b < n && plates.levels[b].lane != PlateLane::None) {
      const double w = halfChord(band.bottom);
      plates.lines.push_back({-w, band.bottom, w, band.bottom});
    }
    for (const PlacedPlate& cut : band.cuts) {
      if (cut.lane == PlateLane::None) continue;
      // From the band's lower plate (or the shell) to its upper plate (or the shell).
      const double reach = halfChord(cut.at);
      const double top = std::min(band.top, reach);
      const double bottom = std::max(band.bottom, -reach);
      if (top > bottom) plates.lines.push_back({cut.at, top, cut.at, bottom});
    }
  }
  return plates;
}

bool PartitionPlates::Holds(size_t b) const {
  // A band above the axis is closed below by levels[b], one below it above by levels[b - 1].
  if (b < levels.size() && levels[b].nominal >= 0) return levels[b].lane != PlateLane::None;
  if (b > 0 && levels[b - 1].nominal <= 0) return levels[b - 1].lane != PlateLane::None;
  return true;  // the band across the axis
}

size_t PartitionPlates::BandOf(double y) const { return RegionOf(levels, -y, -1); }

size_t PartitionPlates::ColumnOf(size_t band, double x) const { return RegionOf(bands[band].cuts, x, 1); }

}  // namespace ruvo

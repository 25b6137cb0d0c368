// Placing the dummy tubes along the plates.
#include "built/dummy_tubes.h"

#include <algorithm>
#include <cmath>

#include "base/number_text.h"
#include "base/translation.h"
#include "built/plane_geometry.h"

namespace ruvo {
namespace {

size_t At(int i) { return static_cast<size_t>(i); }

// A lane with no room: %1 "x" or "y", %2 where the lane lies, %3 the ligament a dummy tube keeps, with
// their unit.
constexpr TranslatableText kLaneWithoutRoom = RUVO_TEXT(
    "TubeSheet",
    "%1 = %2 的分程通道放不下挡管：在折流板缺口之间、限定圆内、防冲板外，找不到与各管孔中心距不小于 d0 + %3 的位置");
constexpr TranslatableText kNoLaneAlongVerticalCuts = RUVO_TEXT(
    "TubeSheet", "没有顺着错流方向的分程通道 (折流板缺口竖直时为水平通道)：横穿错流的通道不放挡管");
constexpr TranslatableText kNoLaneAlongHorizontalCuts = RUVO_TEXT(
    "TubeSheet", "没有顺着错流方向的分程通道 (折流板缺口水平时为竖直通道)：横穿错流的通道不放挡管");

// Whether a dummy tube centred at (x, y) keeps the ligament to every hole of the field.
bool ClearOfHoles(const DummyTubeField& field, double x, double y) {
  const HoleSet& holes = field.holes;
  const double d0 = field.base.layout().request.d0;
  const double reach = d0 / 2 + std::max(d0 / 2, field.tieRodRadius) + kDummyTubeLigament;
  auto clearOf = [&](size_t i) {
    if (holes.kind[i] == HoleKind::Removed) return true;
    const double r = holes.kind[i] == HoleKind::TieRod ? field.tieRodRadius : d0 / 2;
    return std::hypot(holes.at[i].x - x, holes.at[i].y - y) >= d0 / 2 + r + kDummyTubeLigament - 1e-9;
  };
  bool clear = true;
  if (reach <= field.base.layout().request.Pt) {
    field.base.index().ForEachNear(x, y, reach, [&](int i) { clear = clear && clearOf(At(i)); });
  } else {
    for (int i = 0; i < holes.baseCount && clear; ++i) clear = clearOf(At(i));
  }
  for (size_t a = At(holes.baseCount); a < holes.at.size() && clear; ++a) clear = clearOf(a);
  return clear;
}

// A length of the notes with its unit: in mm as the notes always wrote it, in inches to kInchDecimals.
std::string NoteLength(double mm, LengthUnit unit, char separator) {
  std::string text = unit == LengthUnit::Millimetre ? FormatNumber(mm, separator)
                                                    : RoundedText(InUnit(mm, unit), kInchDecimals, separator);
  text += ' ';
  text += UnitName(unit);
  return text;
}

}  // namespace

std::string EmptyDummyLaneText(const EmptyDummyLane& lane, LengthUnit unit, char decimalSeparator) {
  if (lane.noLaneAlongFlow) return (lane.verticalCut ? kNoLaneAlongVerticalCuts : kNoLaneAlongHorizontalCuts).text();
  return FormatText(kLaneWithoutRoom, {lane.horizontal ? "y" : "x", NoteLength(lane.at, unit, decimalSeparator),
                                       NoteLength(kDummyTubeLigament, unit, decimalSeparator)});
}

DummyTubePlacement PlaceDummyTubes(const DummyTubeField& field, int pitches) {
  const BaseLayout& base = field.base;
  const LayoutResult& layout = base.layout();
  const double d0 = layout.request.d0;
  const double spacing = pitches * layout.request.Pt;
  const double inside = layout.effectiveLimitRadius - d0 / 2;
  const std::vector<LineRecord>& plates = base.plates();
  DummyTubePlacement placement;
  std::vector<CircleRecord>& tubes = placement.tubes;
  if (!(spacing > 0) || !(inside > 0)) return placement;

  auto fits = [&](size_t p, double x, double y) {
    if (!(inside > std::sqrt(x * x + y * y))) return false;
    if (!field.baffles.Holds(x, y, d0 / 2)) return false;
    if (field.plate != nullptr && InImpingementZone(*field.plate, x, y, d0 / 2 + layout.bs)) return false;
    for (size_t q = 0; q < plates.size(); ++q) {
      if (q != p && DistanceToSegment(plates[q], x, y) < d0 / 2 + layout.bs) return false;
    }
    for (const CircleRecord& t : tubes) {
      if (std::hypot(t.x - x, t.y - y) < d0 + kDummyTubeLigament - 1e-9) return false;
    }
    return ClearOfHoles(field, x, y);
  };
  bool anyLane = false;
  for (size_t p = 0; p < plates.size(); ++p) {
    const LineRecord& plate = plates[p];
    if (!field.baffles.AlongCrossFlow(plate)) continue;
    const bool horizontal = plate.y1 == plate.y2;
    anyLane = true;
    // Along the plate: x for a horizontal one, y for a vertical one; the plates run only so.
    const double from = std::max(std::min(horizontal ? plate.x1 : plate.y1, horizontal ? plate.x2 : plate.y2), -inside);
    const double to = std::min(std::max(horizontal ? plate.x1 : plate.y1, horizontal ? plate.x2 : plate.y2), inside);
    auto at = [&](double along) { return horizontal ? CircleRecord{along, plate.y1, d0 / 2} : CircleRecord{plate.x1, along, d0 / 2}; };
    // A lane narrower than a tube holds a dummy tube only between the tubes of the rows either side:
    // the places along the plate are those tubes' own and the midpoints between them.
    std::vector<double> tubesAlong;
    for (int i = 0; i < base.holeCount(); ++i) {
      const CircleRecord& h = base.hole(i);
      if (DistanceToSegment(plate, h.x, h.y) < 1.5 * d0 + layout.bs) tubesAlong.push_back(horizontal ? h.x : h.y);
    }
    std::sort(tubesAlong.begin(), tubesAlong.end());
    tubesAlong.erase(std::unique(tubesAlong.begin(), tubesAlong.end()), tubesAlong.end());
    std::vector<double> places = tubesAlong;
    for (size_t i = 0; i + 1 < tubesAlong.size(); ++i) places.push_back((tubesAlong[i] + tubesAlong[i + 1]) / 2);
    if (places.empty()) places.push_back(0);  // no tube beside the plate: any place along it
    std::vector<double> fitting;
    for (const double place : places) {
      if (place >= from && place <= to && fits(p, at(place).x, at(place).y)) fitting.push_back(place);
    }

    // Every spacing along the plate, from the axis across it or from half a spacing off it (both keep
    // the row symmetric), each taking the fitting place nearest it within half a pitch; of the two,
    // the one that places more, then the one nearer its marks. A mark halfway between two mirror
    // places takes neither.
    const double reach = layout.request.Pt / 2 + kPositionTolerance;
    std::vector<CircleRecord> best;
    double bestDeviation = 0;
    for (const double phase : {0.0, spacing / 2}) {
      std::vector<CircleRecord> row;
      double deviation = 0;
      for (double k = std::ceil((from - reach - phase) / spacing); phase + k * spacing <= to + reach; ++k) {
        const double mark = phase + k * spacing;
        double nearest = 0, distance = reach;
        bool tie = false;
        for (const double place : fitting) {
          const double d = std::fabs(place - mark);
          if (d < distance - kPositionTolerance) {
            nearest = place;
            distance = d;
            tie = false;
          } else if (d <= distance + kPositionTolerance && d < reach && place != nearest) {
            // As near as the nearest: the nearer the axis wins, a mirror image of it ties.
            tie = std::fabs(std::fabs(place) - std::fabs(nearest)) <= kPositionTolerance;
            if (!tie && std::fabs(place) < std::fabs(nearest)) nearest = place;
          }
        }
        if (distance >= reach || tie) continue;
        row.push_back(at(nearest + 0.0));  // + 0.0: no "-0" in the files
        deviation += distance;
      }
      if (row.size() > best.size() || (row.size() == best.size() && deviation < bestDeviation)) {
        best = std::move(row);
        bestDeviation = deviation;
      }
    }
    size_t added = 0;
    for (const CircleRecord& d : best) {
      // Marks a spacing apart may still take places closer than the ligament allows on a short spacing.
      const bool clash = std::any_of(tubes.begin(), tubes.end(), [&](const CircleRecord& t) {
        return std::hypot(t.x - d.x, t.y - d.y) < d0 + kDummyTubeLigament - 1e-9;
      });
      if (!clash) {
        tubes.push_back(d);
        ++added;
      }
    }
    if (added == 0) placement.emptyLanes.push_back({.horizontal = horizontal, .at = horizontal ? plate.y1 : plate.x1});
  }
  if (!anyLane && !plates.empty()) {
    placement.emptyLanes.push_back({.noLaneAlongFlow = true, .verticalCut = field.baffles.Vertical()});
  }
  return placement;
}

}  // namespace ruvo

// The holes of the tube sheet as built, for its solid.
#include "solid/sheet_holes.h"

#include <cmath>
#include <numbers>

#include "base/message_pattern.h"
#include "base/messages.h"
#include "base/user_error.h"
#include "built/tie_rod_thread.h"

namespace ruvo::solid {

// Walks the positions 1 to tubeCount in order and sorts each by its kind. Tube and plugged
// positions become through holes of the built tube hole's diameter, else d0. Tie rods become blind
// holes of the thread's tap drill. Removed and dummy-tube positions leave no hole.
SheetHoles SheetHolesOf(const BuiltLayout& built) {
  SheetHoles holes;
  const LayoutResult& layout = built.layout;
  const double tubeHole = built.tubeHole ? built.tubeHole->diameter : layout.request.d0;
  const double tapDrill = TieRodThreadOf(built).tapDrill;
  holes.blindDepth = built.tieRodThreadDepth;
  // Reserved for every position, the most through holes there can be.
  holes.through.reserve(static_cast<size_t>(layout.tubeCount));
  for (int k = 1; k <= layout.tubeCount; ++k) {
    const CircleRecord& at = layout.Tube(k);
    switch (built.Kind(k)) {
      case HoleKind::Tube:
      case HoleKind::Plugged: holes.through.push_back({at.x, at.y, tubeHole}); break;
      case HoleKind::TieRod: holes.blind.push_back({at.x, at.y, tapDrill}); break;
      case HoleKind::Removed:
      case HoleKind::DummyTube: break;
    }
  }
  return holes;
}

std::vector<DrilledHole> TubesOf(const BuiltLayout& built) {
  std::vector<DrilledHole> tubes;
  const LayoutResult& layout = built.layout;
  for (int k = 1; k <= layout.tubeCount; ++k) {
    if (built.Kind(k) != HoleKind::Tube && built.Kind(k) != HoleKind::Plugged) continue;
    const CircleRecord& at = layout.Tube(k);
    // Each tube is of d0, the tube's outside, not the tube-hole diameter SheetHolesOf drills.
    tubes.push_back({at.x, at.y, layout.request.d0});
  }
  return tubes;
}

void CheckTubes(const std::vector<DrilledHole>& tubes, const TubeSheetPlate& plate) {
  // Nothing is checked when no tubes are asked for (a stand-out not above 0, NaN included) or when
  // the sheet holds none.
  if (!(plate.tubesStandOut > 0) || tubes.empty()) return;
  // A list from TubesOf gives every tube d0, so the first tube's diameter stands for all of them.
  const double d0 = tubes.front().diameter;
  // The negated comparisons also refuse NaN; e.g. with d0 25 the wall must be above 0 and below
  // 12.5.
  if (!(plate.tubeWall > 0) || !(plate.tubeWall < d0 / 2)) {
    throw UserError(FormatText(messages::kTubeWallTooThick, {MessageNumber(plate.tubeWall), MessageNumber(d0)}));
  }
}

// The plate's disc less every through hole's disc, times the thickness, less each blind hole's
// disc times the blind depth, all in long double. E.g. a 100 mm plate 10 thick with one 20 mm
// through hole: (7853.98 − 314.16) × 10 ≈ 75398 mm3.
long double PlateVolume(const SheetHoles& holes, const TubeSheetPlate& plate) {
  const auto disc = [](long double diameter) { return std::numbers::pi_v<long double> * diameter * diameter / 4; };
  long double area = disc(plate.diameter);
  for (const DrilledHole& hole : holes.through) area -= disc(hole.diameter);
  long double blind = 0;
  for (const DrilledHole& hole : holes.blind) blind += disc(hole.diameter);
  return area * plate.thickness - blind * holes.blindDepth;
}

void CheckPlate(const SheetHoles& holes, const TubeSheetPlate& plate) {
  // !(x > 0) refuses NaN as well as 0 and below.
  if (!(plate.thickness > 0) || !(plate.diameter > 0)) throw UserError(messages::kSheetSizeNotPositive);
  if (!holes.blind.empty() && !(holes.blindDepth < plate.thickness)) throw UserError(messages::kSheetThinnerThanThread);
  // A hole must leave metal between it and the rim, or the face would not be one piece.
  const auto inside = [&](const DrilledHole& hole) {
    // Strictly inside, so a hole whose edge just meets the rim is refused: a 20 mm hole centred 40
    // from the centre of a 100 mm plate gives 40 + 10 = 50, not below 50.
    return std::hypot(hole.x, hole.y) + hole.diameter / 2 < plate.diameter / 2;
  };
  // Through and blind holes are checked alike; the first one reaching the rim throws.
  for (const auto* list : {&holes.through, &holes.blind}) {
    for (const DrilledHole& hole : *list) {
      if (!inside(hole)) throw UserError(messages::kSheetTooSmallForHoles);
    }
  }
}

}  // namespace ruvo::solid

// The U-tubes of a tube sheet as built.
#include "built/u_tubes_as_built.h"

#include <algorithm>

#include "engine/u_tubes.h"

namespace ruvo {
namespace {

// A hole that carries fluid or is plugged still holds a tube, so either can be one leg of a
// U-tube; a hole of any other kind cannot.
bool HoldsATube(HoleKind kind) { return kind == HoleKind::Tube || kind == HoleKind::Plugged; }

}  // namespace

std::vector<int> UTubeLegs(const BuiltLayout& built) {
  // Entries below zero mean the hole has no mirror image; they are skipped and stay as they are.
  std::vector<int> legs = UTubePartners(built.layout);
  for (size_t i = 0; i < legs.size(); ++i) {
    const int partner = legs[i];
    if (partner < 0) continue;
    // A tie rod is screwed into its hole: no bend joins it to the hole across the axis.
    if (!HoldsATube(built.kinds[i]) || !HoldsATube(built.kinds[static_cast<size_t>(partner)])) legs[i] = -1;
  }
  return legs;
}

std::vector<int> UTubeNumbers(const BuiltLayout& built, const std::vector<int>& order) {
  const std::vector<int> legs = UTubeLegs(built);
  // No partners at all means straight tubes.
  if (legs.empty()) return {};
  std::vector<int> numbers(legs.size(), 0);
  int next = 0;
  // `order` holds 1-based tube numbers. The first leg met numbers both legs. For example, if tubes
  // 5 and 8 are paired and 5 comes first, both get 1, and 8 is skipped later because it is already
  // numbered.
  for (const int k : order) {
    const size_t i = static_cast<size_t>(k) - 1;
    const int partner = legs[i];
    if (partner < 0 || numbers[i] != 0) continue;
    numbers[i] = ++next;
    numbers[static_cast<size_t>(partner)] = next;
  }
  return numbers;
}

std::vector<UTubeBend> UTubeBends(const BuiltLayout& built) {
  const std::vector<int> legs = UTubeLegs(built);
  struct Leg {
    double radius;
    bool plugged;
  };
  std::vector<Leg> upper;  // each U-tube once, by its upper leg
  for (size_t i = 0; i < legs.size(); ++i) {
    const double y = built.layout.Tube(static_cast<int>(i) + 1).y;
    // Only the leg above the axis is kept, so each U-tube is counted once; its distance from the
    // axis is the bend radius.
    if (legs[i] < 0 || !(y > 0)) continue;
    // One plugged leg makes the whole U-tube count as plugged.
    const bool plugged = built.kinds[i] == HoleKind::Plugged ||
                         built.kinds[static_cast<size_t>(legs[i])] == HoleKind::Plugged;
    upper.push_back({y, plugged});
  }
  std::sort(upper.begin(), upper.end(), [](const Leg& a, const Leg& b) { return a.radius < b.radius; });
  std::vector<UTubeBend> bends;
  for (const Leg& leg : upper) {
    // After sorting, equal radii are adjacent; exact equality groups them into one bend.
    if (bends.empty() || bends.back().radius != leg.radius) bends.push_back({leg.radius, 0, 0});
    ++(leg.plugged ? bends.back().plugged : bends.back().uTubes);
  }
  return bends;
}

UTubeTotals TotalsOf(const std::vector<UTubeBend>& bends) {
  UTubeTotals totals;
  for (const UTubeBend& bend : bends) {
    totals.uTubes += bend.uTubes;
    totals.plugged += bend.plugged;
  }
  return totals;
}

}  // namespace ruvo

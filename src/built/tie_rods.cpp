// Choosing the tie rods' positions.
#include "built/tie_rods.h"

#include <cmath>
#include <algorithm>
#include <numbers>
#include <optional>

namespace ruvo {
namespace {

constexpr double kOnAxis = 1e-9;  // mm: the walk puts axis tubes exactly on 0

// What one choice takes: one tube in the first quadrant's interior and its three images, a tube on
// an axis and its image across the other, or a single tube on an axis.
enum class Slot { Quadrant, VerticalPair, HorizontalPair, VerticalSingle, HorizontalSingle, MirrorPair };

struct Choice {
  Slot slot;
  double angle;  // radians, where on the edge
};

class Chooser {
 public:
  Chooser(const BaseLayout& base, const HoleSet& holes) : base_(base), holes_(holes) {
    taken_.assign(static_cast<size_t>(holes.baseCount), false);
    for (int i = 0; i < holes.baseCount; ++i) {
      if (holes.Free(i)) outer_ = std::max(outer_, std::hypot(holes.at[Index(i)].x, holes.at[Index(i)].y));
    }
    // The edge: the free tubes within three pitches of the outermost. The choices look there first.
    const double inner = outer_ - 3 * base.layout().request.Pt;
    for (int i = 0; i < holes.baseCount; ++i) {
      if (holes.Free(i) && std::hypot(holes.at[Index(i)].x, holes.at[Index(i)].y) >= inner) edge_.push_back(i);
    }
  }

  // The free, untaken hole at (x, y), or -1.
  int Available(double x, double y) const {
    const int i = base_.Find(x, y);
    return i >= 0 && holes_.Free(i) && !taken_[Index(i)] ? i : -1;
  }

  // The members of `slot` around hole i (all available), or empty.
  std::vector<int> Members(Slot slot, int i) const {
    const CircleRecord& h = holes_.at[Index(i)];
    const bool onV = std::fabs(h.x) <= kOnAxis, onH = std::fabs(h.y) <= kOnAxis;
    std::vector<int> members{i};
    auto add = [&](double x, double y) {
      const int j = Available(x, y);
      if (j < 0) return false;
      members.push_back(j);
      return true;
    };
    switch (slot) {
      case Slot::Quadrant:
        if (onV || onH || h.x < 0 || h.y < 0) return {};
        if (!add(-h.x, h.y) || !add(h.x, -h.y) || !add(-h.x, -h.y)) return {};
        return members;
      case Slot::VerticalPair:
        if (!onV || h.y <= kOnAxis || !add(h.x, -h.y)) return {};
        return members;
      case Slot::HorizontalPair:
        if (!onH || h.x <= kOnAxis || !add(-h.x, h.y)) return {};
        return members;
      case Slot::VerticalSingle: return onV && h.y > kOnAxis ? members : std::vector<int>{};
      case Slot::HorizontalSingle: return onH && h.x > kOnAxis ? members : std::vector<int>{};
      case Slot::MirrorPair:
        if (h.x <= kOnAxis || !add(-h.x, h.y)) return {};
        return members;
    }
    return {};
  }

  // The members of the slot nearest the edge point at `angle`, and their first's distance from it
  // (mm); no members when none is left.
  struct Found {
    std::vector<int> members;
    double distance = 0;
  };
  Found Nearest(const Choice& choice) const {
    Found found = NearestAmong(choice, edge_);
    if (found.members.empty() && (choice.slot == Slot::VerticalSingle || choice.slot == Slot::HorizontalSingle)) {
      // A single one on an axis whose tubes stop short of the edge: the outermost of them.
      std::vector<int> all(static_cast<size_t>(holes_.baseCount));
      for (int i = 0; i < holes_.baseCount; ++i) all[Index(i)] = i;
      found = NearestAmong(choice, all);
    }
    return found;
  }

  Found NearestAmong(const Choice& choice, const std::vector<int>& candidates) const {
    const double px = outer_ * std::cos(choice.angle), py = outer_ * std::sin(choice.angle);
    Found found;
    for (const int i : candidates) {
      const CircleRecord& h = holes_.at[Index(i)];
      const double d = std::hypot(h.x - px, h.y - py);
      if ((!found.members.empty() && d >= found.distance) || !holes_.Free(i) || taken_[Index(i)]) continue;
      std::vector<int> members = Members(choice.slot, i);
      if (members.empty()) continue;
      found = {std::move(members), d};
    }
    return found;
  }

  // Whether a pair on an axis lies on the edge (within two pitches of it).
  bool PairOnEdge(Slot slot) const {
    const Found found = Nearest({slot, slot == Slot::VerticalPair ? std::numbers::pi / 2 : 0});
    return !found.members.empty() && found.distance <= 2 * base_.layout().request.Pt;
  }
  bool SingleOnAxis(Slot slot) const { return !Nearest({slot, slot == Slot::VerticalSingle ? std::numbers::pi / 2 : 0}).members.empty(); }

  // Takes the slot's members nearest the edge point at the choice's angle; false when none is left.
  bool Take(const Choice& choice) {
    const Found found = Nearest(choice);
    for (const int j : found.members) {
      taken_[Index(j)] = true;
      chosen_.push_back(j);
    }
    return !found.members.empty();
  }

  const std::vector<int>& chosen() const { return chosen_; }

 private:
  static size_t Index(int i) { return static_cast<size_t>(i); }

  const BaseLayout& base_;
  const HoleSet& holes_;
  std::vector<bool> taken_;
  std::vector<int> chosen_;
  std::vector<int> edge_;  // hole indices
  double outer_ = 0;  // the outermost free tube's distance from the centre, mm
};

// The angles in the first quadrant's interior of `total` points spread evenly round the circle, the
// first at `start`.
std::vector<double> QuadrantAngles(int total, double start) {
  std::vector<double> angles;
  const double step = 2 * std::numbers::pi / total;
  for (int i = 0; i < total; ++i) {
    const double a = std::remainder(start + i * step, 2 * std::numbers::pi);
    if (a > 1e-9 && a < std::numbers::pi / 2 - 1e-9) angles.push_back(a);
  }
  return angles;
}

}  // namespace

int SymmetricTieRodCount(const BaseLayout& base, const HoleSet& holes, int least) {
  const Chooser chooser(base, holes);
  const bool axisPair = chooser.PairOnEdge(Slot::VerticalPair) || chooser.PairOnEdge(Slot::HorizontalPair);
  int n = std::max(least, 0);
  while (!(n % 4 == 0 || (n % 4 == 2 && axisPair))) ++n;
  return n;
}

std::vector<int> ChooseTieRods(const BaseLayout& base, const HoleSet& holes, int count) {
  Chooser chooser(base, holes);
  if (count <= 0) return {};
  const double half = std::numbers::pi / 2;
  const int quadrants = count / 4;
  const int rest = count % 4;

  std::vector<Choice> choices;
  std::optional<Slot> pair;
  if (rest >= 2) {
    if (chooser.PairOnEdge(Slot::VerticalPair)) {
      pair = Slot::VerticalPair;
    } else if (chooser.PairOnEdge(Slot::HorizontalPair)) {
      pair = Slot::HorizontalPair;
    }
  }
  if (pair == Slot::VerticalPair) {
    choices.push_back({Slot::VerticalPair, half});
    for (const double a : QuadrantAngles(4 * quadrants + 2, half)) choices.push_back({Slot::Quadrant, a});
  } else if (pair == Slot::HorizontalPair) {
    choices.push_back({Slot::HorizontalPair, 0});
    for (const double a : QuadrantAngles(4 * quadrants + 2, 0)) choices.push_back({Slot::Quadrant, a});
  } else {
    if (quadrants > 0) {
      for (const double a : QuadrantAngles(4 * quadrants, std::numbers::pi / (4 * quadrants))) {
        choices.push_back({Slot::Quadrant, a});
      }
    }
    // No axis holds a pair: two mirror images about the vertical axis, at the top.
    if (rest >= 2) choices.push_back({Slot::MirrorPair, half});
  }
  if (rest % 2 == 1) {
    // The odd one on the axis the pair does not use, the vertical one first.
    const bool vertical = pair != Slot::VerticalPair && chooser.SingleOnAxis(Slot::VerticalSingle);
    choices.push_back({vertical ? Slot::VerticalSingle : Slot::HorizontalSingle, vertical ? half : 0});
  }

  for (const Choice& choice : choices) {
    if (!chooser.Take(choice) && choice.slot == Slot::HorizontalSingle) {
      chooser.Take({Slot::VerticalSingle, half});
    }
  }
  std::vector<int> chosen = chooser.chosen();
  if (static_cast<int>(chosen.size()) > count) chosen.resize(static_cast<size_t>(count));
  return chosen;
}

}  // namespace ruvo

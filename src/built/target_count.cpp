// Removing tubes down to a target count.
#include "built/target_count.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ruvo {
namespace {

constexpr double kOnAxis = 1e-9;  // mm

struct Group {
  std::array<int, 4> members{};
  int size = 0;
  double radius = 0;  // mm
};

size_t At(int i) { return static_cast<size_t>(i); }

class Remover {
 public:
  Remover(const BaseLayout& base, HoleSet& holes) : base_(base), holes_(holes) {
    int compartments = 1;
    for (const int c : base.compartments()) compartments = std::max(compartments, c);
    perPass_.assign(At(compartments) + 1, 0);
    for (int i = 0; i < holes.baseCount; ++i) {
      if (holes.kind[At(i)] == HoleKind::Tube) ++perPass_[At(base.compartments()[At(i)])];
    }
    tubes_ = holes.Count(HoleKind::Tube);
  }

  int tubes() const { return tubes_; }

  // The free hole at (x, y) not yet in a group of this round, or -1.
  int FreeAt(double x, double y, const std::vector<bool>& grouped) const {
    const int i = base_.Find(x, y);
    return i >= 0 && holes_.Free(i) && !grouped[At(i)] ? i : -1;
  }

  // Groups of one round: `kind` 0 both axes, 1 the vertical axis (a U-tube bundle: the horizontal
  // axis, the two legs of a U-tube), 2 single tubes (none of a U-tube bundle).
  std::vector<Group> Groups(int kind) const {
    const bool uTube = base_.layout().request.uTube;
    std::vector<Group> groups;
    std::vector<bool> grouped(At(holes_.baseCount), false);
    for (int i = 0; i < holes_.baseCount; ++i) {
      if (!holes_.Free(i) || grouped[At(i)]) continue;
      const CircleRecord& h = holes_.at[At(i)];
      const bool onV = std::fabs(h.x) <= kOnAxis, onH = std::fabs(h.y) <= kOnAxis;
      Group g;
      g.radius = std::hypot(h.x, h.y);
      g.members[0] = i;
      g.size = 1;
      bool whole = true;
      auto image = [&](double x, double y) {
        const int j = FreeAt(x, y, grouped);
        if (j < 0 || j == i) {
          whole = false;
          return;
        }
        g.members[At(g.size++)] = j;
      };
      if (kind == 0) {
        if (onV && onH) continue;  // the centre tube is no part of the edge
        if (!onV) image(-h.x, h.y);
        if (!onH && whole) image(h.x, -h.y);
        if (!onV && !onH && whole) image(-h.x, -h.y);
      } else if (kind == 1 && uTube) {
        image(h.x, -h.y);
      } else if (kind == 1 && !onV) {
        image(-h.x, h.y);
      } else if (kind == 2 && uTube) {
        continue;  // half a U-tube is no tube
      }
      if (!whole) continue;
      for (int m = 0; m < g.size; ++m) grouped[At(g.members[At(m)])] = true;
      groups.push_back(g);
    }
    std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) { return a.radius > b.radius; });
    return groups;
  }

  // Removes groups of `groups` (outermost ring first, fullest compartments first) while `excess` > 0.
  void Remove(const std::vector<Group>& groups, int& excess) {
    const double ring = base_.layout().request.Pt;
    std::vector<bool> gone(groups.size(), false);
    size_t first = 0;
    while (excess > 0) {
      // A group too large now stays too large: the excess only shrinks.
      while (first < groups.size() && (gone[first] || groups[first].size > excess)) ++first;
      if (first == groups.size()) return;
      size_t best = first;
      double bestScore = -1;
      for (size_t g = first; g < groups.size() && groups[g].radius >= groups[first].radius - ring; ++g) {
        if (gone[g] || groups[g].size > excess || !StillFree(groups[g])) continue;
        const double score = Fullness(groups[g]);
        if (score > bestScore) {
          bestScore = score;
          best = g;
        }
      }
      gone[best] = true;
      if (!StillFree(groups[best])) continue;
      for (int m = 0; m < groups[best].size; ++m) {
        const int i = groups[best].members[At(m)];
        holes_.kind[At(i)] = HoleKind::Removed;
        --perPass_[At(base_.compartments()[At(i)])];
      }
      excess -= groups[best].size;
      tubes_ -= groups[best].size;
    }
  }

 private:
  bool StillFree(const Group& g) const {
    for (int m = 0; m < g.size; ++m) {
      if (!holes_.Free(g.members[At(m)])) return false;
    }
    return true;
  }

  // The mean tube count of the group's compartments.
  double Fullness(const Group& g) const {
    double sum = 0;
    for (int m = 0; m < g.size; ++m) sum += perPass_[At(base_.compartments()[At(g.members[At(m)])])];
    return sum / g.size;
  }

  const BaseLayout& base_;
  HoleSet& holes_;
  std::vector<int> perPass_;  // tubes of kind tube by compartment (index 1 ...)
  int tubes_ = 0;
};

}  // namespace

int RemoveToTarget(const BaseLayout& base, HoleSet& holes, int goal) {
  Remover remover(base, holes);
  int excess = remover.tubes() - goal;
  for (int kind = 0; kind < 3 && excess > 0; ++kind) remover.Remove(remover.Groups(kind), excess);
  return remover.tubes();
}

}  // namespace ruvo

// The holes while a tube sheet is built: the base layout's holes first (hole i is its tube i + 1),
// then the holes added by hand.
#pragma once

#include <vector>

#include "base/records.h"
#include "built/hole_kind.h"

namespace ruvo {

struct HoleSet {
  std::vector<CircleRecord> at;  // mm
  std::vector<HoleKind> kind;
  // Set by a hand edit: the rules (tie rods, impingement, target count) leave the hole as it is.
  std::vector<bool> pinned;
  int baseCount = 0;

  // A tube that a rule may take or remove.
  bool Free(int i) const {
    const auto k = static_cast<size_t>(i);
    return kind[k] == HoleKind::Tube && !pinned[k];
  }
  int Count(HoleKind k) const {
    int n = 0;
    for (const HoleKind h : kind) n += h == k;
    return n;
  }
};

}  // namespace ruvo

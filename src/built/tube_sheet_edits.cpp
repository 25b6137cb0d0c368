// Editing the list of hand edits.
#include "built/tube_sheet_edits.h"

#include <cmath>
#include <unordered_set>

namespace ruvo {
namespace {

// A position to the thousandth of a mm: the same double gives the same key.
struct Key {
  long long x;
  long long y;
  bool operator==(const Key&) const = default;
};
struct KeyHash {
  size_t operator()(const Key& k) const { return std::hash<long long>()(k.x * 1000003LL ^ k.y); }
};
Key KeyOf(double x, double y) { return {std::llround(x * 1000), std::llround(y * 1000)}; }

}  // namespace

void SetHoleKinds(TubeSheetEdits& edits, std::span<const HolePosition> positions, HoleKind kind) {
  std::unordered_set<Key, KeyHash> changed;
  for (const HolePosition& p : positions) changed.insert(KeyOf(p.x, p.y));
  std::erase_if(edits.holes, [&](const HoleEdit& e) { return changed.count(KeyOf(e.x, e.y)) > 0; });
  for (const HolePosition& p : positions) edits.holes.push_back({p.x, p.y, kind});
}

}  // namespace ruvo

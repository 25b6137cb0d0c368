// Editing the list of hand edits; the names of the inlet's fluids.
#include "built/tube_sheet_edits.h"

#include <cmath>
#include <unordered_set>
#include <utility>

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

constexpr std::pair<NozzleFluid, const char*> kFluidNames[] = {
    {NozzleFluid::Clean, "clean"}, {NozzleFluid::Liquid, "liquid"}, {NozzleFluid::TwoPhase, "two-phase"}};

}  // namespace

const char* NameOf(NozzleFluid fluid) {
  for (const auto& [value, name] : kFluidNames) {
    if (value == fluid) return name;
  }
  return "clean";
}

std::optional<NozzleFluid> NozzleFluidNamed(std::string_view name) {
  for (const auto& [value, text] : kFluidNames) {
    if (name == text) return value;
  }
  return std::nullopt;
}

void SetHoleKinds(TubeSheetEdits& edits, std::span<const HolePosition> positions, HoleKind kind) {
  std::unordered_set<Key, KeyHash> changed;
  for (const HolePosition& p : positions) changed.insert(KeyOf(p.x, p.y));
  std::erase_if(edits.holes, [&](const HoleEdit& e) { return changed.count(KeyOf(e.x, e.y)) > 0; });
  for (const HolePosition& p : positions) edits.holes.push_back({p.x, p.y, kind});
}

}  // namespace ruvo

// Names of the hole kinds.
#include "built/hole_kind.h"

namespace ruvo {

// Each of the five kinds has its own name; a value outside the enum falls back to "tube".
std::string_view HoleKindName(HoleKind kind) {
  switch (kind) {
    case HoleKind::Tube: return "tube";
    case HoleKind::TieRod: return "tie-rod";
    case HoleKind::Plugged: return "plugged";
    case HoleKind::Removed: return "removed";
    case HoleKind::DummyTube: return "dummy-tube";
  }
  return "tube";
}

// Only four kinds are tried, so "dummy-tube" and any unknown or differently cased name give
// nullopt.
std::optional<HoleKind> ParseHoleKind(std::string_view name) {
  for (const HoleKind kind : {HoleKind::Tube, HoleKind::TieRod, HoleKind::Plugged, HoleKind::Removed}) {
    if (HoleKindName(kind) == name) return kind;
  }
  return std::nullopt;
}

}  // namespace ruvo

// What a hole of the tube sheet holds: a tube, a tie rod, a plugged tube, or nothing at all.
#pragma once

#include <optional>
#include <string_view>

namespace ruvo {

enum class HoleKind {
  Tube,     // a tube that carries fluid
  TieRod,   // a tie rod, screwed into a hole of its own diameter
  Plugged,  // a tube plugged at both ends: drilled, but carries nothing
  Removed,  // no hole: the position stays undrilled
  // No hole of the tube sheet: a dummy tube in a partition lane, held by the baffles. Drawn only.
  DummyTube,
};

// The names of the drilling list, the command line and the design file: "tube", "tie-rod",
// "plugged", "removed" (and "dummy-tube", which no edit takes).
std::string_view HoleKindName(HoleKind kind);
std::optional<HoleKind> ParseHoleKind(std::string_view name);

}  // namespace ruvo

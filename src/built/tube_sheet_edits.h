// What the engineer changes of a laid-out tube sheet: holes edited by position, and the components
// laid out by rule (tie rods, dummy tubes, the impingement plate, a target tube count). Positions are
// in mm, so the edits survive a new layout wherever their positions still exist.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "built/hole_kind.h"

namespace ruvo {

// The hole at (x, y) (mm, origin at the shell centre, y up) is of `kind`. A position that is no hole
// of the layout adds one there, when it is a free position of the layout's lattice.
struct HoleEdit {
  double x = 0;
  double y = 0;
  HoleKind kind = HoleKind::Tube;
  bool operator==(const HoleEdit&) const = default;
};

// Tie rods on the bundle's outer edge: `count` of them, or the standard's least number when 0.
struct TieRodRequest {
  int count = 0;
  bool operator==(const TieRodRequest&) const = default;
};

// Dummy tubes on the centre line of every pass-partition lane, one every `pitches` tube pitches, or
// the standard's usual spacing when 0.
struct DummyTubeRequest {
  int pitches = 0;
  bool operator==(const DummyTubeRequest&) const = default;
};

enum class NozzleSide { Top, Bottom };

// An inlet nozzle of inside diameter `nozzle` (mm) on the top or bottom of the shell, and of outside
// diameter `outsideDiameter` (mm), which sizes its plate; without it the bore is taken for it.
struct ImpingementRequest {
  double nozzle = 0;
  NozzleSide side = NozzleSide::Top;
  std::optional<double> outsideDiameter{};
  bool operator==(const ImpingementRequest&) const = default;
};

enum class BaffleCutOrientation { Horizontal, Vertical };

// Segmental baffles: the cut's height in % of the shell's inside diameter, the cut lines horizontal
// (single-phase shell side) or vertical (condensing or boiling), and the spacing between baffles (mm,
// 0: not given). The default cut is the one the layout diagram has always marked: lines at 0.3 Ds
// from the centre, a window 20 % of Ds high.
struct BaffleRequest {
  double cutPercent = 20;
  BaffleCutOrientation orientation = BaffleCutOrientation::Horizontal;
  double spacing = 0;
  bool operator==(const BaffleRequest&) const = default;
};

// Sealing strips in the gap between the bundle and the shell: `pairs` of them, or the standard's
// number for the baffle cut when 0.
struct SealingStripRequest {
  int pairs = 0;
  bool operator==(const SealingStripRequest&) const = default;
};

// The shell-side fluid entering at the inlet nozzle, as far as the bundle's protection goes: a clean
// (non-corrosive, non-abrasive) single phase, another liquid (boiling liquids included), or a
// saturated vapour, gas or two-phase mixture.
enum class NozzleFluid { Clean, Liquid, TwoPhase };

// The fluid's name in files and on the command line: "clean", "liquid", "two-phase".
const char* NameOf(NozzleFluid fluid);
std::optional<NozzleFluid> NozzleFluidNamed(std::string_view name);

// The stream at the inlet nozzle: rho v2 (kg/(m·s²), none when not known) and its fluid, which
// together say whether the bundle needs an impingement plate.
struct InletStream {
  std::optional<double> rhoV2{};
  NozzleFluid fluid = NozzleFluid::Clean;
  bool operator==(const InletStream&) const = default;
};

struct TubeSheetComponents {
  std::optional<TieRodRequest> tieRods{};
  std::optional<DummyTubeRequest> dummyTubes{};
  std::optional<ImpingementRequest> impingement{};
  std::optional<int> targetTubes{};  // tubes (kind tube) the sheet should keep
  std::optional<BaffleRequest> baffles{};
  std::optional<SealingStripRequest> sealingStrips{};
  // The bundle's class, 1 (I: higher-grade cold-drawn tubes) or 2 (II), which sizes the tube holes.
  int bundleClass = 1;
  InletStream inlet{};
  // The tubes' outsides are cleaned mechanically: the lanes of a square pitch must let the tools through.
  bool mechanicalCleaning = false;
  bool operator==(const TubeSheetComponents&) const = default;
};

struct TubeSheetEdits {
  // In the order made: a later edit of the same position replaces an earlier one.
  std::vector<HoleEdit> holes;
  TubeSheetComponents components;
  bool empty() const { return holes.empty() && components == TubeSheetComponents{}; }
  bool operator==(const TubeSheetEdits&) const = default;
};

struct HolePosition {
  double x = 0;  // mm
  double y = 0;
};

// Sets the holes at `positions` to `kind`: the earlier edits of those very positions give way, so the
// list keeps one edit per position however often the user edits it.
void SetHoleKinds(TubeSheetEdits& edits, std::span<const HolePosition> positions, HoleKind kind);

}  // namespace ruvo

// The standard's rules for what a built tube sheet holds besides tubes (tie rods, dummy tubes, the
// impingement plate), for the holes it is drilled with and for how tightly its U-tubes may be bent.
// Behind one interface, so the rules come from one place: the values of the data files
// (standards/gb151.h, standards/tema.h), never a table of this layer's own.
#pragma once

#include <limits>
#include <memory>
#include <optional>

#include "built/tube_sheet_edits.h"
#include "engine/request_inputs.h"
#include "standards/standard.h"

namespace ruvo::standards {
class Gb151;
class Tema;
}

namespace ruvo {

// Dummy tubes along a pass-partition lane: one every `usual` pitches, `least` to `most` allowed.
struct DummyTubeSpacing {
  int least = 4;
  int most = 6;
  int usual = 5;
};

// Sealing strips: one pair when the distance between the baffle cuts is below `onePairBelowPitches`
// tube pitches, one more for every further `furtherPairEveryPitches`; the outermost pair within
// `outermostWithin` mm of a cut.
struct SealingStripSpacing {
  int onePairBelowPitches = 6;
  double furtherPairEveryPitches = 6;
  double outermostWithin = 75;
};

// A drilled hole's nominal diameter and tolerance (+upper / -lower), mm.
struct HoleSize {
  double diameter = 0;
  double upper = 0;
  double lower = 0;
  bool operator==(const HoleSize&) const = default;
};

// The holes of a baffle: a tube's is d0 plus `clearanceWithin` where the tube's unsupported span is
// at most `spanAtMost` mm or d0 is above `largerTubesAbove`, plus `clearanceBeyond` otherwise, with
// the tolerance +upper / -lower; a tie rod passes through a hole of its diameter plus
// `tieRodClearance`. All mm.
struct BaffleHoleRule {
  double spanAtMost = 900;
  double clearanceWithin = 0.4;
  double clearanceBeyond = 0.7;
  double upper = 0.3;
  double lower = 0;
  double tieRodClearance = 1;
  double largerTubesAbove = std::numeric_limits<double>::infinity();
  bool operator==(const BaffleHoleRule&) const = default;

  // The clearance of a tube of outer diameter d0 over a span of `span` mm (none: the span not given,
  // which takes the first rule).
  double TubeClearance(double d0, std::optional<double> span) const {
    return span && *span > spanAtMost && !(d0 > largerTubesAbove) ? clearanceBeyond : clearanceWithin;
  }
};

class TubeSheetRules {
 public:
  virtual ~TubeSheetRules() = default;
  // The rule set these rules are of.
  virtual standards::Standard RuleSet() const = 0;
  // The tie-rod diameter (mm) for tubes of outer diameter d0 (mm) in a shell of inside diameter Ds
  // (mm); none outside the table.
  virtual std::optional<double> TieRodDiameter(double d0, double Ds) const = 0;
  // The least number of tie rods of `diameter` (mm) in a shell of nominal diameter DN (mm). A diameter
  // between the table's columns counts as the thinner column (more rods); none below the table.
  virtual std::optional<int> MinimumTieRods(double DN, double diameter) const = 0;
  virtual DummyTubeSpacing DummyTubes() const = 0;
  // What the impingement plate's side adds to the nozzle's outside diameter, mm.
  virtual double ImpingementPlateMargin() const = 0;
  virtual SealingStripSpacing SealingStrips() const = 0;
  // Shell inside diameter minus the baffles' outer diameter (mm) in a shell of nominal diameter DN;
  // none beyond the table.
  virtual std::optional<double> BaffleClearance(double DN) const = 0;
  // The tube hole for tubes of outer diameter d0 (mm) in a bundle of class 1 or 2; none beyond the table.
  virtual std::optional<HoleSize> TubeHole(double d0, int bundleClass) const = 0;
  // A tie rod's threaded hole is this many thread diameters deep.
  virtual double TieRodThreadDepthFactor() const = 0;
  virtual BaffleHoleRule BaffleHoles() const = 0;
  // The least distance from the plate's outer face to the shell's inside wall, as a fraction of the
  // nozzle's outside diameter.
  virtual double ImpingementSetBackFraction() const = 0;
  // The rho v2 at the nozzle (kg/(m·s²)) above which a stream of `fluid` needs an impingement plate;
  // none when it always needs one.
  virtual std::optional<double> ImpingementNeededAbove(NozzleFluid fluid) const = 0;
  // The smallest bend radius (mm) of a U-tube of outer diameter d0 (mm): what a U-tube bundle bends
  // its innermost tubes to when no radius is asked for, and what the u-bend check holds it to.
  virtual double UBendMinimumRadius(double d0) const = 0;
};

// The rules of the GB 151 values `gb151`, which must outlive them.
class Gb151TubeSheetRules final : public TubeSheetRules {
 public:
  explicit Gb151TubeSheetRules(const standards::Gb151& gb151) : gb151_(gb151) {}
  standards::Standard RuleSet() const override { return standards::Standard::Gb151; }
  std::optional<double> TieRodDiameter(double d0, double Ds) const override;
  std::optional<int> MinimumTieRods(double DN, double diameter) const override;
  DummyTubeSpacing DummyTubes() const override;
  double ImpingementPlateMargin() const override;
  SealingStripSpacing SealingStrips() const override;
  std::optional<double> BaffleClearance(double DN) const override;
  std::optional<HoleSize> TubeHole(double d0, int bundleClass) const override;
  double TieRodThreadDepthFactor() const override;
  BaffleHoleRule BaffleHoles() const override;
  double ImpingementSetBackFraction() const override;
  std::optional<double> ImpingementNeededAbove(NozzleFluid fluid) const override;
  double UBendMinimumRadius(double d0) const override;

 private:
  const standards::Gb151& gb151_;
};

// The rules of TEMA where the TEMA values have them (tie rods by shell diameter, RCB-4.71; tube holes,
// RCB-7.21; baffle holes and baffle clearance, RCB-4.2 and 4.3; when an impingement plate is needed,
// its size and set-back; the smallest U-bend radius), GB 151's elsewhere (dummy tubes, sealing
// strips); both values must outlive them.
class TemaTubeSheetRules final : public TubeSheetRules {
 public:
  TemaTubeSheetRules(const standards::Gb151& gb151, const standards::Tema& tema) : gb151_(gb151), tema_(tema) {}
  standards::Standard RuleSet() const override { return standards::Standard::Tema; }
  // RCB-4.71's diameter for the shell, whatever the tubes.
  std::optional<double> TieRodDiameter(double d0, double Ds) const override;
  // RCB-4.71's number for the shell, whatever the rods' diameter.
  std::optional<int> MinimumTieRods(double DN, double diameter) const override;
  DummyTubeSpacing DummyTubes() const override { return gb151_.DummyTubes(); }
  double ImpingementPlateMargin() const override;
  SealingStripSpacing SealingStrips() const override { return gb151_.SealingStrips(); }
  std::optional<double> BaffleClearance(double DN) const override;
  // The standard fit, whatever the bundle's class (TEMA has none).
  std::optional<HoleSize> TubeHole(double d0, int bundleClass) const override;
  double TieRodThreadDepthFactor() const override;
  BaffleHoleRule BaffleHoles() const override;
  double ImpingementSetBackFraction() const override;
  std::optional<double> ImpingementNeededAbove(NozzleFluid fluid) const override;
  double UBendMinimumRadius(double d0) const override;

 private:
  Gb151TubeSheetRules gb151_;
  const standards::Tema& tema_;
};

// The rules of the GB 151 values this process reads (standards::Gb151Values(), which keeps them for
// the process: the rules only refer to them). Throws standards::StandardsDataError when the data file
// found is malformed.
Gb151TubeSheetRules StandardTubeSheetRules();

// The rules of the rule set `standard` with the values this process reads (standards_data.h), which
// they only refer to. Throws standards::StandardsDataError when a data file found is malformed.
std::shared_ptr<const TubeSheetRules> TubeSheetRulesOf(standards::Standard standard);

// The smallest U-bend radius of StandardTubeSheetRules(), for ReadRequest. The values are read when
// first asked (a U-tube request), so the call throws standards::StandardsDataError then.
BendRadiusStandard StandardBendRadius();

// The smallest U-bend radius of the rule set `standard` for ReadRequest: StandardBendRadius() for
// GB 151, TEMA's practice (standards::Tema::UBendMinimumRadius) for TEMA, read when first asked.
BendRadiusStandard StandardBendRadius(standards::Standard standard);

// The shell-to-limit-circle clearance of the rule set `standard` for ReadRequest: none for GB 151 (the
// engine's own rule stays), for TEMA half the bundle-to-shell clearance of the TEMA file (a
// diametral one) for the bundle's head (standards::BundleHeadOf). Read when first asked, so the call
// throws standards::StandardsDataError then.
ShellClearanceStandard StandardShellClearanceOf(standards::Standard standard);

}  // namespace ruvo

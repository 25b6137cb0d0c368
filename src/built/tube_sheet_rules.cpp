// The tube sheet's rules read from the GB 151 and the TEMA values.
#include "built/tube_sheet_rules.h"

#include "standards/gb151.h"
#include "standards/standards_data.h"
#include "standards/tema.h"

namespace ruvo {
namespace {

constexpr double kSameSize = 1e-9;  // mm: two diameters this close are the same size

// Copies the standard's baffle-hole rule into the layout's own type, field by field in declaration
// order, so GB 151 and TEMA are mapped the same way; a field added to either struct must be placed
// here in the same position.
BaffleHoleRule BaffleHolesOf(const standards::BaffleHoleRule& rule) {
  return {rule.spanAtMost, rule.clearanceWithin, rule.clearanceBeyond, rule.upper,
          rule.lower,      rule.tieRodClearance, rule.largerTubesAbove};
}

}  // namespace

// GB 151 sizes the tie rod from the tube's outside diameter alone; the shell diameter is not
// consulted.
std::optional<double> Gb151TubeSheetRules::TieRodDiameter(double d0, double /*Ds*/) const { return gb151_.TieRodDiameter(d0); }

std::optional<int> Gb151TubeSheetRules::MinimumTieRods(double DN, double diameter) const {
  // The thickest column not thicker than the rod: a rod between two columns needs the thinner one's
  // number, which is on the safe side.
  std::optional<double> column;
  for (const standards::TieRodCountTable::Column& c : gb151_.tieRodCount.columns) {
    // Example: columns of 10, 12 and 16 mm and a 14 mm rod give the 12 mm column. A rod a rounding
    // above 12 mm still matches 12 mm because of kSameSize.
    if (c.diameter <= diameter + kSameSize && (!column || c.diameter > *column)) column = c.diameter;
  }
  // A rod thinner than every column has no count in the table.
  if (!column) return std::nullopt;
  return gb151_.MinimumTieRods(DN, *column);
}

DummyTubeSpacing Gb151TubeSheetRules::DummyTubes() const {
  const standards::DummyTubeRule& rule = gb151_.dummyTubes;
  return {rule.everyPitchesFrom, rule.everyPitchesTo, rule.everyPitchesDefault};
}

double Gb151TubeSheetRules::ImpingementPlateMargin() const { return gb151_.impingement.plateMarginOverNozzle; }

SealingStripSpacing Gb151TubeSheetRules::SealingStrips() const {
  const standards::SealingStripRule& rule = gb151_.sealingStrips;
  // The middle of the standard's range of pitches for each further pair.
  return {rule.onePairBelowPitches, (rule.furtherPairEveryPitchesFrom + rule.furtherPairEveryPitchesTo) / 2.0,
          rule.outermostWithin};
}

std::optional<double> Gb151TubeSheetRules::BaffleClearance(double DN) const { return gb151_.BaffleClearance(DN); }

std::optional<HoleSize> Gb151TubeSheetRules::TubeHole(double d0, int bundleClass) const {
  const std::optional<standards::TubeHoleTable::Row> row = gb151_.TubeHole(d0, bundleClass);
  // No table row for this tube diameter and bundle class leaves the hole size unknown.
  if (!row) return std::nullopt;
  return HoleSize{row->diameter, row->upper, row->lower};
}

double Gb151TubeSheetRules::TieRodThreadDepthFactor() const { return gb151_.tieRodHoles.threadDepthFactor; }

BaffleHoleRule Gb151TubeSheetRules::BaffleHoles() const { return BaffleHolesOf(gb151_.baffleHoles); }

double Gb151TubeSheetRules::ImpingementSetBackFraction() const { return gb151_.impingement.setBackFraction; }

namespace {

// The limit of `rule` above which a stream of `fluid` needs a plate; none: always.
std::optional<double> NeededAbove(const standards::ImpingementRule& rule, NozzleFluid fluid) {
  // Clean and Liquid each read their own limit from the rule. TwoPhase, and any value outside the
  // three, fall through to none, which callers read as a plate always being needed.
  switch (fluid) {
    case NozzleFluid::Clean:
      return rule.neededAboveRhoV2SinglePhase;
    case NozzleFluid::Liquid:
      return rule.neededAboveRhoV2OtherLiquids;
    case NozzleFluid::TwoPhase:
      break;
  }
  return std::nullopt;
}

}  // namespace

std::optional<double> Gb151TubeSheetRules::ImpingementNeededAbove(NozzleFluid fluid) const {
  return NeededAbove(gb151_.impingement, fluid);
}

double Gb151TubeSheetRules::UBendMinimumRadius(double d0) const { return gb151_.UBendMinimumRadius(d0); }

// TEMA picks the rod diameter from the shell diameter's band; the tube diameter plays no part.
std::optional<double> TemaTubeSheetRules::TieRodDiameter(double /*d0*/, double Ds) const {
  const std::optional<standards::TieRodsByShellTable::Band> band = tema_.TieRods(Ds);
  if (!band) return std::nullopt;
  return band->diameter;
}

// The count comes from the same shell band as the rod size, looked up by nominal diameter; the rod
// diameter passed in does not change it.
std::optional<int> TemaTubeSheetRules::MinimumTieRods(double DN, double /*diameter*/) const {
  const std::optional<standards::TieRodsByShellTable::Band> band = tema_.TieRods(DN);
  if (!band) return std::nullopt;
  return band->count;
}

std::optional<double> TemaTubeSheetRules::BaffleClearance(double DN) const { return tema_.BaffleClearance(DN); }

std::optional<HoleSize> TemaTubeSheetRules::TubeHole(double d0, int /*bundleClass*/) const {
  // TEMA's hole table has one grade of tube, so the bundle class is not passed on.
  const std::optional<standards::TubeHoleTable::Row> row = tema_.TubeHole(d0);
  if (!row) return std::nullopt;
  return HoleSize{row->diameter, row->upper, row->lower};
}

double TemaTubeSheetRules::TieRodThreadDepthFactor() const { return tema_.tieRodHoles.threadDepthFactor; }

BaffleHoleRule TemaTubeSheetRules::BaffleHoles() const { return BaffleHolesOf(tema_.baffleHoles); }

double TemaTubeSheetRules::ImpingementPlateMargin() const { return tema_.impingement.plateMarginOverNozzle; }

double TemaTubeSheetRules::ImpingementSetBackFraction() const { return tema_.impingement.setBackFraction; }

std::optional<double> TemaTubeSheetRules::ImpingementNeededAbove(NozzleFluid fluid) const {
  return NeededAbove(tema_.impingement, fluid);
}

double TemaTubeSheetRules::UBendMinimumRadius(double d0) const { return tema_.UBendMinimumRadius(d0); }

Gb151TubeSheetRules StandardTubeSheetRules() { return Gb151TubeSheetRules(standards::Gb151Values()); }

// TEMA rules are built from both sets of values. Every standard other than TEMA gets the GB 151
// rules.
std::shared_ptr<const TubeSheetRules> TubeSheetRulesOf(standards::Standard standard) {
  if (standard == standards::Standard::Tema) {
    return std::make_shared<const TemaTubeSheetRules>(standards::Gb151Values(), standards::TemaValues());
  }
  return std::make_shared<const Gb151TubeSheetRules>(standards::Gb151Values());
}

BendRadiusStandard StandardBendRadius() {
  // Each call of the returned function builds the GB 151 rules afresh from Gb151Values before
  // reading the radius.
  return [](double d0) { return StandardTubeSheetRules().UBendMinimumRadius(d0); };
}

BendRadiusStandard StandardBendRadius(standards::Standard standard) {
  // Only GB 151 takes the GB 151 radius; any other standard reads TEMA's table directly.
  if (standard == standards::Standard::Gb151) return StandardBendRadius();
  return [](double d0) { return standards::TemaValues().UBendMinimumRadius(d0); };
}

ShellClearanceStandard StandardShellClearanceOf(standards::Standard standard) {
  // Under GB 151 the function is empty, so callers have no standard clearance to apply.
  if (standard == standards::Standard::Gb151) return {};
  return [](int headType, bool uTube, double Ds, double /*d0*/) {
    const standards::BundleHead head = standards::BundleHeadOf(headType == 1, uTube);
    // Half of TEMA's bundle clearance for this head and shell diameter. headType == 1 and the
    // U-tube flag select the head kind; the tube diameter is not used.
    return standards::TemaValues().BundleClearance(head, Ds) / 2;
  };
}

}  // namespace ruvo

// The rules of the values that a design file and ruvo-cli's options both set.
#include "document/value_rules.h"

#include <cmath>

#include "base/messages.h"
#include "base/number_text.h"
#include "base/translation.h"
#include "built/tube_sheet_rules.h"
#include "document/design_format_error.h"

namespace ruvo {
namespace {

// %1 the key, %2 what its value should be.
constexpr TranslatableText kValueRefused = RUVO_TEXT("ValueRules", "%1 %2");

}  // namespace

// The range is read from StandardTubeSheetRules on every call. DesignValueRules uses it once for
// the message and again inside the dummy-tube check.
WholeRange DummyTubePitches() {
  const DummyTubeSpacing spacing = StandardTubeSheetRules().DummyTubes();
  return {spacing.least, spacing.most};
}

// std::isfinite refuses infinity, which `bore > 0` alone would accept. NaN already fails the
// comparison.
bool NozzleBoreAllowed(double bore) { return std::isfinite(bore) && bore > 0; }

// An outside diameter equal to the bore is allowed. A NaN bore makes the comparison false, so the
// value is refused.
bool NozzleOutsideAllowed(double outside, double bore) { return std::isfinite(outside) && outside >= bore; }

bool RhoV2Allowed(double rhoV2) { return std::isfinite(rhoV2) && rhoV2 >= 0; }

// An int has no NaN case, so only negatives are refused, and 0 passes.
bool TargetTubesAllowed(int tubes) { return tubes >= 0; }

bool DecimalSeparatorAllowed(char separator) { return separator == '.' || separator == ','; }

// A zero is tested first so that it gets its own message instead of the out-of-range one. The
// negated range test also refuses NaN, because both comparisons with NaN are false. For example,
// "0,5" read with ',' gives 0.5, which is in range.
double ReadScriptScale(std::string_view text, char separator) {
  const double scale = ParseNumber(text, separator);
  if (scale == 0) throw UserError(messages::kZeroScale);
  if (!(scale >= kLeastScriptScale && scale <= kMostScriptScale)) throw UserError(messages::kScriptScaleOutOfRange);
  return scale;
}

// Both bounds are included, so 15 and 45 pass. NaN fails both comparisons and is refused.
bool BaffleCutAllowed(double percent) { return percent >= kLeastBaffleCut && percent <= kMostBaffleCut; }

// A value of 0 means the spacing was not given. For example, 5 is refused, while 10 and 100000
// pass.
bool BaffleSpacingAllowed(double spacing) { return spacing == 0 || (spacing >= 10 && spacing <= 100000); }

// The table is rebuilt on every call. Its order matters: the separator rule comes before the
// scale, because the scale is parsed with that separator.
std::vector<DesignValueRule> DesignValueRules() {
  const WholeRange pitches = DummyTubePitches();
  // This lambda builds the message for counts where 0 means the standard's value. For
  // kTieRodCounts it prints the bounds 1 and 10000.
  const auto zeroOr = [](WholeRange range) {
    return FormatText(RUVO_TEXT("ValueRules", "应为 0（按标准）或 %1 到 %2 的整数"),
                      {std::to_string(range.least), std::to_string(range.most)});
  };
  return {
      {"decimalSeparator", [](const Design& d) { return DecimalSeparatorAllowed(d.decimalSeparator); },
       Translate("ValueRules", "应为“.”或“,”")},
      {"scriptScale",
       [](const Design& d) {
         // This reuses ReadScriptScale, so a scale text is refused by the same test the command
         // line applies. Its UserError becomes false here instead of propagating.
         try {
           ReadScriptScale(d.scriptScale, d.decimalSeparator);
           return true;
         } catch (const UserError&) {
           return false;
         }
       },
       Translate("ValueRules", "应为 0.001 到 1000000 之间的数（比例 1 : N 的 N）")},
      {"tubeSheet.tieRods.count",
       [](const Design& d) {
         // An absent component (an empty optional) or a count of 0 passes. Only a count that is
         // actually given is checked against the range.
         const auto& rods = d.tubeSheet.components.tieRods;
         return !rods || rods->count == 0 || kTieRodCounts.Holds(rods->count);
       },
       zeroOr(kTieRodCounts)},
      {"tubeSheet.dummyTubes.pitches",
       [](const Design& d) {
         const auto& dummies = d.tubeSheet.components.dummyTubes;
         // A pitch of 0 asks for the usual spacing. Any other value must lie within the rules'
         // dummy-tube spacing.
         return !dummies || dummies->pitches == 0 || DummyTubePitches().Holds(dummies->pitches);
       },
       zeroOr(pitches)},
      {"tubeSheet.impingement.nozzle",
       [](const Design& d) {
         const auto& plate = d.tubeSheet.components.impingement;
         return !plate || NozzleBoreAllowed(plate->nozzle);
       },
       Translate("ValueRules", "应大于 0")},
      {"tubeSheet.impingement.outsideDiameter",
       [](const Design& d) {
         const auto& plate = d.tubeSheet.components.impingement;
         // This check runs only when an outside diameter is given, and it compares that diameter
         // with the same plate's nozzle bore.
         return !plate || !plate->outsideDiameter || NozzleOutsideAllowed(*plate->outsideDiameter, plate->nozzle);
       },
       Translate("ValueRules", "应不小于接管内径 nozzle")},
      {"tubeSheet.targetTubes",
       [](const Design& d) {
         const auto& target = d.tubeSheet.components.targetTubes;
         return !target || TargetTubesAllowed(*target);
       },
       Translate("ValueRules", "应不小于 0")},
      {"tubeSheet.baffles.cutPercent",
       [](const Design& d) {
         const auto& baffles = d.tubeSheet.components.baffles;
         return !baffles || BaffleCutAllowed(baffles->cutPercent);
       },
       Translate("ValueRules", "应为 15 到 45 之间的数（壳内径的百分数）")},
      {"tubeSheet.baffles.spacing",
       [](const Design& d) {
         const auto& baffles = d.tubeSheet.components.baffles;
         return !baffles || BaffleSpacingAllowed(baffles->spacing);
       },
       Translate("ValueRules", "应为 0（未给出）或 10 到 100000 mm")},
      {"tubeSheet.sealingStrips.pairs",
       [](const Design& d) {
         const auto& strips = d.tubeSheet.components.sealingStrips;
         return !strips || strips->pairs == 0 || kSealingStripPairs.Holds(strips->pairs);
       },
       zeroOr(kSealingStripPairs)},
      {"tubeSheet.bundleClass",
       [](const Design& d) { return kBundleClasses.Holds(d.tubeSheet.components.bundleClass); },
       Translate("ValueRules", "应为 1（I 级管束）或 2（II 级管束）")},
      {"tubeSheet.inlet.rhoV2",
       [](const Design& d) {
         const auto& rhoV2 = d.tubeSheet.components.inlet.rhoV2;
         return !rhoV2 || RhoV2Allowed(*rhoV2);
       },
       Translate("ValueRules", "应不小于 0")},
      {"tubeSheet.plate.thickness",
       [](const Design& d) { return !d.sheetPlate.thickness || SheetSizeAllowed(*d.sheetPlate.thickness); },
       Translate("ValueRules", "应大于 0（mm）")},
      {"tubeSheet.plate.diameter",
       [](const Design& d) { return !d.sheetPlate.diameter || SheetSizeAllowed(*d.sheetPlate.diameter); },
       Translate("ValueRules", "应大于 0（mm）")},
  };
}

// The rules are applied in table order, and the first refusal throws. For example, a targetTubes
// of -1 throws "tubeSheet.targetTubes 应不小于 0".
void RefuseValuesOutOfRange(const Design& design) {
  for (const DesignValueRule& rule : DesignValueRules()) {
    if (!rule.allowed(design)) throw DesignFormatError(FormatText(kValueRefused, {rule.key, rule.expected}));
  }
}

}  // namespace ruvo

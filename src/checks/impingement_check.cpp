// impingement: a bundle whose inlet stream needs an impingement plate (by the limits of the rule set
// chosen: GB 151's file, or TEMA RCB-4.6, which the checks then name) has one; the plate is larger
// than the nozzle's outside diameter by the standard's margin, stands far enough from the shell, leaves
// the shell side an escape area at least the nozzle's, and keeps bs from every hole, as the rules that
// cleared its zone do.
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "base/translation.h"
#include "built/impingement.h"
#include "built/tube_sheet_rules.h"
#include "checks/check_list.h"
#include "checks/check_text.h"
#include "checks/tema_texts.h"

namespace ruvo::checks {
namespace {

// Why a plate is needed, or why not: %1 the fluid (below); with a limit of ρv², %1 the inlet's, %2 the
// fluid, %3 the limit (kg/(m·s²)).
constexpr TranslatableText kNeededForFluid = RUVO_TEXT("Checks", "入口为%1，需要防冲板");
constexpr TranslatableText kAboveLimit =
    RUVO_TEXT("Checks", "入口 ρv² %1 kg/(m·s²) 大于%2的限值 %3 kg/(m·s²)，需要防冲板");
constexpr TranslatableText kNotAboveLimit =
    RUVO_TEXT("Checks", "入口 ρv² %1 kg/(m·s²) 不大于%2的限值 %3 kg/(m·s²)，不需要防冲板");
constexpr TranslatableText kCleanFluid = RUVO_TEXT("Checks", "清洁单相流体");
constexpr TranslatableText kOtherLiquid = RUVO_TEXT("Checks", "其他液体");
constexpr TranslatableText kTwoPhaseFluid = RUVO_TEXT("Checks", "饱和蒸汽、气体或两相流体");

// Without a plate: %1 why one is needed, or why not.
constexpr TranslatableText kNoPlate = RUVO_TEXT("Checks", "没有防冲板");
constexpr TranslatableText kNeededButMissing = RUVO_TEXT("Checks", "%1而没有");
constexpr TranslatableText kNotNeededAndMissing = RUVO_TEXT("Checks", "%1，没有防冲板");

// The plate's sizes against the rules, each short of it or not: %1 the plate's, %2 the rule's margin (a
// number in the unit) or factor, %3 what the rule asks; lengths and areas with their unit.
constexpr TranslatableText kSideShort = RUVO_TEXT("Checks", "防冲板边长 %1 小于接管外径 + %2 = %3");
constexpr TranslatableText kSideKept = RUVO_TEXT("Checks", "防冲板边长 %1 不小于接管外径 + %2 = %3");
constexpr TranslatableText kSetBackShort = RUVO_TEXT("Checks", "外表面距壳体内壁 %1 小于接管外径的 %2 倍 = %3");
constexpr TranslatableText kSetBackKept = RUVO_TEXT("Checks", "外表面距壳体内壁 %1 不小于接管外径的 %2 倍 = %3");
// %1 the escape area, %2 the nozzle's, with their unit.
constexpr TranslatableText kAreaShort = RUVO_TEXT("Checks", "逸流面积 %1 小于接管截面积 %2");
constexpr TranslatableText kAreaKept = RUVO_TEXT("Checks", "逸流面积 %1 不小于接管截面积 %2");
// After the side: %1 the nozzle's bore with its unit, taken for its outside diameter.
constexpr TranslatableText kOutsideTakenAsBore = RUVO_TEXT("Checks", "（未给接管外径，按内径 %1 计）");
// %1: the rule, "bs = 8 mm" (in the unit shown).
constexpr TranslatableText kHolesClear = RUVO_TEXT("Checks", "管孔离防冲板均不小于 %1");
// %1 the holes too close, %2 the rule.
constexpr TranslatableText kHolesClose = RUVO_TEXT("Checks", "%1 个管孔离防冲板不足 %2");
// %1 the side, %2 the set-back, %3 the areas, %4 the holes.
constexpr TranslatableText kPlateFindings = RUVO_TEXT("Checks", "%1，%2，%3，%4");
// %1 the findings, %2 why a plate is needed, or why not.
constexpr TranslatableText kFindingsAndNeed = RUVO_TEXT("Checks", "%1；%2");

// Distance from (x, y) to the plate's zone: the plate and the space between it and the shell, mm.
double DistanceToZone(const ImpingementPlate& plate, double x, double y) {
  const double dx = std::max({plate.left - x, x - plate.right, 0.0});
  const double dy = plate.nozzle.side == NozzleSide::Top ? std::max(plate.bottom - y, 0.0) : std::max(y - plate.top, 0.0);
  return std::hypot(dx, dy);
}

const char* FluidName(NozzleFluid fluid) {
  switch (fluid) {
    case NozzleFluid::Clean:
      return kCleanFluid;
    case NozzleFluid::Liquid:
      return kOtherLiquid;
    case NozzleFluid::TwoPhase:
      break;
  }
  return kTwoPhaseFluid;
}

// Why the inlet stream needs a plate, or why not; empty when nothing is known of it.
std::string NeedText(const InletStream& inlet, const TubeSheetRules& rules, bool needed, char sep) {
  const std::optional<double> limit = rules.ImpingementNeededAbove(inlet.fluid);
  if (!limit) return FormatText(kNeededForFluid, {FluidName(inlet.fluid)});
  if (!inlet.rhoV2) return std::string();
  return FormatText(needed ? kAboveLimit : kNotAboveLimit,
                    {MessageNumber(*inlet.rhoV2, sep), FluidName(inlet.fluid), MessageNumber(*limit, sep)});
}

// The same under TEMA RCB-4.6, naming it.
std::string TemaNeedText(const InletStream& inlet, const TubeSheetRules& rules, bool needed, char sep) {
  const std::optional<double> limit = rules.ImpingementNeededAbove(inlet.fluid);
  if (!limit) return FormatText(tema_texts::kImpingementAlways, {FluidName(inlet.fluid)});
  if (!inlet.rhoV2) return std::string();
  return FormatText(needed ? tema_texts::kImpingementAbove : tema_texts::kImpingementNotAbove,
                     {FluidName(inlet.fluid), MessageNumber(*inlet.rhoV2, sep), MessageNumber(*limit, sep)});
}

// Whether `actual` falls short of `required`, counted in `count`.
bool FallsShort(double actual, double required, int& count) {
  // Relative: the areas run to tens of thousands of mm².
  const bool isShort = actual < required - kCheckTolerance * std::max(1.0, std::fabs(required));
  count += isShort;
  return isShort;
}

}  // namespace

CheckResult CheckImpingement(const CheckInput& input) {
  const LayoutResult& layout = input.layout;
  const BuiltLayout& built = input.built;
  const char sep = layout.request.decimalSeparator;
  const MessageLengths& length = input.lengths;
  const Gb151TubeSheetRules gb151Rules(input.gb151);
  const std::optional<TemaTubeSheetRules> temaRules =
      input.tema ? std::optional<TemaTubeSheetRules>(std::in_place, input.gb151, *input.tema) : std::nullopt;
  const TubeSheetRules& rules = temaRules ? static_cast<const TubeSheetRules&>(*temaRules) : gb151Rules;
  const bool needed = ImpingementPlateNeeded(built.inlet, rules);
  const std::string need = temaRules ? TemaNeedText(built.inlet, rules, needed, sep) : NeedText(built.inlet, rules, needed, sep);
  CheckResult result;
  if (!built.plate) {
    result.passed = !needed;
    result.count = needed ? 1 : 0;
    if (temaRules && !need.empty()) {
      result.message = FormatText(tema_texts::kImpingementMissing, {need});
    } else {
      result.message = need.empty() ? std::string(kNoPlate.text())
                                    : FormatText(needed ? kNeededButMissing : kNotNeededAndMissing, {need});
    }
    return result;
  }
  const ImpingementPlate& plate = *built.plate;
  std::vector<int> close;
  for (int k = 1; k <= layout.tubeCount; ++k) {
    const CircleRecord& hole = layout.Tube(k);
    const double clearance = DistanceToZone(plate, hole.x, hole.y) - hole.r;
    result.worst = std::min(result.worst.value_or(INFINITY), clearance);
    if (clearance < layout.bs - kCheckTolerance) close.push_back(k);
  }
  int faults = 0;
  const double OD = plate.outside;
  const double margin = rules.ImpingementPlateMargin();
  const double fraction = rules.ImpingementSetBackFraction();
  const std::string outside = plate.OutsideTakenAsBore()
                                  ? FormatText(kOutsideTakenAsBore, {length(plate.nozzle.nozzle)})
                                  : std::string();
  const std::string side = FormatText(FallsShort(plate.side, OD + margin, faults) ? kSideShort : kSideKept,
                                      {length(plate.side), length.Number(margin), length(OD + margin)}) +
                           outside;
  const std::string setBack = FormatText(FallsShort(plate.setBack, fraction * OD, faults) ? kSetBackShort : kSetBackKept,
                                         {length(plate.setBack), MessageNumber(fraction, sep), length(fraction * OD)});
  const std::string areas = FormatText(FallsShort(plate.EscapeArea(), plate.NozzleArea(), faults) ? kAreaShort : kAreaKept,
                                       {length.Area(plate.EscapeArea()), length.Area(plate.NozzleArea())});
  result.count = static_cast<int>(close.size()) + faults;
  result.passed = result.count == 0;
  result.holes = std::move(close);
  const std::string rule = "bs = " + length(layout.bs);
  const std::string holes = result.holes.empty() ? FormatText(kHolesClear, {rule})
                                                 : FormatText(kHolesClose, {std::to_string(result.holes.size()), rule});
  result.message = FormatText(kPlateFindings, {side, setBack, areas, holes});
  if (!need.empty()) result.message = FormatText(kFindingsAndNeed, {result.message, need});
  return result;
}

}  // namespace ruvo::checks

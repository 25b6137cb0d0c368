// impingement: a bundle whose inlet stream needs an impingement plate (by the limits of the rule set
// chosen: GB 151's file, or TEMA RCB-4.6, which the checks then name) has one; the plate is larger
// than the nozzle's outside diameter by the standard's margin, stands far enough from the shell, leaves
// the shell side an escape area at least the nozzle's, and keeps bs from every hole, as the rules that
// cleared its zone do.
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "built/impingement.h"
#include "built/tube_sheet_rules.h"
#include "checks/check_list.h"
#include "checks/check_text.h"
#include "checks/tema_texts.h"

namespace ruvo::checks {
namespace {

// Distance from (x, y) to the plate's zone: the plate and the space between it and the shell, mm.
double DistanceToZone(const ImpingementPlate& plate, double x, double y) {
  const double dx = std::max({plate.left - x, x - plate.right, 0.0});
  const double dy = plate.nozzle.side == NozzleSide::Top ? std::max(plate.bottom - y, 0.0) : std::max(y - plate.top, 0.0);
  return std::hypot(dx, dy);
}

const char* FluidName(NozzleFluid fluid) {
  switch (fluid) {
    case NozzleFluid::Clean:
      return "清洁单相流体";
    case NozzleFluid::Liquid:
      return "其他液体";
    case NozzleFluid::TwoPhase:
      break;
  }
  return "饱和蒸汽、气体或两相流体";
}

// Why the inlet stream needs a plate, or why not; empty when nothing is known of it.
std::string NeedText(const InletStream& inlet, const TubeSheetRules& rules, bool needed, char sep) {
  const std::optional<double> limit = rules.ImpingementNeededAbove(inlet.fluid);
  if (!limit) return std::string("入口为") + FluidName(inlet.fluid) + "，需要防冲板";
  if (!inlet.rhoV2) return std::string();
  const std::string unit = " kg/(m·s²)";
  return "入口 ρv² " + MessageNumber(*inlet.rhoV2, sep) + unit + (needed ? " 大于" : " 不大于") + FluidName(inlet.fluid) +
         "的限值 " + MessageNumber(*limit, sep) + unit + (needed ? "，需要防冲板" : "，不需要防冲板");
}

// The same under TEMA RCB-4.6, naming it.
std::string TemaNeedText(const InletStream& inlet, const TubeSheetRules& rules, bool needed, char sep) {
  const std::optional<double> limit = rules.ImpingementNeededAbove(inlet.fluid);
  if (!limit) return tema_texts::Say(tema_texts::kImpingementAlways, {FluidName(inlet.fluid)});
  if (!inlet.rhoV2) return std::string();
  return tema_texts::Say(needed ? tema_texts::kImpingementAbove : tema_texts::kImpingementNotAbove,
                     {FluidName(inlet.fluid), MessageNumber(*inlet.rhoV2, sep), MessageNumber(*limit, sep)});
}

// "<what> <actual> mm 小于|不小于 <rule> <required> mm", counting a shortfall.
std::string Compare(const std::string& what, double actual, const std::string& rule, double required,
                    const char* unit, char sep, int& count) {
  // Relative: the areas run to tens of thousands of mm².
  const bool short_ = actual < required - kCheckTolerance * std::max(1.0, std::fabs(required));
  count += short_;
  return what + " " + MessageNumber(actual, sep) + " " + unit + (short_ ? " 小于" : " 不小于") + rule + " " +
         MessageNumber(required, sep) + " " + unit;
}

}  // namespace

CheckResult CheckImpingement(const CheckInput& input) {
  const LayoutResult& layout = input.layout;
  const BuiltLayout& built = input.built;
  const char sep = layout.request.decimalSeparator;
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
      result.message = tema_texts::Say(tema_texts::kImpingementMissing, {need});
    } else {
      result.message = need.empty() ? "没有防冲板" : need + (needed ? "而没有" : "，没有防冲板");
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
                                  ? "（未给接管外径，按内径 " + MessageNumber(plate.nozzle.nozzle, sep) + " mm 计）"
                                  : std::string();
  const std::string side = Compare("防冲板边长", plate.side, "接管外径 + " + MessageNumber(margin, sep) + " =",
                                   OD + margin, "mm", sep, faults) + outside;
  const std::string setBack = Compare("外表面距壳体内壁", plate.setBack,
                                      "接管外径的 " + MessageNumber(fraction, sep) + " 倍 =", fraction * OD, "mm", sep, faults);
  const std::string areas = Compare("逸流面积", plate.EscapeArea(), "接管截面积", plate.NozzleArea(), "mm²", sep, faults);
  result.count = static_cast<int>(close.size()) + faults;
  result.passed = result.count == 0;
  result.holes = std::move(close);
  const std::string rule = "bs = " + MessageNumber(layout.bs, sep) + " mm";
  const std::string holes = result.holes.empty()
                                ? "管孔离防冲板均不小于 " + rule
                                : std::to_string(result.holes.size()) + " 个管孔离防冲板不足 " + rule;
  result.message = side + "，" + setBack + "，" + areas + "，" + holes + (need.empty() ? "" : "；" + need);
  return result;
}

}  // namespace ruvo::checks

// minimum-pitch: the pitch itself against the window's rule (d0 + 2) and the standard's minimum for
// d0 (GB 151's table, TEMA's 1.25·d0), and, when the tubes' outsides are cleaned mechanically,
// against the cleaning ligament of a square pitch.
#include <algorithm>

#include "checks/check_list.h"
#include "checks/check_text.h"
#include "checks/tema_texts.h"

namespace ruvo::checks {
namespace {

// TEMA RCB-7.22: the same measure as GB 151's below, in TEMA's words.
CheckResult CheckTemaMinimumPitch(const CheckInput& input, const standards::Tema& tema) {
  namespace text = tema_texts;
  const LayoutRequest& request = input.layout.request;
  const char sep = request.decimalSeparator;
  const auto number = [sep](double value) { return MessageNumber(value, sep); };
  const double standard = tema.MinimumPitch(request.d0);
  const double window = request.d0 + 2;
  double minimum = std::max(standard, window);
  const bool cleaned = input.built.mechanicalCleaning;
  const bool square = request.pattern != 0;
  const double ligament = request.Pt - request.d0;
  const double leastLigament = tema.mechanicalCleaning.minimumLigament;
  const double factor = tema.minimumPitch.otherDiametersFactor;
  std::string rule;
  if (cleaned && square) {
    minimum = std::max(minimum, request.d0 + leastLigament);
    rule = text::Say(text::kPitchRuleCleaned, {number(factor), number(standard), number(leastLigament),
                                                 number(request.d0 + leastLigament), number(window)});
  } else {
    rule = text::Say(text::kPitchRule, {number(factor), number(standard), number(window)});
  }
  CheckResult result;
  result.worst = minimum - request.Pt;
  const bool below = *result.worst > kCheckTolerance;
  result.passed = !below && !(cleaned && !square);
  result.count = result.passed ? 0 : 1;
  result.message = tema_texts::Say(below ? text::kPitchBelow : text::kPitchAtLeast, {number(request.Pt), number(minimum), rule});
  if (cleaned && square) {
    const bool narrow = ligament < leastLigament - kCheckTolerance;
    result.message += "；";
    result.message += tema_texts::Say(narrow ? text::kCleaningLaneBelow : text::kCleaningLaneAtLeast,
                                         {number(ligament), number(leastLigament)});
  } else if (cleaned) {
    result.message += "；";
    result.message += text::Say(text::kCleaningTriangle, {number(leastLigament)});
  }
  return result;
}

}  // namespace

CheckResult CheckMinimumPitch(const CheckInput& input) {
  if (input.tema != nullptr) return CheckTemaMinimumPitch(input, *input.tema);
  const LayoutRequest& request = input.layout.request;
  const char sep = request.decimalSeparator;
  const double standard = input.gb151.MinimumPitch(request.d0);
  const double window = request.d0 + 2;
  std::string rule = " (GB 151 " + MessageNumber(standard, sep) + " mm, d0 + 2 = " + MessageNumber(window, sep) + " mm";
  double minimum = std::max(standard, window);
  // Cleaning tools run straight along a square pitch's lanes (either way it is turned), which are as
  // wide as the ligament between neighbouring tubes; a triangular pitch has no straight lane at all.
  const bool cleaned = input.built.mechanicalCleaning;
  const bool square = request.pattern != 0;
  const double ligament = request.Pt - request.d0;
  const double leastLigament = input.gb151.mechanicalCleaning.minimumLigament;
  if (cleaned && square) {
    minimum = std::max(minimum, request.d0 + leastLigament);
    rule += ", 机械清洗 d0 + " + MessageNumber(leastLigament, sep) + " = " + MessageNumber(request.d0 + leastLigament, sep) + " mm";
  }
  rule += ")";
  CheckResult result;
  result.worst = minimum - request.Pt;
  result.passed = !(*result.worst > kCheckTolerance) && !(cleaned && !square);
  result.count = result.passed ? 0 : 1;
  result.message = "管心距 " + MessageNumber(request.Pt, sep) + " mm " + (*result.worst > kCheckTolerance ? "小于" : "不小于") +
                   "最小管心距 " + MessageNumber(minimum, sep) + " mm" + rule;
  if (cleaned && square) {
    const bool narrow = ligament < leastLigament - kCheckTolerance;
    result.message += "，管间距 " + MessageNumber(ligament, sep) + " mm " + (narrow ? "小于" : "不小于") + "机械清洗所需的 " +
                      MessageNumber(leastLigament, sep) + " mm";
  } else if (cleaned) {
    result.message += "，三角形排列没有直通的清洗通道，不能机械清洗管外（需正方形排列、管间距不小于 " +
                      MessageNumber(leastLigament, sep) + " mm）";
  }
  return result;
}

}  // namespace ruvo::checks

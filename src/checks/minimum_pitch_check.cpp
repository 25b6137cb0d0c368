// minimum-pitch: the pitch itself against the window's rule (d0 + 2) and the standard's minimum for
// d0 (GB 151's table, TEMA's 1.25·d0), and, when the tubes' outsides are cleaned mechanically,
// against the cleaning ligament of a square pitch.
#include <algorithm>

#include "base/translation.h"
#include "checks/check_list.h"
#include "checks/check_text.h"
#include "checks/tema_texts.h"

namespace ruvo::checks {
namespace {

// mm: the window's own least pitch is d0 + 2.
constexpr double kWindowLigament = 2;

// TEMA RCB-7.22: the same measure as GB 151's below, in TEMA's words.
CheckResult CheckTemaMinimumPitch(const CheckInput& input, const standards::Tema& tema) {
  namespace text = tema_texts;
  const LayoutRequest& request = input.layout.request;
  const MessageLengths& length = input.lengths;
  const auto number = [sep = length.decimalSeparator](double value) { return MessageNumber(value, sep); };
  const double standard = tema.MinimumPitch(request.d0);
  const double window = request.d0 + kWindowLigament;
  double minimum = std::max(standard, window);
  const bool cleaned = input.built.mechanicalCleaning;
  const bool square = request.pattern != 0;
  const double ligament = request.Pt - request.d0;
  const double leastLigament = tema.mechanicalCleaning.minimumLigament;
  const double factor = tema.minimumPitch.otherDiametersFactor;
  std::string rule;
  if (cleaned && square) {
    minimum = std::max(minimum, request.d0 + leastLigament);
    rule = FormatText(text::kPitchRuleCleaned, {number(factor), length(standard), length.Number(leastLigament),
                                                 length(request.d0 + leastLigament), length(window),
                                                 length.Number(kWindowLigament)});
  } else {
    rule = FormatText(text::kPitchRule, {number(factor), length(standard), length(window), length.Number(kWindowLigament)});
  }
  CheckResult result;
  result.worst = minimum - request.Pt;
  const bool below = *result.worst > kCheckTolerance;
  result.passed = !below && !(cleaned && !square);
  result.count = result.passed ? 0 : 1;
  result.message = FormatText(below ? text::kPitchBelow : text::kPitchAtLeast, {length(request.Pt), length(minimum), rule});
  if (cleaned && square) {
    const bool narrow = ligament < leastLigament - kCheckTolerance;
    result.message = FormatText(text::kAndThen, {result.message, FormatText(narrow ? text::kCleaningLaneBelow
                                                                                  : text::kCleaningLaneAtLeast,
                                                                           {length(ligament), length(leastLigament)})});
  } else if (cleaned) {
    result.message = FormatText(text::kAndThen, {result.message, FormatText(text::kCleaningTriangle, {length(leastLigament)})});
  }
  return result;
}

}  // namespace

namespace {

// Lengths with their unit: %1 the pitch, %2 the minimum pitch, %3 GB 151's for d0, %4 d0 + 2, %5 the
// cleaning's rule or nothing; %6 the 2 of d0 + 2, a number.
constexpr TranslatableText kPitchBelowMinimum =
    RUVO_TEXT("Checks", "管心距 %1 小于最小管心距 %2 (GB 151 %3, d0 + %6 = %4%5)");
constexpr TranslatableText kPitchNotBelowMinimum =
    RUVO_TEXT("Checks", "管心距 %1 不小于最小管心距 %2 (GB 151 %3, d0 + %6 = %4%5)");
// %1 the cleaning's ligament (a number), %2 d0 plus it with its unit.
constexpr TranslatableText kCleaningRule = RUVO_TEXT("Checks", ", 机械清洗 d0 + %1 = %2");
// After the pitch: %1 the ligament, %2 the one cleaning needs, with their unit.
constexpr TranslatableText kLigamentNarrow = RUVO_TEXT("Checks", "，管间距 %1 小于机械清洗所需的 %2");
constexpr TranslatableText kLigamentWide = RUVO_TEXT("Checks", "，管间距 %1 不小于机械清洗所需的 %2");
// After the pitch: %1 the ligament cleaning needs, with its unit.
constexpr TranslatableText kTriangleNotCleanable =
    RUVO_TEXT("Checks", "，三角形排列没有直通的清洗通道，不能机械清洗管外（需正方形排列、管间距不小于 %1）");

}  // namespace

CheckResult CheckMinimumPitch(const CheckInput& input) {
  if (input.tema != nullptr) return CheckTemaMinimumPitch(input, *input.tema);
  const LayoutRequest& request = input.layout.request;
  const MessageLengths& length = input.lengths;
  const double standard = input.gb151.MinimumPitch(request.d0);
  const double window = request.d0 + kWindowLigament;
  std::string cleaningRule;
  double minimum = std::max(standard, window);
  // Cleaning tools run straight along a square pitch's lanes (either way it is turned), which are as
  // wide as the ligament between neighbouring tubes; a triangular pitch has no straight lane at all.
  const bool cleaned = input.built.mechanicalCleaning;
  const bool square = request.pattern != 0;
  const double ligament = request.Pt - request.d0;
  const double leastLigament = input.gb151.mechanicalCleaning.minimumLigament;
  if (cleaned && square) {
    minimum = std::max(minimum, request.d0 + leastLigament);
    cleaningRule = FormatText(kCleaningRule, {length.Number(leastLigament), length(request.d0 + leastLigament)});
  }
  CheckResult result;
  result.worst = minimum - request.Pt;
  result.passed = !(*result.worst > kCheckTolerance) && !(cleaned && !square);
  result.count = result.passed ? 0 : 1;
  result.message = FormatText(*result.worst > kCheckTolerance ? kPitchBelowMinimum : kPitchNotBelowMinimum,
                              {length(request.Pt), length(minimum), length(standard), length(window), cleaningRule,
                               length.Number(kWindowLigament)});
  if (cleaned && square) {
    const bool narrow = ligament < leastLigament - kCheckTolerance;
    result.message += FormatText(narrow ? kLigamentNarrow : kLigamentWide,
                                 {length(ligament), length(leastLigament)});
  } else if (cleaned) {
    result.message += FormatText(kTriangleNotCleanable, {length(leastLigament)});
  }
  return result;
}

}  // namespace ruvo::checks

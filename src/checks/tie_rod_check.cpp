// tie-rods: the tie rods of the tube sheet are at least GB 151's number for the shell, and at least of
// its diameter for the tubes; under TEMA, at least RCB-4.71's number and diameter for the shell.
#include <algorithm>
#include <optional>

#include "base/translation.h"
#include "built/tube_sheet_rules.h"
#include "checks/check_list.h"
#include "checks/check_text.h"
#include "checks/tema_texts.h"
#include "standards/tema.h"

namespace ruvo::checks {
namespace {

// The rods of a sheet that has some, against TEMA RCB-4.71 for its shell; `unplaced` of the rods asked
// for found no place.
CheckResult CheckTemaTieRods(const CheckInput& input, const standards::Tema& tema, int unplaced) {
  namespace text = tema_texts;
  const BuiltLayout& built = input.built;
  const LayoutResult& layout = input.layout;
  const char sep = layout.request.decimalSeparator;
  const auto number = [sep](double value) { return MessageNumber(value, sep); };
  const int rods = built.counts.tieRods;
  const std::string count = std::to_string(rods);
  const MessageLengths& length = input.lengths;
  const std::string diameter = length(built.tieRodDiameter);
  const std::string nominal = number(standards::NominalShellInches(layout.LayoutShellDiameter));
  const std::string unplacedText = FormatText(text::kTieRodsUnplaced, {std::to_string(built.tieRodsPlaced),
                                                                         std::to_string(built.tieRodsAsked)});
  CheckResult result;
  result.worst = built.tieRodDiameter;
  const std::optional<standards::TieRodsByShellTable::Band> band = tema.TieRods(layout.LayoutShellDiameter);
  if (!band) {
    result.count = unplaced;
    result.message = FormatText(text::kTieRodsNoBand, {count, diameter, nominal});
  } else {
    const bool thin = built.tieRodDiameter < band->diameter - kCheckTolerance;
    result.count = std::max(thin ? band->count : std::max(band->count - rods, 0), unplaced);
    const TranslatableText verdict = thin ? text::kTieRodsThinner : rods < band->count ? text::kTieRodsFewer : text::kTieRodsAtLeast;
    result.message = FormatText(verdict, {count, diameter, std::to_string(band->count), length(band->diameter),
                                           nominal});
  }
  if (unplaced > 0) result.message = FormatText(text::kAndThen, {result.message, unplacedText});
  result.passed = result.count == 0;
  if (result.passed) return result;
  for (int k = 1; k <= layout.tubeCount; ++k) {
    if (built.Kind(k) == HoleKind::TieRod) result.holes.push_back(k);
  }
  return result;
}

}  // namespace

namespace {

// After the rods: %1 the rods placed, %2 the rods asked.
constexpr TranslatableText kSomeUnplaced = RUVO_TEXT("Checks", "，只布置了 %1 根（要求 %2 根）");
// %1: the shortfall above or nothing.
constexpr TranslatableText kNoTieRods = RUVO_TEXT("Checks", "没有拉杆%1");
// %1 the rods, %2 their diameter with its unit.
constexpr TranslatableText kTieRodsHeld = RUVO_TEXT("Checks", "拉杆 %1 根 ⌀%2");
// %1 the rods as above, %2 the shortfall or nothing.
constexpr TranslatableText kNoRuleForShell = RUVO_TEXT("Checks", "%1，GB 151 无此壳径的拉杆数%2");
// %1 the rods GB 151 asks for, %2 their diameter with its unit.
constexpr TranslatableText kTieRodRule = RUVO_TEXT("Checks", "GB 151 的 %1 根 ⌀%2");
// %1 the rods as above, %2 the rule, %3 the shortfall or nothing.
constexpr TranslatableText kThinnerThanRule = RUVO_TEXT("Checks", "%1，细于 %2%3");
constexpr TranslatableText kNotFewerThanRule = RUVO_TEXT("Checks", "%1，不少于 %2%3");
constexpr TranslatableText kFewerThanRule = RUVO_TEXT("Checks", "%1，少于 %2%3");

}  // namespace

CheckResult CheckTieRods(const CheckInput& input) {
  const BuiltLayout& built = input.built;
  const LayoutResult& layout = input.layout;
  const MessageLengths& length = input.lengths;
  CheckResult result;
  const int rods = built.counts.tieRods;
  // The rule's rods that found no place: however many the sheet holds otherwise, its baffles lack them.
  const int unplaced = std::max(built.tieRodsAsked - built.tieRodsPlaced, 0);
  const std::string placed =
      unplaced == 0 ? std::string()
                    : FormatText(kSomeUnplaced, {std::to_string(built.tieRodsPlaced), std::to_string(built.tieRodsAsked)});
  if (rods == 0) {
    result.passed = unplaced == 0;
    result.count = unplaced;
    result.message = FormatText(kNoTieRods, {placed});
    return result;
  }
  if (input.tema) return CheckTemaTieRods(input, *input.tema, unplaced);
  result.worst = built.tieRodDiameter;
  const Gb151TubeSheetRules rules(input.gb151);
  const std::optional<double> standard = rules.TieRodDiameter(layout.request.d0, layout.LayoutShellDiameter);
  const double diameter = standard.value_or(built.tieRodDiameter);
  const std::optional<int> least = rules.MinimumTieRods(layout.LayoutShellDiameter, diameter);
  const std::string have = FormatText(kTieRodsHeld, {std::to_string(rods), length(built.tieRodDiameter)});
  if (!least) {
    // A shell or a rod beyond the tables: nothing to hold the rods to but the number asked.
    result.count = unplaced;
    result.passed = unplaced == 0;
    result.message = FormatText(kNoRuleForShell, {have, placed});
    if (result.passed) return result;
  } else {
    const std::string rule = FormatText(kTieRodRule, {std::to_string(*least), length(diameter)});
    const bool thin = built.tieRodDiameter < diameter - kCheckTolerance;
    result.count = std::max(thin ? *least : std::max(*least - rods, 0), unplaced);
    result.passed = result.count == 0;
    if (result.passed) {
      result.message = FormatText(kNotFewerThanRule, {have, rule, placed});
      return result;
    }
    const TranslatableText& shortfall = thin ? kThinnerThanRule : unplaced > 0 && rods >= *least ? kNotFewerThanRule : kFewerThanRule;
    result.message = FormatText(shortfall, {have, rule, placed});
  }
  for (int k = 1; k <= layout.tubeCount; ++k) {
    if (built.Kind(k) == HoleKind::TieRod) result.holes.push_back(k);
  }
  return result;
}

}  // namespace ruvo::checks

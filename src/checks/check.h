// One design check of a layout: what it found, and the shape every check is written in.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "built/built_layout.h"
#include "checks/message_lengths.h"
#include "engine/layout_result.h"
#include "standards/gb151.h"
#include "standards/tema.h"

namespace ruvo::checks {

// mm: a distance this close to its limit meets it.
inline constexpr double kCheckTolerance = 1e-9;

struct CheckResult {
  std::string id;  // "limit-circle", "pitch", ...
  bool passed = true;
  // Holes, pairs of holes or lanes that break the rule, as the check's definition says; 0 when passed.
  int count = 0;
  // The check's extreme value (see its definition), also when it passed; none with nothing to measure.
  std::optional<double> worst;
  // Whether `worst` is a length (mm), shown in the unit the user reads; else a count (baffle-supports).
  bool worstIsLength = true;
  // Drilling-list numbers (1 ... tubeCount, the drilling order of the holes as drilled) of the holes
  // involved, ascending. A check itself fills in hole numbers (1 ... tubeCount, the layout's table);
  // RunChecks numbers them.
  std::vector<int> holes;
  std::string message;  // one line for the user, in the window's language, its lengths in CheckInput::lengths' unit
};

// What a check reads: the tube sheet as built, its holes as drilled, the GB 151 values, and TEMA's
// when TEMA is the rule set chosen (the checks of pitch, lanes, U-bends, tie rods and impingement
// then hold the sheet to TEMA and say so; the sheet's parts stay as GB 151 built them).
struct CheckInput {
  const LayoutResult& layout;  // built.layout: tubes, tie rods and plugged tubes, removed holes absent
  const standards::Gb151& gb151;
  const BuiltLayout& built;    // the kinds, the partition plates, the tie rods' and the plate's sizes
  const standards::Tema* tema = nullptr;  // none: GB 151
  // How the messages write lengths: the unit shown and the layout's decimal separator.
  MessageLengths lengths{};
};

// A check as the registry lists it: its id, its short title for the window and how it is run.
struct CheckDefinition {
  std::string_view id;
  std::string_view title;  // Chinese, the source of the translation: CheckTitle says it in the current language
  CheckResult (*run)(const CheckInput& input);
  // Whether the check has something to judge on this tube sheet; none: every sheet. A check of a part
  // the sheet does not have is left out of the results rather than passed.
  bool (*applies)(const BuiltLayout& built) = nullptr;
  // Whether the check reads only the holes' centres and the request (pitch): its findings then hold
  // for every sheet with the same centres, whatever the kinds of its holes.
  bool centresOnly = false;
};

}  // namespace ruvo::checks

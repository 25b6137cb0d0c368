// One design check of a layout: what it found, and the shape every check is written in.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/layout_result.h"
#include "standards/gb151.h"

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
  // Drilling-list numbers (1 ... tubeCount, the drilling order) of the holes involved, ascending.
  // A check itself fills in tube numbers (1 ... tubeCount, the layout's table); RunChecks numbers them.
  std::vector<int> holes;
  std::string message;  // one line for the user, in the window's language
};

// What a check reads.
struct CheckInput {
  const LayoutResult& layout;
  const standards::Gb151& gb151;
};

// A check as the registry lists it: its id, its short title for the window and how it is run.
struct CheckDefinition {
  std::string_view id;
  std::string_view title;
  CheckResult (*run)(const CheckInput& input);
};

}  // namespace ruvo::checks

// The smallest shell for a number of tubes: the inverse of the layout, found by laying out every
// diameter up to the answer (the count does not rise steadily with the diameter).
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "design/count_frame.h"
#include "engine/compartments.h"
#include "engine/request_inputs.h"

namespace ruvo::design {

// The tubes a shell holds and how they fall into its passes.
struct ShellCount {
  int tubes = 0;
  PassBalance balance;
};

struct SizeSpec {
  RequestTexts inputs;  // every input but the shell diameter
  char decimalSeparator = '.';
  BendRadiusStandard standardBendRadius;  // for U-tube inputs: the standard's smallest bend radius
  // For an unset ss: the clearance of the rule set chosen; empty: GB 151's (ReadRequest).
  ShellClearanceStandard standardShellClearance;
  int tubes = 0;        // at least this many tubes
  // The diameters allowed, as typed into the shell box; empty: every multiple of `step` from `step`
  // up to 4200 mm.
  std::vector<std::string> series;
  // mm, at least kFinestShellStep: 1 gives every whole mm, 0.1 every tenth. Each diameter is the text
  // FormatNumber writes for k * step (so "797.4"), read back as the shell box reads it.
  double step = 1;
  CountMode mode = CountMode::Window;
  int threads = 1;
  // Set by another thread to give up the search (the window's dialog); may be null.
  const std::atomic<bool>* cancel = nullptr;
  // What a laid-out diameter counts, from its layout: the tube sheet as built with the window's
  // components, which take tube positions. Empty: the layout's own tubes. Called on `threads` threads
  // at once; it may only remove tubes (a search beyond reach is answered by the bare layout's bound).
  std::function<ShellCount(const LayoutResult&)> count;
};

struct ShellChoice {
  std::string DsText;
  double Ds = 0;  // mm
  int tubeCount = 0;
  PassBalance balance;
};

struct SizeAnswer {
  std::optional<ShellChoice> shell;  // the smallest diameter holding the tubes; none if none does
  std::size_t checked = 0;           // diameters laid out: every one below the answer, or all
  // Without an answer: the diameter holding the most tubes (the smallest of equals).
  std::optional<ShellChoice> largest;
  bool cancelled = false;  // given up through SizeSpec::cancel: neither shell nor largest
  // A search of more than 10 000 diameters for tubes beyond the reach of the largest: tube centres at
  // least a pitch apart inside its limit circle are at most ((Ds + Pt) / Pt)², fewer than asked.
  // Nothing smaller was laid out; `largest` is the largest diameter's own count.
  bool beyondReach = false;
};

inline constexpr double kFinestShellStep = 0.001;  // mm

// Reads every diameter as the layout command would (the first error in the series' order stops the
// search), then lays out the diameters from the smallest up on `plan.threads` threads until one holds
// plan.tubes; at once, when a long search is for a count no diameter can hold (SizeAnswer::beyondReach),
// so that a fine step does not lay out millions of shells for nothing. Throws the UserError of a refused layout met below the answer, and for a step below
// kFinestShellStep (or not a whole mm in the exact mode).
SizeAnswer SmallestShell(const SizeSpec& plan);

}  // namespace ruvo::design

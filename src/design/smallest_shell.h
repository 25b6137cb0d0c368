// The smallest shell for a number of tubes: the inverse of the layout, found by laying out every
// diameter up to the answer (the count does not rise steadily with the diameter).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "design/count_frame.h"
#include "engine/compartments.h"
#include "engine/request_inputs.h"

namespace ruvo::design {

struct SizeSpec {
  RequestTexts inputs;  // every input but the shell diameter
  char decimalSeparator = '.';
  int tubes = 0;        // at least this many tubes
  // The diameters allowed, as typed into the shell box; empty: every whole mm from 1 to 4200.
  std::vector<std::string> series;
  CountMode mode = CountMode::Window;
  int threads = 1;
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
};

// Reads every diameter as the layout command would (the first error in the series' order stops the
// search), then lays out the diameters from the smallest up on `plan.threads` threads until one holds
// plan.tubes. Throws the UserError of a refused layout met below the answer.
SizeAnswer SmallestShell(const SizeSpec& plan);

}  // namespace ruvo::design

// The best layout of a request: every choice the window leaves open once the shell, the tube, the
// pitch, the pattern and the arrangement are fixed, laid out and ranked.
#pragma once

#include <vector>

#include "engine/compartments.h"
#include "engine/layout_request.h"

namespace ruvo::design {

struct Candidate {
  // The request as the window would lay it out: the given one with the axis choice, the turn and the
  // partition offset of this candidate.
  LayoutRequest request;
  bool centred = false;  // a tube row on the horizontal axis, as laid out
  bool shiftedColumns = false;  // the columns half a step off the vertical axis, as laid out
  int tubeCount = 0;
  PassBalance balance;   // tubes per pass and their deviation, %
};

// The partition offsets the window's shift buttons reach from 0: k presses of one button for
// k = -8 ... 8, each the sum the window forms (so 6 presses give 0.060000000000000005, not 0.06).
std::vector<double> ShiftOffsets();

// Lays out in the window's frame every candidate of `request`: the axis choice both ways where the
// window offers it (else as given), the columns as laid out and shifted where no plate runs on the
// vertical axis (else as given), unturned and turned, and for an arrangement with a movable lane
// (12 passes) every offset of ShiftOffsets(); for the others the offset as given. The 10-pass
// arrangement's shift buttons move no lane, so its offset stays as given.
// Ranked by tube count (most first), then deviation (least first), then |offset| (least first), then
// the order of enumeration: axis on before off, columns as laid out before shifted, unturned before
// turned, offsets rising.
// Throws the UserError of a refused layout (the first in enumeration order).
std::vector<Candidate> RankCandidates(const LayoutRequest& request, int threads = 1);

}  // namespace ruvo::design

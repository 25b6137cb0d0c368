// The state of the tube walk that the partition lanes read and change at the walk's hook points.
#pragma once

namespace ruvo {

struct WalkState {
  double y = 0;       // height of the current row, mm
  double y_prev = 0;  // height of the last finished row; 0 until the first row has finished
  double x = 0;       // column of the current candidate, mm
  double x_start = 0; // column of the first candidate of the current row
  // x right after the most recent column step, whichever row it belonged to; not reset at a row start.
  double x_step = 0;
  int row = 0;        // finished rows; its parity selects the odd-row offset
  int tubeCount = 0;  // tube records so far, mirror images included
};

}  // namespace ruvo

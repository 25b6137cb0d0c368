// The grid of tube centres of each pattern: row step, column step and odd-row offset, in mm.
#pragma once

namespace ruvo {

struct Lattice {
  double rowStep = 0;       // dy
  double columnStep = 0;    // dx
  double oddRowOffset = 0;  // x of the first candidate of an odd row
  // t of the look-ahead lane tests: the odd-row offset of the turned pattern.
  double lookAhead = 0;
};

// pattern 0 is the equilateral triangle, any other value the square; Pt is the pitch in mm.
Lattice MakeLattice(int pattern, bool rotated, double Pt);

}  // namespace ruvo

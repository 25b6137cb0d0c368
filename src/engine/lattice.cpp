// Tube lattices. The roots are taken at full double precision and every product is formed in the
// order written (sqrt(3) * Pt, then / 2): a different grouping moves a borderline tube.
#include "engine/lattice.h"

#include <cmath>

namespace ruvo {

Lattice MakeLattice(int pattern, bool rotated, double Pt) {
  const double root3 = std::sqrt(3.0);
  const double root2 = std::sqrt(2.0);
  Lattice lattice;
  if (pattern == 0) {
    lattice.lookAhead = root3 * Pt / 2;
    if (!rotated) {
      lattice.rowStep = root3 * Pt / 2;
      lattice.columnStep = Pt;
      lattice.oddRowOffset = Pt / 2;
    } else {
      lattice.rowStep = Pt / 2;
      lattice.columnStep = root3 * Pt;
      lattice.oddRowOffset = root3 * Pt / 2;
    }
  } else {
    lattice.lookAhead = root2 * Pt / 2;
    if (!rotated) {
      lattice.rowStep = Pt;
      lattice.columnStep = Pt;
      lattice.oddRowOffset = 0;
    } else {
      lattice.rowStep = root2 * Pt / 2;
      lattice.columnStep = root2 * Pt;
      lattice.oddRowOffset = root2 * Pt / 2;
    }
  }
  return lattice;
}

}  // namespace ruvo

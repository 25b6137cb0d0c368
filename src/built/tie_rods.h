// Tie rods where every baffle rests on them: on the boundary of the band between the baffle cuts
// (the bundle's rim inside the band and the rows along each cut edge), never in a window, each in a
// tube's position, symmetric about both axes where the number and the free tubes allow.
#pragma once

#include <vector>

#include "built/baffles.h"
#include "built/base_layout.h"
#include "built/hole_set.h"

namespace ruvo {

// Where tie rods of radius `rodRadius` (mm) may stand: the free tubes of `holes` that every baffle of
// `baffles` holds.
struct TieRodField {
  const BaseLayout& base;
  const HoleSet& holes;
  const Baffles& baffles;
  double rodRadius = 0;
};

// The least number not below `least` that can lie symmetric about both axes: a multiple of 4, or 2
// more than one when a free tube and its mirror image lie on an axis at the band's boundary.
int SymmetricTieRodCount(const TieRodField& field, int least);

// Up to `count` free tubes for tie rods (hole indices), spread evenly along the boundary of the band
// between the cuts: a pair on an axis (the vertical one first) for a remainder of 2 or 3, else two
// mirror images about the vertical axis; groups of four mirror images between; one on an axis for
// an odd count. A place whose mirror images are not all free takes a mirror pair or a single tube
// instead, so that symmetry gives way before the number does; fewer only when the band runs out of
// free tubes. A tie rod never takes a compartment's last tube.
std::vector<int> ChooseTieRods(const TieRodField& field, int count);

}  // namespace ruvo

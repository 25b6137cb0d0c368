// Tie rods on the bundle's outer edge: spread evenly round it, symmetric about both axes where the
// number allows, each in a tube's position.
#pragma once

#include <vector>

#include "built/base_layout.h"
#include "built/hole_set.h"

namespace ruvo {

// The least number not below `least` that can lie symmetric about both axes on the edge of `holes`: a
// multiple of 4, or 2 more than one when a free tube and its mirror image lie on an axis within two
// pitches of the edge.
int SymmetricTieRodCount(const BaseLayout& base, const HoleSet& holes, int least);

// Up to `count` free tubes of the base layout for tie rods (hole indices). Spread over the outer edge
// at even angles: a pair on an axis at the edge (the vertical one first) for a remainder of 2 or 3,
// else two mirror images about the vertical axis at the top; groups of four mirror images at even
// angles between; one on an axis for an odd count. Fewer when the edge
// runs out of free tubes.
std::vector<int> ChooseTieRods(const BaseLayout& base, const HoleSet& holes, int count);

}  // namespace ruvo

// The two legs of a U-tube are one tube: a rule that removes one leg by its position (the impingement
// plate's zone) removes the other too.
#pragma once

#include "built/base_layout.h"
#include "built/hole_set.h"

namespace ruvo {

// Removes every free hole of the base layout whose other leg (BaseLayout::Partner) is removed, so no
// half U-tube is left. Nothing for straight tubes, whose holes have no partner.
void RemoveHalfUTubes(const BaseLayout& base, HoleSet& holes);

}  // namespace ruvo

// Dummy tubes in the pass-partition lanes: on each plate's centre line, at whole or odd half spacings
// from the shell's axes, so they lie symmetric wherever the plates do.
#pragma once

#include <vector>

#include "base/records.h"
#include "built/base_layout.h"

namespace ruvo {

// One dummy tube (of the tubes' diameter) every `pitches` tube pitches along every partition plate,
// inside the limit circle as the walk counts it, clear of every other plate by d0 / 2 + bs and of
// every tube (centres a diameter apart), in mm; at a spacing's multiples or its odd halves along
// the plate, whichever fits more. None without plates.
std::vector<CircleRecord> PlaceDummyTubes(const BaseLayout& base, int pitches);

}  // namespace ruvo

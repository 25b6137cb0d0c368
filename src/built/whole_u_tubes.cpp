// Keeping U-tubes whole.
#include "built/whole_u_tubes.h"

namespace ruvo {

void RemoveHalfUTubes(const BaseLayout& base, HoleSet& holes) {
  for (int i = 0; i < holes.baseCount; ++i) {
    const int partner = base.Partner(i);
    // One pass is enough: a leg removed here has a partner that is already removed, so no other
    // hole is left as half a U-tube.
    if (partner >= 0 && holes.Free(i) && holes.kind[static_cast<size_t>(partner)] == HoleKind::Removed) {
      holes.kind[static_cast<size_t>(i)] = HoleKind::Removed;
    }
  }
}

}  // namespace ruvo

// Frames of the design counts.
#include "design/count_frame.h"

#include <cmath>

#include "base/messages.h"
#include "base/user_error.h"
#include "engine/request_inputs.h"

namespace ruvo::design {
namespace {

// The diagram's margins: 45 + 45 pixels across, 30 + 80 down, less the one pixel a client
// rectangle's area adds to the differences of its edges.
constexpr int kExtraWidth = 89;
constexpr int kExtraHeight = 109;

}  // namespace

Frame CountFrame(CountMode mode, double Ds) {
  if (mode == CountMode::Window) return kDiagramFrame;
  if (!(Ds >= 1 && Ds <= kMaxShellDiameter && std::floor(Ds) == Ds)) {
    throw UserError(messages::kExactNeedsWholeMillimetres);
  }
  const int whole = static_cast<int>(Ds);
  return FrameOfSize(whole + kExtraWidth, whole + kExtraHeight);
}

LayoutResult LayOutForCount(LayoutRequest request, CountMode mode) {
  const Frame frame = CountFrame(mode, request.Ds);
  if (mode == CountMode::Exact) request.exactLimit = true;
  return LayoutTubes(request, frame, LayoutDetail::CountsOnly);
}

}  // namespace ruvo::design

// The fixed decorations of a layout in millimetres: the baffle lines, the flow arrow and the
// captions. The engine forms them once; the diagram, the script and every sheet read them from here.
#pragma once

#include <array>

#include "base/records.h"
#include "engine/placed_text.h"
#include "geometry/view_transform.h"

namespace ruvo {

// The flow arrow's open head, in pixels of the drawing: half its width and its length.
inline constexpr int kFlowArrowHalfWidth = 4;
inline constexpr int kFlowArrowHeadLength = 16;

// The flow arrow: a shaft down the vertical axis from the top of the shell to the tip, ss + bs
// below it; the head opens upward from the tip (kFlowArrowHalfWidth, kFlowArrowHeadLength pixels).
// Nothing is clamped when the shaft is shorter than the head.
struct FlowArrow {
  WorldPoint top;  // mm
  WorldPoint tip;
};

struct Decorations {
  // Chords of the shell at +-0.3 Ds from -0.4 Ds to 0.4 Ds.
  LineRecord upperBaffle;
  LineRecord lowerBaffle;
  FlowArrow arrow;
  // In drawing order: beside the upper and the lower baffle line ("折流挡板"), the flow direction
  // ("流动方向") and the diagram's title ("布管示意图").
  std::array<PlacedText, 4> captions;
};

// The decorations of a shell of diameter Ds with the clearances ss and bs in effect (mm).
Decorations DecorationsOf(double Ds, double ss, double bs);

// Forms every pixel a drawing of `axes` (the horizontal and vertical axis lines) and `decorations`
// in `view` forms, in the drawing's order. Throws PixelRangeError for a pixel beyond int.
void FormDecorationPixels(const ViewTransform& view, const LineRecord axes[2], const Decorations& decorations);

}  // namespace ruvo

// The fixed decorations of the diagram: axis lines, flow arrow, baffle lines and captions.
#pragma once

#include <array>

#include "base/records.h"
#include "drawing/view_transform.h"
#include "engine/layout_result.h"

namespace ruvo {

// The flow arrow's open head, in pixels: half its width and its length.
inline constexpr int kFlowArrowHalfWidth = 4;
inline constexpr int kFlowArrowHeadLength = 16;

// The four captions of a shell of diameter Ds (mm), in drawing order: the upper and lower baffle
// lines ("折流挡板"), the flow direction ("流动方向") and the diagram's title ("布管示意图").
std::array<PlacedText, 4> DecorationCaptions(double Ds);

// The upper and lower baffle lines of a shell of diameter Ds (mm): chords at +-0.3 Ds from -0.4 Ds to
// 0.4 Ds.
void BaffleLines(double Ds, LineRecord baffles[2]);

// Draws the decorations for a shell of diameter Ds with the clearances ss and bs in effect (mm).
// axes[0] and axes[1] are the horizontal and vertical axis lines; the upper and lower baffle lines are
// returned in baffles[0] and baffles[1], whether or not drawing is enabled.
void DrawDecorations(const DiagramPen& pen, double Ds, double ss, double bs, const LineRecord axes[2],
                     LineRecord baffles[2]);

}  // namespace ruvo

// The decorations of a layout: where the baffle lines, the flow arrow and the captions lie.
#include "engine/decorations.h"

#include "engine/diagram_texts.h"

namespace ruvo {

Decorations DecorationsOf(double Ds, double ss, double bs) {
  // Aggregate order is upper baffle, lower baffle, arrow (top, then tip), captions. For Ds = 800,
  // ss = 8, bs = 6, the baffles run from x = -320 to 320 at y = ±240, and the arrow runs from (0,
  // 400) down to (0, 386).
  return {
      {-0.4 * Ds, 0.3 * Ds, 0.4 * Ds, 0.3 * Ds},
      {-0.4 * Ds, -0.3 * Ds, 0.4 * Ds, -0.3 * Ds},
      {{0, Ds / 2}, {0, Ds / 2 - ss - bs}},
      {{
          {diagram_texts::kBaffle.text(), 0.4 * Ds, 0.3 * Ds - 6, 16, 8},
          {diagram_texts::kBaffle.text(), 0.4 * Ds, -0.3 * Ds + 6, 16, 8},
          {diagram_texts::kFlowDirection.text(), 0, Ds / 2, -18, 20},
          {diagram_texts::kTitle.text(), 0, -Ds / 2, -32, -40},
      }},
  };
}

// The returned pixels are discarded. Only the conversions' range checks matter, and they run in
// drawing order, so any refusal comes from the same pixel a drawing would refuse first.
void FormDecorationPixels(const ViewTransform& view, const LineRecord axes[2], const Decorations& decorations) {
  for (int i = 0; i < 2; ++i) {
    view.WorldToPixel(axes[i].x1, axes[i].y1);
    view.WorldToPixel(axes[i].x2, axes[i].y2);
  }
  const FlowArrow& arrow = decorations.arrow;
  const Pixel tip = view.WorldToPixel(arrow.tip.x, arrow.tip.y);
  view.WorldToPixel(arrow.top.x, arrow.top.y);
  // The head's corners are offsets in pixels from the converted tip. Widening to long long keeps
  // each sum from wrapping before CheckedPixel sees it.
  CheckedPixel(tip.x - static_cast<long long>(kFlowArrowHalfWidth));
  CheckedPixel(tip.x + static_cast<long long>(kFlowArrowHalfWidth));
  CheckedPixel(tip.y - static_cast<long long>(kFlowArrowHeadLength));
  for (const LineRecord* baffle : {&decorations.upperBaffle, &decorations.lowerBaffle}) {
    view.WorldToPixel(baffle->x1, baffle->y1);
    view.WorldToPixel(baffle->x2, baffle->y2);
  }
  for (const PlacedText& caption : decorations.captions) view.WorldToPixel(caption.x, caption.y);
}

}  // namespace ruvo

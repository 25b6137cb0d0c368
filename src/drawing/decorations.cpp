// Decorations of the diagram, drawn after the tube field and before the legend.
#include "drawing/decorations.h"

namespace ruvo {

void BaffleLines(double Ds, LineRecord baffles[2]) {
  baffles[0] = {-0.4 * Ds, 0.3 * Ds, 0.4 * Ds, 0.3 * Ds};
  baffles[1] = {-0.4 * Ds, -0.3 * Ds, 0.4 * Ds, -0.3 * Ds};
}

std::array<PlacedText, 4> DecorationCaptions(double Ds) {
  return {{
      {"折流挡板", 0.4 * Ds, 0.3 * Ds - 6, 16, 8},
      {"折流挡板", 0.4 * Ds, -0.3 * Ds + 6, 16, 8},
      {"流动方向", 0, Ds / 2, -18, 20},
      {"布管示意图", 0, -Ds / 2, -32, -40},
  }};
}

void DrawDecorations(const DiagramPen& pen, double Ds, double ss, double bs, const LineRecord axes[2],
                     LineRecord baffles[2]) {
  const ViewTransform& view = pen.view();
  const std::array<PlacedText, 4> captions = DecorationCaptions(Ds);
  auto caption = [&](int i) {
    const PlacedText& t = captions[static_cast<size_t>(i)];
    pen.TextAtWorld(t.dx, t.dy, t.text, t.x, t.y);
  };

  pen.SetPenStyle(PenStyle::DashDot);
  for (int i = 0; i < 2; ++i) {
    const Pixel from = view.WorldToPixel(axes[i].x1, axes[i].y1);
    const Pixel to = view.WorldToPixel(axes[i].x2, axes[i].y2);
    pen.MoveTo(from);
    pen.LineTo(to);
  }
  pen.SetPenStyle(PenStyle::Solid);

  // Flow arrow: down the vertical axis from the top of the shell by ss + bs, with an open head
  // 8 pixels wide and 16 long. Nothing is clamped when the shaft is shorter than the head.
  const Pixel tip = view.WorldToPixel(0, Ds / 2 - ss - bs);
  const Pixel top = view.WorldToPixel(0, Ds / 2);
  pen.MoveTo(top);
  pen.LineTo(tip);
  pen.LineTo({CheckedPixel(tip.x - static_cast<long long>(kFlowArrowHalfWidth)),
              CheckedPixel(tip.y - static_cast<long long>(kFlowArrowHeadLength))});
  pen.LineTo({CheckedPixel(tip.x + static_cast<long long>(kFlowArrowHalfWidth)),
              CheckedPixel(tip.y - static_cast<long long>(kFlowArrowHeadLength))});
  pen.LineTo(tip);

  // Baffle lines: chords of the shell at +-0.3 Ds from -0.4 Ds to 0.4 Ds.
  const Pixel upperFrom = view.WorldToPixel(-0.4 * Ds, 0.3 * Ds);
  pen.MoveTo(upperFrom);
  pen.SetPenStyle(PenStyle::DashDot);
  const Pixel upperTo = view.WorldToPixel(0.4 * Ds, 0.3 * Ds);
  pen.LineTo(upperTo);
  BaffleLines(Ds, baffles);
  caption(0);

  const Pixel lowerFrom = view.WorldToPixel(-0.4 * Ds, -0.3 * Ds);
  pen.MoveTo(lowerFrom);
  const Pixel lowerTo = view.WorldToPixel(0.4 * Ds, -0.3 * Ds);
  pen.LineTo(lowerTo);
  pen.SetPenStyle(PenStyle::Solid);
  baffles[1] = {-0.4 * Ds, -0.3 * Ds, 0.4 * Ds, -0.3 * Ds};
  caption(1);

  caption(2);
  caption(3);
}

}  // namespace ruvo

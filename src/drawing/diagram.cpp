// The drawing pass of a layout, in the order the diagram has always been drawn.
#include "drawing/diagram.h"

#include <limits>
#include <vector>

#include "drawing/diagram_pen.h"
#include "engine/standard_clearances.h"
#include "geometry/tube_pixels.h"

namespace ruvo {
namespace {

// The pixel columns of a placed tube. Rows of the same parity repeat the same columns (until a lane
// moves them), so they are kept per parity and column and formed again only where x differs.
struct ColumnPixels {
  double x = std::numeric_limits<double>::quiet_NaN();
  int centre = 0, low = 0, high = 0;
};

// Tubes are recorded as the walk placed them, each followed by its images; the images' boxes are the
// placed tube's box shifted, so each group is drawn from its first record.
void DrawTubes(const LayoutResult& result, const ViewTransform& view, const DiagramPen& pen) {
  const Pixel origin = view.WorldToPixel(0, 0);
  const size_t end = static_cast<size_t>(result.tubeCount) + 2;
  // The placed tubes of a row share their height, so its pixel rows are formed once per row.
  double rowY = std::numeric_limits<double>::quiet_NaN();
  double rowR = 0;
  int rowCentre = 0, rowLow = 0, rowHigh = 0;
  std::vector<ColumnPixels> columns[2];
  int parity = 0;
  size_t column = 0;
  for (size_t k = 2; k < end;) {
    const CircleRecord& placed = result.CircleTable[k];
    const bool offVertical = placed.x > kZeroThreshold;
    const bool offHorizontal = placed.y > kZeroThreshold;
    if (!(placed.y == rowY && placed.r == rowR)) {
      if (placed.r != rowR) columns[0].clear(), columns[1].clear();
      rowY = placed.y;
      rowR = placed.r;
      rowCentre = view.PixelY(rowY);
      rowLow = view.PixelY(rowY - rowR);
      rowHigh = view.PixelY(rowY + rowR);
      parity ^= 1;
      column = 0;
    }
    std::vector<ColumnPixels>& cache = columns[parity];
    if (column == cache.size()) cache.emplace_back();
    ColumnPixels& at = cache[column++];
    if (!(at.x == placed.x)) {
      at = {placed.x, view.PixelX(placed.x), view.PixelX(placed.x - placed.r), view.PixelX(placed.x + placed.r)};
    }
    const TubeBox box{{at.centre, rowCentre}, {at.low, rowLow}, {at.high, rowHigh}};
    pen.Ellipse(box.corner1.x, box.corner1.y, box.corner2.x, box.corner2.y);
    auto image = [&](bool mirrorX, bool mirrorY) {
      const PixelBox b = MirroredBox(box, origin, mirrorX, mirrorY);
      pen.Ellipse(b.x1, b.y1, b.x2, b.y2);
    };
    if (offVertical) image(true, false);
    if (offHorizontal) image(false, true);
    if (offVertical && offHorizontal) image(true, true);
    k += 1 + offVertical + offHorizontal + (offVertical && offHorizontal);
  }
}

// The axis lines, the flow arrow, the baffle lines and their captions, then the other captions.
void DrawDecorations(const DiagramPen& pen, const LineRecord axes[2], const Decorations& decorations) {
  const ViewTransform& view = pen.view();
  auto caption = [&](const PlacedText& t) { pen.TextAtWorld(t.dx, t.dy, t.text, t.x, t.y); };
  auto at = [&](double x, double y) { return view.WorldToPixel(x, y); };

  pen.SetPenStyle(PenStyle::DashDot);
  for (int i = 0; i < 2; ++i) {
    const Pixel from = at(axes[i].x1, axes[i].y1);
    const Pixel to = at(axes[i].x2, axes[i].y2);
    pen.MoveTo(from);
    pen.LineTo(to);
  }
  pen.SetPenStyle(PenStyle::Solid);

  const FlowArrow& arrow = decorations.arrow;
  const Pixel tip = at(arrow.tip.x, arrow.tip.y);
  pen.MoveTo(at(arrow.top.x, arrow.top.y));
  pen.LineTo(tip);
  const int headY = CheckedPixel(tip.y - static_cast<long long>(kFlowArrowHeadLength));
  pen.LineTo({CheckedPixel(tip.x - static_cast<long long>(kFlowArrowHalfWidth)), headY});
  pen.LineTo({CheckedPixel(tip.x + static_cast<long long>(kFlowArrowHalfWidth)), headY});
  pen.LineTo(tip);

  // The upper baffle's pen turns dash-dot only after its first point, and the lower one's back to
  // solid only after it is drawn: the calls the diagram has always made.
  const LineRecord& upper = decorations.upperBaffle;
  pen.MoveTo(at(upper.x1, upper.y1));
  pen.SetPenStyle(PenStyle::DashDot);
  pen.LineTo(at(upper.x2, upper.y2));
  caption(decorations.captions[0]);

  const LineRecord& lower = decorations.lowerBaffle;
  pen.MoveTo(at(lower.x1, lower.y1));
  pen.LineTo(at(lower.x2, lower.y2));
  pen.SetPenStyle(PenStyle::Solid);
  caption(decorations.captions[1]);

  caption(decorations.captions[2]);
  caption(decorations.captions[3]);
}

}  // namespace

void DrawDiagram(const LayoutResult& result, const ViewTransform& view, DrawingSurface& surface) {
  surface.Refresh();
  const DiagramPen pen(view, &surface);
  const double Ds = result.LayoutShellDiameter;

  pen.SetPenWidth(2);
  const Pixel shellA = view.WorldToPixel(-Ds / 2, -Ds / 2);
  const Pixel shellB = view.WorldToPixel(Ds / 2, Ds / 2);
  pen.Ellipse(shellA.x, shellA.y, shellB.x, shellB.y);
  pen.SetPenWidth(1);

  const Pixel limitC = view.WorldToPixel(result.limitCorner, result.limitCorner);
  const Pixel limitD = view.WorldToPixel(result.limitRadius, result.limitRadius);
  pen.Ellipse(limitC.x, limitC.y, limitD.x, limitD.y);

  DrawTubes(result, view, pen);

  DrawDecorations(pen, result.LineTable.data(), result.decorations);

  for (const auto* texts : {&result.legend, &result.bandLabels}) {
    for (const PlacedText& t : *texts) pen.TextAtWorld(t.dx, t.dy, t.text, t.x, t.y);
  }
}

}  // namespace ruvo

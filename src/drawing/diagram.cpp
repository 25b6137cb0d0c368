// The drawing pass of a layout, in the order the diagram has always been drawn.
#include "drawing/diagram.h"

#include "drawing/decorations.h"
#include "engine/standard_clearances.h"
#include "engine/tube_pixels.h"

namespace ruvo {
namespace {

// Tubes are recorded as the walk placed them, each followed by its images; the images' boxes are the
// placed tube's box shifted, so each group is drawn from its first record.
void DrawTubes(const LayoutResult& result, const ViewTransform& view, const DiagramPen& pen) {
  const Pixel origin = view.WorldToPixel(0, 0);
  const size_t end = static_cast<size_t>(result.tubeCount) + 2;
  for (size_t k = 2; k < end;) {
    const CircleRecord& placed = result.CircleTable[k];
    const bool offVertical = placed.x > kZeroThreshold;
    const bool offHorizontal = placed.y > kZeroThreshold;
    const TubeBox box = PlacedTubeBox(view, placed.x, placed.y, placed.r);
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

  LineRecord baffles[2];
  DrawDecorations(pen, Ds, result.ss, result.bs, result.LineTable.data(), baffles);

  for (const auto* texts : {&result.legend, &result.bandLabels}) {
    for (const PlacedText& t : *texts) pen.TextAtWorld(t.dx, t.dy, t.text, t.x, t.y);
  }
}

}  // namespace ruvo

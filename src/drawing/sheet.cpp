// The sheet of a layout: its circles, lines and texts in millimetres.
#include "drawing/sheet.h"

#include <utility>

#include "drawing/decorations.h"
#include "drawing/frame.h"
#include "drawing/segment_clip.h"
#include "drawing/view_transform.h"
#include "engine/compartments.h"

namespace ruvo {

namespace {
constexpr int kTextPixels = 12;  // the window's font size
}

SheetText PlaceText(const PlacedText& text, double pixel) {
  // In pixels the corner is (px + dx, py - dy) with y down; in mm, y up, the lift dy adds.
  return {text.text, text.x + text.dx * pixel, text.y + text.dy * pixel};
}

Sheet SheetOf(const LayoutResult& result) {
  const double Ds = result.LayoutShellDiameter;
  const ViewTransform view = DiagramView(kDiagramFrame, Ds);

  Sheet sheet;
  sheet.pixel = 1 / view.scaleY();
  const double p = sheet.pixel;
  sheet.textHeight = kTextPixels * p;
  const WorldPoint topLeft = view.PixelToWorld(0, 0);
  const WorldPoint bottomRight = view.PixelToWorld(kDiagramWidth, kDiagramHeight);
  sheet.extent = {topLeft.x, bottomRight.y, bottomRight.x, topLeft.y};
  sheet.shell = result.CircleTable.at(0);
  sheet.limit = result.CircleTable.at(1);
  sheet.compartments = CompartmentCount(result);

  sheet.lines.push_back({result.LineTable[0], SheetLayer::Centre});
  sheet.lines.push_back({result.LineTable[1], SheetLayer::Centre});
  sheet.lines.push_back({result.LineTable[2], SheetLayer::Baffles});
  sheet.lines.push_back({result.LineTable[3], SheetLayer::Baffles});
  for (const LineRecord& plate : PartitionPlateLines(result)) sheet.lines.push_back({plate, SheetLayer::Plates});

  // The flow arrow: down the vertical axis from the top of the shell by ss + bs, its head closed.
  const double tipY = Ds / 2 - result.ss - result.bs;
  const double headY = tipY + kFlowArrowHeadLength * p;
  const double half = kFlowArrowHalfWidth * p;
  for (const LineRecord& segment : {LineRecord{0, Ds / 2, 0, tipY}, LineRecord{0, tipY, -half, headY},
                                    LineRecord{-half, headY, half, headY}, LineRecord{half, headY, 0, tipY}}) {
    sheet.lines.push_back({segment, SheetLayer::Notes});
  }

  for (const PlacedText& caption : DecorationCaptions(Ds)) sheet.texts.push_back(PlaceText(caption, p));
  for (const auto* texts : {&result.legend, &result.bandLabels}) {
    for (const PlacedText& t : *texts) sheet.texts.push_back(PlaceText(t, p));
  }
  // Each pass's number, "P1" ..., centred on its compartment's tubes; pictures draw it half as large
  // again (a character is about half its height wide).
  if (sheet.compartments > 1) {
    for (const CompartmentLabel& label : CompartmentLabels(result, TubeCompartments(result))) {
      std::string text = "P";  // appended, not "P" + ...: g++ 12 at -O3 misreads that as overlapping copies
      text += std::to_string(label.compartment);
      const double height = 1.5 * sheet.textHeight;
      const double width = 0.55 * height * static_cast<double>(text.size());
      sheet.texts.push_back({text, label.x - width / 2, label.y + height / 2, true});
    }
  }
  // Every line within the sheet: the axis lines run d0 beyond the shell, which a large tube in a small
  // shell carries past the frame.
  std::vector<SheetLine> inside;
  for (const SheetLine& l : sheet.lines) {
    const SheetBox& e = sheet.extent;
    if (const auto cut = ClipToBox(l.line, e.left, e.bottom, e.right, e.top)) inside.push_back({*cut, l.layer});
  }
  sheet.lines = std::move(inside);
  return sheet;
}

}  // namespace ruvo

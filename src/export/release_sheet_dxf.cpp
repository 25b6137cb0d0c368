// The release sheet's elements in a layout's Sheet.
#include "export/release_sheet_dxf.h"

#include <utility>

#include "base/safe_file_writer.h"
#include "export/dxf_writer.h"
#include "export/release_sheet_parts.h"

namespace ruvo {

void AddReleaseSheet(Sheet& sheet, const ReleaseSheet& release) {
  const double N = release.scale;
  auto at = [&](double x, double y) { return WorldPoint{(x - release.centreX) * N, (y - release.centreY) * N}; };
  sheet.layers.push_back({std::string(kReleaseSheetLayer), 7, LineType::Continuous, 1});
  sheet.layers.push_back({std::string(kReleaseSheetThickLayer), 7, LineType::Continuous, 2});
  const std::string layer(kReleaseSheetLayer);
  const std::string thick(kReleaseSheetThickLayer);
  for (const PaperLine& l : release.lines) {
    sheet.shapes.push_back({{at(l.x1, l.y1), at(l.x2, l.y2)}, false, l.width >= kThickLine ? thick : layer});
  }
  for (const PaperArrow& a : release.arrows) {
    sheet.shapes.push_back({{at(a.tipX, a.tipY), at(a.x1, a.y1), at(a.x2, a.y2)}, true, layer});
  }
  // Symbols of a dashed layer on the sheet's dashed layer, the others on its thin one (a thick layer's,
  // the impingement plate's, on the thick one).
  bool anyDashed = false;
  const auto symbolLayer = [&](const std::string& name) {
    const SheetLayer* of = sheet.FindLayer(name);
    if (of != nullptr && of->lineType == LineType::Dashed) {
      anyDashed = true;
      return std::string(kReleaseSheetDashedLayer);
    }
    return of != nullptr && of->weight >= 2 ? thick : layer;
  };
  for (SheetShape shape : release.symbolShapes) {
    shape.layer = symbolLayer(shape.layer);
    sheet.shapes.push_back(std::move(shape));
  }
  for (SheetArc arc : release.symbolArcs) {
    arc.layer = symbolLayer(arc.layer);
    sheet.arcs.push_back(std::move(arc));
  }
  if (anyDashed) sheet.layers.push_back({std::string(kReleaseSheetDashedLayer), 7, LineType::Dashed, 1});
  sheet.captions.clear();
  sheet.legend.clear();
  sheet.bandLabels.clear();
  sheet.passNumbers.clear();
  for (const PaperText& t : release.texts) {
    // A sheet's text stands by its top-left corner: the left edge from the width it is composed for.
    const double width = TextWidth(t.text, t.height) * t.widthFactor;
    const double left = t.align == TextAlign::Left ? t.x : t.align == TextAlign::Centre ? t.x - width / 2 : t.x - width;
    const WorldPoint corner = at(left, t.y + t.height);
    sheet.notes.push_back({t.text, corner.x, corner.y, t.height * N, false, layer, t.widthFactor});
  }
  // The extent the file states: the paper.
  const WorldPoint low = at(0, 0);
  const WorldPoint high = at(release.paper.width, release.paper.height);
  sheet.extent = {low.x, low.y, high.x, high.y};
}

void WriteDxfSheet(const std::string& path, const BuiltLayout& built, const ReleaseSheetOptions& options) {
  const ReleaseSheet release = ComposeReleaseSheet(built, options);
  Sheet sheet = SheetOf(built);
  AddReleaseSheet(sheet, release);
  WriteFileReplacing(path, FormatDxf(sheet));
}

}  // namespace ruvo

// The legend of the release sheet and the labels of its lines.
#include "export/release_sheet_legend.h"

#include <cmath>
#include <utility>

#include "base/number_text.h"
#include "built/tie_rod_thread.h"
#include "drawing/bend_lane.h"
#include "drawing/sheet_texts.h"
#include "export/drilling_list.h"
#include "export/release_sheet_parts.h"
#include "export/shortest_number.h"

namespace ruvo {
namespace {

// Each circle symbol is pushed with this radius times the sheet's scale N, so it measures 2.5 mm
// on the paper whatever the scale.
constexpr double kSymbolRadius = 2.5;  // mm of paper: a hole's symbol in the legend

// "469-Ø25.25 +0.15/0", or "469-Ø25" with a word where the standard's table has no hole for d0.
std::string TubeHoleCallOut(const BuiltLayout& built, int count, LengthUnit unit) {
  std::string out = std::to_string(count);
  out += "-Ø";
  // With a hole from the standard's table the call-out carries its diameter and tolerance;
  // otherwise only d0 is known.
  if (built.tubeHole) {
    out += SheetLength(built.tubeHole->diameter, unit);
    out += ' ';
    AppendTolerance(out, *built.tubeHole, unit);
  } else {
    out += SheetLength(built.layout.request.d0, unit);
    // The whole "count-Ø d0" built so far becomes the text's single argument, so the word's place
    // around it is set by kHoleSizeByStandard.
    out = FormatText(sheet_texts::legend::kHoleSizeByStandard, {out});
  }
  return out;
}

// The baffle cut lines the drawing has: those asked for, else the diagram's own marks.
std::pair<LineRecord, LineRecord> CutLines(const BuiltLayout& built) {
  if (built.baffles.asked) return {built.baffles.CutLine(0), built.baffles.CutLine(1)};
  return {built.layout.decorations.upperBaffle, built.layout.decorations.lowerBaffle};
}

}  // namespace

// Entries are appended in a fixed order, tube holes first and unconditionally, the others only
// when their count or part is present.
std::vector<LegendEntry> LegendOf(const BuiltLayout& built, LengthUnit unit) {
  using namespace sheet_texts::legend;
  const HoleCounts& c = built.counts;
  std::vector<LegendEntry> entries;
  entries.push_back({LegendSymbol::TubeHole, kTubeHoles.text(), TubeHoleCallOut(built, c.tubes, unit)});
  if (c.tieRods > 0) {
    const TieRodThread thread = TieRodThreadOf(built);
    const std::string depth = SheetLength(built.tieRodThreadDepth, unit);
    // With no unified thread name the diameter is written by ShortestText, not in `unit`, while
    // the depth is in `unit`.
    entries.push_back({LegendSymbol::TieRodHole, kTieRodHoles.text(),
                       thread.unifiedName.empty()
                           ? FormatText(kTieRodCallOut, {std::to_string(c.tieRods), ShortestText(built.tieRodDiameter), depth})
                           : FormatText(kTieRodThreadCallOut, {std::to_string(c.tieRods), thread.unifiedName, depth})});
  }
  // Plugged holes share the tube holes' call-out, with the plugged count.
  if (c.plugged > 0) entries.push_back({LegendSymbol::Plugged, kPluggedHoles.text(), TubeHoleCallOut(built, c.plugged, unit)});
  if (c.dummyTubes > 0) {
    entries.push_back({LegendSymbol::DummyTube, kDummyTubes.text(),
                       FormatText(kDummyTubeCallOut,
                                  {std::to_string(c.dummyTubes), SheetLength(built.layout.request.d0, unit)})});
  }
  if (c.removed > 0) {
    entries.push_back(
        {LegendSymbol::Removed, kRemoved.text(), FormatText(kRemovedCallOut, {std::to_string(c.removed)})});
  }
  if (!built.sealingStrips.empty()) {
    // Strips are counted in pairs by integer division: 6 strips give "3", and an odd 7 would also
    // give "3".
    entries.push_back({LegendSymbol::SealingStrips, kSealingStrips.text(),
                       FormatText(kSealingStripPairs, {std::to_string(built.sealingStrips.size() / 2)})});
  }
  if (built.plate) {
    const bool top = built.plate->nozzle.side == NozzleSide::Top;
    const bool inches = unit != LengthUnit::Millimetre;
    // One of four texts, by nozzle side and by whether the unit is other than millimetres; each
    // takes the plate side and the nozzle size.
    const TranslatableText& words = top ? (inches ? kImpingementTopInches : kImpingementTop)
                                        : (inches ? kImpingementBottomInches : kImpingementBottom);
    entries.push_back({LegendSymbol::Impingement, kImpingement.text(),
                       FormatText(words, {SheetLength(built.plate->side, unit),
                                                 SheetLength(built.plate->nozzle.nozzle, unit)})});
  }
  return entries;
}

void DrawLegendSymbol(ReleaseSheet& sheet, const BuiltLayout& built, LegendSymbol symbol, const PaperBox& cell) {
  const double cx = (cell.left + cell.right) / 2;
  const double cy = (cell.bottom + cell.top) / 2;
  const double N = sheet.scale;
  // Offsets are paper mm from the cell centre, turned into layout points by LayoutPoint, which is
  // why arc radii are scaled by N separately.
  const auto at = [&](double dx, double dy) { return sheet.LayoutPoint(cx + dx, cy + dy); };
  const auto circle = [&](double r, double start, double sweep, std::string_view layer) {
    const WorldPoint c = at(0, 0);
    sheet.symbolArcs.push_back({{c.x, c.y, r * N}, start, sweep, std::string(layer)});
  };
  const auto shape = [&](std::vector<WorldPoint> points, bool closed, std::string_view layer) {
    sheet.symbolShapes.push_back({std::move(points), closed, std::string(layer)});
  };
  const double r = kSymbolRadius;
  // Half the cell width, capped at 4 mm: a 6 mm cell gives 3, a 20 mm cell gives 4.
  const double half = std::min((cell.right - cell.left) / 2, 4.0);
  switch (symbol) {
    case LegendSymbol::TubeHole: circle(r, 0, 360, sheet_layer::Tubes(1)); break;
    case LegendSymbol::TieRodHole:
      // An inner full circle at the tap drill's share of the radius (tap drill 14 on a 16 rod
      // gives 2.1875 mm) inside a 270° arc from 90°.
      circle(r * TieRodThreadOf(built).tapDrill / built.tieRodDiameter, 0, 360, sheet_layer::kTieRods);
      circle(r, 90, 270, sheet_layer::kTieRods);
      break;
    case LegendSymbol::Plugged: {
      circle(r, 0, 360, sheet_layer::kPlugged);
      // a = r·√0.5 puts the cross's ends on the circle at 45°: about 1.77 for r 2.5.
      const double a = r * std::sqrt(0.5);
      shape({at(-a, -a), at(a, a)}, false, sheet_layer::kPlugged);
      shape({at(-a, a), at(a, -a)}, false, sheet_layer::kPlugged);
      break;
    }
    case LegendSymbol::DummyTube: circle(r, 0, 360, sheet_layer::kDummyTubes); break;
    case LegendSymbol::Removed: break;  // absent on the drawing: the name says it
    // The strip symbol is a bar 1.2 mm high; the impingement plate's below is 2 mm high.
    case LegendSymbol::SealingStrips: shape({at(-half, -0.6), at(half, -0.6), at(half, 0.6), at(-half, 0.6)}, true, sheet_layer::kSealingStrips); break;
    case LegendSymbol::Impingement: shape({at(-half, -1), at(half, -1), at(half, 1), at(-half, 1)}, true, sheet_layer::kImpingement); break;
  }
}

void AddLineLabels(ReleaseSheet& sheet, const BuiltLayout& built) {
  const double h = sheet.textHeight;
  // Beside the right (or upper) end of a line, outside the shell: a little to the right, centred on it.
  const auto label = [&](const std::string& text, const LineRecord& line) {
    // A default LineRecord stands for a line the drawing does not have: no label.
    if (line == LineRecord{}) return;
    // The end taken is the one with the larger x, or on a vertical line the larger y:
    // (-100,50)-(100,50) gives (100,50).
    const bool firstIsEnd = line.x1 > line.x2 || (line.x1 == line.x2 && line.y1 > line.y2);
    const double x = firstIsEnd ? line.x1 : line.x2;
    const double y = firstIsEnd ? line.y1 : line.y2;
    const bool vertical = line.x1 == line.x2;
    if (vertical) {
      // A vertical line's label is centred 1.5 mm above its end; a horizontal one's starts 1.5 mm
      // to the right, lowered by 0.4·h·kEmPerCapHeight to sit centred on the line.
      sheet.texts.push_back({text, sheet.PaperX(x), sheet.PaperY(y) + 1.5, h, TextAlign::Centre, false});
    } else {
      sheet.texts.push_back({text, sheet.PaperX(x) + 1.5, sheet.PaperY(y) - 0.4 * h * kEmPerCapHeight, h, TextAlign::Left, false});
    }
  };
  const auto [upper, lower] = CutLines(built);
  label(sheet_texts::kBaffleCut.text(), upper);
  label(sheet_texts::kBaffleCut.text(), lower);
  const LayoutResult& layout = built.layout;
  const double R = layout.bendRadius;
  // Only a U-tube lane strictly inside the limit circle is labelled, at the chord y = R: limit 500
  // and R 300 give half 400, a line from (-400,300) to (400,300).
  if (layout.request.uTube && R > 0 && R < layout.limitRadius) {
    std::string text = "R";
    text += SheetLength(R, sheet.unit);
    const double half = std::sqrt(layout.limitRadius * layout.limitRadius - R * R);
    label(text, {-half, R, half, R});
  }
}

}  // namespace ruvo

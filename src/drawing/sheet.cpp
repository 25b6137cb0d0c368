// The sheet of a layout: its layers, circles, holes, lines and texts in millimetres.
#include "drawing/sheet.h"

#include <cmath>
#include <utility>

#include "base/number_text.h"
#include "built/tie_rod_thread.h"
#include "drawing/bend_lane.h"
#include "drawing/segment_clip.h"
#include "drawing/sheet_texts.h"
#include "engine/compartments.h"
#include "engine/layout_summary.h"
#include "geometry/frame.h"

namespace ruvo {

namespace {
constexpr int kTextPixels = 12;  // the window's font size

// Passes take the standard colours in turn, so neighbouring compartments differ.
int PassColour(int pass) { return (pass + 1) % 6 + 1; }

SheetLayer Layer(std::string_view name, int colour, LineType type, int weight, const ScreenLook& screen) {
  return {std::string(name), colour, type, weight, screen};
}

// On screen the centre lines lie lightest and lowest, then the baffle lines, the limit circle
// (dashed), the shell, the plates over them; further shapes above, the dummy tubes on top. A tube's
// hole is white in a dark outline where the view does not colour its pass.
constexpr ScreenLook kCentreOnScreen{.colour = 0xB0B0B0, .dash = ScreenDash::DashDot, .depth = -5};
constexpr ScreenLook kBafflesOnScreen{.colour = 0x707070, .depth = -4};
constexpr ScreenLook kLimitOnScreen{.colour = 0x909090, .dash = ScreenDash::Dash, .depth = -3};
constexpr ScreenLook kShellOnScreen{.colour = 0x202020, .width = 1.5, .depth = -2};
constexpr ScreenLook kPlatesOnScreen{.colour = 0xC0392B, .width = 2.5, .depth = -1};
constexpr ScreenLook kTubesOnScreen{.colour = 0x404040, .fill = 0xFFFFFF};
constexpr ScreenLook kTextOnScreen{.shown = false};
constexpr ScreenLook kTieRodsOnScreen{.colour = 0x000000, .fill = 0x464646};
constexpr ScreenLook kPluggedOnScreen{.colour = 0x6E6E6E, .fill = 0xCDCDCD};
constexpr ScreenLook kDummyTubesOnScreen{.colour = 0x606060, .dash = ScreenDash::Dash, .depth = 1};

// The flow arrow in mm: the diagram's head of kFlowArrowHalfWidth x kFlowArrowHeadLength pixels at the
// sheet's pixel size.
SheetShape FlowArrowShape(const FlowArrow& arrow, double pixel) {
  const WorldPoint tip = arrow.tip;
  const double headY = tip.y + kFlowArrowHeadLength * pixel;
  const double half = kFlowArrowHalfWidth * pixel;
  return {{arrow.top, tip, {tip.x - half, headY}, {tip.x + half, headY}, tip}, false, std::string(sheet_layer::kText)};
}

}  // namespace

std::string sheet_layer::Tubes(int pass) { return "TUBES-P" + std::to_string(pass); }

const SheetLayer* Sheet::FindLayer(std::string_view name) const {
  for (const SheetLayer& layer : layers) {
    if (layer.name == name) return &layer;
  }
  return nullptr;
}

int Sheet::passes() const {
  int count = 0;
  for (const HoleGroup& group : holeGroups) count += group.kind == HoleKind::Tube;
  return count;
}

SheetText PlaceText(const PlacedText& text, double pixel, double height) {
  // In pixels the corner is (px + dx, py - dy) with y down; in mm, y up, the lift dy adds.
  return {text.text, text.x + text.dx * pixel, text.y + text.dy * pixel, height};
}

namespace {

// The layout's own elements: every hole a tube, in the compartments and with the plates the sheet as
// built gives it; its texts' lengths in `unit` (SheetOf).
Sheet LayoutSheet(const LayoutResult& result, std::vector<int> compartments, std::vector<LineRecord> plates,
                  LengthUnit unit) {
  const double Ds = result.LayoutShellDiameter;
  const ViewTransform view = DiagramView(kDiagramFrame, Ds);

  Sheet sheet;
  sheet.pixel = 1 / view.scaleY();
  const double p = sheet.pixel;
  sheet.textHeight = kTextPixels * p;
  const WorldPoint topLeft = view.PixelToWorld(0, 0);
  const WorldPoint bottomRight = view.PixelToWorld(kDiagramWidth, kDiagramHeight);
  sheet.extent = {topLeft.x, bottomRight.y, bottomRight.x, topLeft.y};

  const int passes = CompartmentCount(result);
  sheet.layers = {Layer(sheet_layer::kShell, 7, LineType::Continuous, 2, kShellOnScreen),
                  Layer(sheet_layer::kLimit, 4, LineType::Continuous, 1, kLimitOnScreen)};
  for (int pass = 1; pass <= passes; ++pass) {
    sheet.layers.push_back(Layer(sheet_layer::Tubes(pass), PassColour(pass), LineType::Continuous, 1, kTubesOnScreen));
    sheet.holeGroups.push_back({HoleKind::Tube, sheet_layer::Tubes(pass), pass, result.request.d0});
  }
  sheet.layers.push_back(Layer(sheet_layer::kPlates, 6, LineType::Continuous, 2, kPlatesOnScreen));
  sheet.layers.push_back(Layer(sheet_layer::kCentre, 1, LineType::Center, 1, kCentreOnScreen));
  sheet.layers.push_back(Layer(sheet_layer::kBaffles, 5, LineType::DashDot, 1, kBafflesOnScreen));
  sheet.layers.push_back(Layer(sheet_layer::kText, 7, LineType::Continuous, 1, kTextOnScreen));

  // Each pass's number, "P1" ..., centred on its compartment's tubes, half as large again as the
  // other texts (a character is about half its height wide) and bold, so it reads among the tubes.
  if (passes > 1) {
    const double height = 1.5 * sheet.textHeight;
    for (const CompartmentLabel& label : CompartmentLabels(result, compartments)) {
      std::string text = "P";  // appended, not "P" + ...: g++ 12 at -O3 misreads that as overlapping copies
      text += std::to_string(label.compartment);
      const double width = 0.55 * height * static_cast<double>(text.size());
      sheet.passNumbers.push_back({text, label.x - width / 2, label.y + height / 2, height, true});
    }
  }

  sheet.shell = result.Shell();
  sheet.limit = result.LimitCircle();
  // Compartment c is group c - 1: the groups were made in compartment order.
  for (int& c : compartments) --c;
  sheet.holes.push_back({std::span<const CircleRecord>(result.CircleTable).subspan(2, static_cast<size_t>(result.tubeCount)),
                         std::move(compartments)});

  const Decorations& decorations = result.decorations;
  sheet.horizontalAxis = result.HorizontalAxis();
  sheet.verticalAxis = result.VerticalAxis();
  sheet.upperBaffle = decorations.upperBaffle;
  sheet.lowerBaffle = decorations.lowerBaffle;
  sheet.plates = std::move(plates);
  // Every line within the sheet: the axis lines run d0 beyond the shell, which a large tube in a small
  // shell carries past the frame.
  const SheetBox& e = sheet.extent;
  const auto clip = [&e](const LineRecord& line) { return ClipToBox(line, e.left, e.bottom, e.right, e.top); };
  for (LineRecord* line : {&sheet.horizontalAxis, &sheet.verticalAxis, &sheet.upperBaffle, &sheet.lowerBaffle}) {
    *line = clip(*line).value_or(*line);
  }
  std::vector<LineRecord> clipped;
  for (const LineRecord& plate : sheet.plates) {
    if (const auto cut = clip(plate)) clipped.push_back(*cut);
  }
  sheet.plates = std::move(clipped);
  sheet.flowArrow = FlowArrowShape(decorations.arrow, p);

  for (const PlacedText& caption : decorations.captions) sheet.captions.push_back(PlaceText(caption, p, sheet.textHeight));
  for (const PlacedText& t : result.legend) sheet.legend.push_back(PlaceText(t, p, sheet.textHeight));
  // The limit circle's line, the legend's one length, in the unit asked for; in mm the window's own.
  if (unit != LengthUnit::Millimetre && !sheet.legend.empty()) sheet.legend.front().text = LimitDiameterLine(result, unit);
  for (const PlacedText& t : result.bandLabels) sheet.bandLabels.push_back(PlaceText(t, p, sheet.textHeight));
  AddBendLane(result, sheet, unit);
  return sheet;
}

// The baffles asked for in place of the diagram's marks: each cut line as the chord of the shell
// it is, labelled with the cut.
void DrawAskedBaffles(const Baffles& baffles, Sheet& sheet) {
  const SheetBox& e = sheet.extent;
  const std::string label =
      FormatText(sheet_texts::kBaffleCutPercent, {FormatNumber(baffles.request.cutPercent, '.')});
  LineRecord* lines[] = {&sheet.upperBaffle, &sheet.lowerBaffle};
  for (int side = 0; side < 2; ++side) {
    const LineRecord cut = baffles.CutLine(side);
    *lines[side] = ClipToBox(cut, e.left, e.bottom, e.right, e.top).value_or(cut);
    // The labels sit where the diagram puts its baffle captions: beside the line's right (or upper) end.
    const PlacedText text = baffles.Vertical() ? PlacedText{label, cut.x2, cut.y2, -40, -16}
                                               : PlacedText{label, cut.x2, cut.y2 + (side == 0 ? -6 : 6), 16, 8};
    if (static_cast<size_t>(side) < sheet.captions.size()) sheet.captions[static_cast<size_t>(side)] = PlaceText(text, sheet.pixel, sheet.textHeight);
  }
}

// The tie rods and plugged tubes of the layout's run moved to their groups, `tieRods` and `plugged`,
// and marked: a tie rod's thread as the three-quarter arc of its major diameter, open in the upper
// right quarter; a plugged tube crossed from corner to corner of the square its circle holds.
void MarkTieRodsAndPluggedTubes(const BuiltLayout& built, int tieRods, int plugged, Sheet& sheet) {
  const LayoutResult& layout = built.layout;
  std::vector<int>& groups = sheet.holes.front().groups;
  for (int k = 1; k <= layout.tubeCount; ++k) {
    const HoleKind kind = built.Kind(k);
    const CircleRecord& hole = layout.Tube(k);
    if (kind == HoleKind::TieRod) {
      groups[static_cast<size_t>(k) - 1] = tieRods;
      sheet.arcs.push_back({hole, 90, 270, std::string(sheet_layer::kTieRods)});
    } else if (kind == HoleKind::Plugged) {
      groups[static_cast<size_t>(k) - 1] = plugged;
      const double a = hole.r * std::sqrt(0.5);
      const std::string layer(sheet_layer::kPlugged);
      sheet.shapes.push_back({{{hole.x - a, hole.y - a}, {hole.x + a, hole.y + a}}, false, layer});
      sheet.shapes.push_back({{{hole.x - a, hole.y + a}, {hole.x + a, hole.y - a}}, false, layer});
    }
  }
}

void DrawSealingStrips(const std::vector<SealingStrip>& strips, Sheet& sheet) {
  sheet.layers.push_back(Layer(sheet_layer::kSealingStrips, 3, LineType::Continuous, 1, ScreenLook{}));
  for (const SealingStrip& s : strips) {
    sheet.shapes.push_back({{{s.left, s.top}, {s.right, s.top}, {s.right, s.bottom}, {s.left, s.bottom}},
                            true,
                            std::string(sheet_layer::kSealingStrips)});
  }
}

}  // namespace

Sheet SheetOf(const BuiltLayout& built, LengthUnit unit) {
  Sheet sheet = LayoutSheet(built.layout, built.compartments, built.partitionPlates.lines, unit);
  if (built.baffles.asked) DrawAskedBaffles(built.baffles, sheet);
  if (!built.sealingStrips.empty()) DrawSealingStrips(built.sealingStrips, sheet);
  if (!built.edited) return sheet;
  const double d0 = built.layout.request.d0;
  // A group on a layer of its own for each kind the sheet has; the holes of the first run name it.
  auto group = [&](HoleKind kind, std::string_view layer, int colour, double diameter, const ScreenLook& screen) {
    sheet.layers.push_back(Layer(layer, colour, LineType::Continuous, 1, screen));
    sheet.holeGroups.push_back({kind, std::string(layer), 0, diameter});
    return static_cast<int>(sheet.holeGroups.size()) - 1;
  };
  const int tieRods = built.counts.tieRods > 0
                          ? group(HoleKind::TieRod, sheet_layer::kTieRods, 8, built.tieRodDiameter, kTieRodsOnScreen)
                          : -1;
  if (tieRods >= 0) sheet.holeGroups[static_cast<size_t>(tieRods)].drawnDiameter = TieRodThreadOf(built).tapDrill;
  const int plugged =
      built.counts.plugged > 0 ? group(HoleKind::Plugged, sheet_layer::kPlugged, 9, d0, kPluggedOnScreen) : -1;
  if (!sheet.holes.empty()) MarkTieRodsAndPluggedTubes(built, tieRods, plugged, sheet);
  if (!built.dummyTubes.empty()) {
    const int dummy = group(HoleKind::DummyTube, sheet_layer::kDummyTubes, 8, d0, kDummyTubesOnScreen);
    sheet.layers.back().lineType = LineType::Dashed;
    sheet.holes.push_back({built.dummyTubes, std::vector<int>(built.dummyTubes.size(), dummy)});
  }
  if (built.plate) {
    sheet.layers.push_back(Layer(sheet_layer::kImpingement, 30, LineType::Continuous, 2, ScreenLook{}));
    const ImpingementPlate& p = *built.plate;
    sheet.shapes.push_back({{{p.left, p.top}, {p.right, p.top}, {p.right, p.bottom}, {p.left, p.bottom}},
                            true,
                            std::string(sheet_layer::kImpingement)});
  }
  for (const PlacedText& t : built.kindLegend) sheet.legend.push_back(PlaceText(t, sheet.pixel, sheet.textHeight));
  return sheet;
}

}  // namespace ruvo

// The one description of a layout's drawing in millimetres (origin at the shell centre, y up): what
// the DXF file, the PDF, SVG and PNG pictures, the printed page and the window's layout view draw.
// Each draws it through the one walk over it (drawing/sheet_walk.h): an element added here appears in
// each of them; a writer changes only to draw a new kind.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/length_unit.h"
#include "base/records.h"
#include "built/built_layout.h"
#include "built/hole_kind.h"
#include "engine/layout_result.h"
#include "geometry/view_transform.h"

namespace ruvo {

// The layers every sheet has. A DXF file names them; a picture draws each in its layer's pen.
namespace sheet_layer {
inline constexpr std::string_view kShell = "SHELL";
inline constexpr std::string_view kLimit = "LIMIT";
inline constexpr std::string_view kPlates = "PLATES";
inline constexpr std::string_view kCentre = "CENTER";
inline constexpr std::string_view kBaffles = "BAFFLES";
inline constexpr std::string_view kText = "TEXT";
// The tube holes of pass (compartment) n: "TUBES-P1", ...
std::string Tubes(int pass);
}  // namespace sheet_layer

enum class LineType { Continuous, Center, DashDot, Dashed };

enum class ScreenDash { Solid, Dash, DashDot };

// How the zoomable layout view shows a layer on its white ground: in colours of its own (0xRRGGBB),
// softer than a CAD file's, the lines lighter than the holes they pass and the plates red.
struct ScreenLook {
  std::uint32_t colour = 0x404040;     // lines and outlines
  std::optional<std::uint32_t> fill{}; // holes filled with it; none: outlined only
  double width = 1;                    // pixels of a 96 dpi screen (a dashed line is one device pixel)
  ScreenDash dash = ScreenDash::Solid;
  int depth = 0;       // lines lie over those of layers of less depth, and all of them over the holes
  bool shown = true;   // the text layer belongs to the diagram's fixed frame, not to a zoom
};

struct SheetLayer {
  std::string name;
  int colour = 7;  // AutoCAD colour index
  LineType lineType = LineType::Continuous;
  int weight = 1;  // pen width in the sheet's pixels
  ScreenLook screen{};
};

// What a hole is for (HoleKind, built/hole_kind.h): every group of holes has one. A sheet holds tubes,
// tie rods, plugged tubes and dummy tubes, never a removed hole, and marks each kind so that a shop
// cannot take one for another: a tie rod's tapped hole at its tap drill under a three-quarter thread
// arc, a plugged tube crossed, a dummy tube (no hole of the tube sheet) on a dashed layer.

// The holes of one kind on one layer.
struct HoleGroup {
  HoleKind kind = HoleKind::Tube;
  std::string layer;
  int pass = 0;         // the compartment its holes lie in (1-based); 0 for none
  double diameter = 0;  // mm
  // The circle drawn for each hole where it is not the hole's own: a tapped hole is drawn at its tap
  // drill, its thread as a three-quarter arc (Sheet::arcs) at the hole's diameter. 0: the hole's own.
  double drawnDiameter = 0;  // mm

  CircleRecord Drawn(const CircleRecord& hole) const {
    return drawnDiameter > 0 ? CircleRecord{hole.x, hole.y, drawnDiameter / 2} : hole;
  }
};

// Holes as a view: the circles are not copied (the tubes of a layout are its own table's records);
// each circle names its group.
struct HoleRun {
  std::span<const CircleRecord> circles;  // mm
  std::vector<int> groups;                // index into Sheet::holeGroups, per circle
};

// A line, an open or a closed polyline (a rectangle is four points, closed) on a layer.
struct SheetShape {
  std::vector<WorldPoint> points;  // mm
  bool closed = false;
  std::string layer;
};

// An arc counter-clockwise from `startDegrees` through `sweepDegrees` (360: a whole circle), mm.
struct SheetArc {
  CircleRecord circle;
  double startDegrees = 0;
  double sweepDegrees = 360;
  std::string layer;
};

// A text with its top-left corner in mm.
struct SheetText {
  std::string text;
  double x = 0;
  double y = 0;
  double height = 0;  // mm
  bool bold = false;
  std::string layer{sheet_layer::kText};
  double widthFactor = 1;  // its characters' width over their natural width (a text narrowed to a cell)
};

struct SheetBox {
  double left = 0;  // mm
  double bottom = 0;
  double right = 0;
  double top = 0;
  double width() const { return right - left; }
  double height() const { return top - bottom; }
};

// The window places its texts by a point in mm plus an offset in pixels. A sheet keeps that look at
// true scale by giving a pixel the size it has in the window's 740 x 688 diagram of the same shell
// (`pixel` mm, Ds / 579): texts are 12 pixels high, as the window's font, and sit where the window
// puts them relative to the shell. The sheet's extent is that diagram's frame.
//
// A sheet views the tubes of the layout it was made from: it must not outlive that layout.
struct Sheet {
  double pixel = 0;       // mm per pixel of the window's diagram
  double textHeight = 0;  // mm, the font's pixel size (12 pixels)
  SheetBox extent;        // mm

  // Every layer in the order a DXF file lists them: shell, limit, the holes' layers, plates, centre
  // lines, baffles, texts, then any a later element brings.
  std::vector<SheetLayer> layers;

  CircleRecord shell;
  CircleRecord limit;
  std::vector<HoleGroup> holeGroups;
  std::vector<HoleRun> holes;
  LineRecord horizontalAxis;  // centre lines
  LineRecord verticalAxis;
  LineRecord upperBaffle;
  LineRecord lowerBaffle;
  std::vector<LineRecord> plates;  // partition plate centre lines
  // Every line above is cut to the extent.
  // The flow arrow as one open polyline on the text layer: top, tip, head left, head right, tip.
  SheetShape flowArrow;
  // Lines, polylines and rectangles beyond the fixed ones, each on its layer.
  std::vector<SheetShape> shapes;
  // Arcs and circles beyond the holes: the threads of tapped holes, a legend's symbols.
  std::vector<SheetArc> arcs;
  // A sheet of a part cut from plate (a baffle) has no shell, limit circle, baffle lines nor flow
  // arrow: the walk leaves them out, and the part's outline is among the shapes.
  bool hasShell = true;

  // Texts on the text layer in the window's drawing order, then each pass's number among its tubes
  // (half as large again, bold), then any further texts.
  std::vector<SheetText> captions;
  std::vector<SheetText> legend;
  std::vector<SheetText> bandLabels;
  std::vector<SheetText> passNumbers;
  std::vector<SheetText> notes;

  const SheetLayer* FindLayer(std::string_view name) const;
  int passes() const;  // tube layers: the compartments of the layout

  // visit(const CircleRecord&, const HoleGroup&) for every hole, run by run, in each run's order.
  template <typename Visit>
  void ForEachHole(Visit&& visit) const {
    for (const HoleRun& run : holes) {
      for (size_t i = 0; i < run.circles.size(); ++i) {
        visit(run.circles[i], holeGroups[static_cast<size_t>(run.groups[i])]);
      }
    }
  }
  // visit(const SheetText&) for every text, in the order above.
  template <typename Visit>
  void ForEachText(Visit&& visit) const {
    for (const auto* texts : {&captions, &legend, &bandLabels, &passNumbers, &notes}) {
      for (const SheetText& t : *texts) visit(t);
    }
  }
};

// The layers of the tube sheet as built, after the text layer, each only in a sheet that has them.
namespace sheet_layer {
inline constexpr std::string_view kTieRods = "TIE-RODS";
inline constexpr std::string_view kPlugged = "PLUGGED";
inline constexpr std::string_view kDummyTubes = "DUMMY-TUBES";
inline constexpr std::string_view kImpingement = "IMPINGEMENT";
inline constexpr std::string_view kSealingStrips = "SEALING-STRIPS";
}  // namespace sheet_layer

// The sheet of the tube sheet as built: its holes as drilled, tie rods (of their diameter) and plugged
// tubes on layers of their own, the dummy tubes, the impingement plate's outline, and the legend's
// counts of tie rods, plugged and dummy tubes. An unedited one is the layout's own sheet. Its layout
// must have been laid out with its texts (LayoutDetail::Full). It views `built`, which must outlive it.
// Its lengths are the sheet's, in mm; the texts that give one (the legend's limit circle, the bend
// lane's radius) are written in `unit`: mm for the window, the DXF and the CAD files, inches only for
// a picture of a layout asked in inches.
Sheet SheetOf(const BuiltLayout& built, LengthUnit unit = LengthUnit::Millimetre);

// The text's top-left corner in mm for a sheet whose pixel is `pixel` mm, `height` mm high.
SheetText PlaceText(const PlacedText& text, double pixel, double height);

}  // namespace ruvo

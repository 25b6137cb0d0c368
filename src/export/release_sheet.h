// A layout as a drawing one can release: the layout at a standard scale on a GB/T 14689 sheet with
// its frame, a title block, a data table, dimensions, pass labels clear of the holes and, where the
// scale leaves room, hole numbers. Composed here in millimetres of paper, so the PDF painter, the
// printer and the DXF writer only draw the primitives.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/length_unit.h"
#include "export/release_paper.h"
#include "document/title_block.h"
#include "built/built_layout.h"
#include "engine/layout_result.h"
#include "built/drilling_order.h"
#include "drawing/sheet.h"

namespace ruvo {

// Line widths on paper, mm (GB/T 17450: thick 0.5 ... 0.7, thin half of it), and text heights as
// GB/T 14691 measures them for digits and Latin letters: the capitals' height (2.5 mm at least; the
// Chinese characters of the same text are larger, about 1.5 times).
inline constexpr double kFrameLine = 0.7;
inline constexpr double kThickLine = 0.5;
inline constexpr double kThinLine = 0.25;
inline constexpr double kTextHeight = 3.5;
inline constexpr double kHoleNumberHeight = 2.5;
inline constexpr double kSmallestTextHeight = 2.5;  // a fitted text is made no smaller
// The em of the sheet's Song face per mm of cap height: its capitals stand 0.6 to 0.65 of its em, and
// widths reckoned at 0.6 are never short of the text as printed.
inline constexpr double kEmPerCapHeight = 1 / 0.6;
inline constexpr double kLabelHalo = 0.2;  // the white ground around a halo text, mm
inline constexpr double kSmallestShellOnPaper = 1;  // mm: a smaller shell is a blank page

// Points on paper: mm from the paper's lower-left corner, y up.
struct PaperLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double width = kThinLine;  // mm
};

enum class TextAlign { Left, Centre, Right };

// A text whose capitals stand `height` mm high, standing on its baseline at (x, y), aligned there.
// A halo text is drawn on a white ground a little larger than it, over whatever lies beneath.
// A box on paper, mm.
struct PaperBox {
  double left = 0, bottom = 0, right = 0, top = 0;
  PaperBox Including(double x, double y) const {
    return {std::min(left, x), std::min(bottom, y), std::max(right, x), std::max(top, y)};
  }
};

struct PaperText {
  std::string text;
  double x = 0;
  double y = 0;
  double height = kTextHeight;
  TextAlign align = TextAlign::Left;
  bool halo = false;
  // Its characters' width over their natural width: 1, or kNarrowWidth for a text narrowed to its cell.
  double widthFactor = 1;
};

// A narrowed text's width factor: the proportion of GB/T 14691's long Fangsong characters.
inline constexpr double kNarrowWidth = 0.7;
// The narrowest a title block's text is made on one line where it cannot wrap, before it is refused.
inline constexpr double kNarrowestWidth = 0.5;

// A filled arrowhead: its tip and the two corners of its back.
struct PaperArrow {
  double tipX = 0, tipY = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// A dimension as drawn: the two points it measures on paper and the text it writes, which is their
// distance at the sheet's scale (a diameter with its "Ø"); `text` indexes it in the sheet's texts.
enum class DimensionKind { Diameter, Pitch, Lane };
enum class DimensionDirection { Horizontal, Vertical, Aligned };  // what it measures of the points' distance
struct PaperDimension {
  DimensionKind kind = DimensionKind::Lane;
  DimensionDirection direction = DimensionDirection::Horizontal;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // mm of paper
  double lineAt = 0;  // where its line runs: y of a horizontal one, x of a vertical one
  size_t text = 0;
};

struct ReleaseSheetOptions {
  std::optional<double> scale{};        // N of 1 : N; default: chosen with the paper
  std::optional<PaperRequest> paper{};  // default: chosen with the scale
  TitleBlockTexts titleBlock{};
  DrillingPath numbering = DrillingPath::Rows;  // the hole numbers' order, the drilling list's
  // The checks that failed, one text each; shown in the data table (nothing when empty).
  std::vector<std::string> failedChecks{};
  // Other parts of the tube sheet (tie rods, ...), one text each; shown when present.
  std::vector<std::string> components{};
  // The unit of the lengths the texts write (the drawing itself is in mm on paper whatever it is).
  LengthUnit unit = LengthUnit::Millimetre;
};

struct ReleaseSheet {
  PaperSheet paper;
  double scale = 1;     // N of 1 : N
  double centreX = 0;   // the shell centre on paper, mm
  double centreY = 0;
  // The layout's own lines, as the sheet of the layout draws them, on paper: the shell (thick), the
  // limit circle, the holes, the centre and baffle lines (thin, dash-dot) and the plates (thick).
  double holeLine = kThinLine;
  double textHeight = kTextHeight;  // mm: the cap height of the sheet's texts, larger on larger paper
  // Frame, title block, data table and dimension lines.
  std::vector<PaperLine> lines;
  std::vector<PaperArrow> arrows;
  // Every text: title block, data table, dimensions, notes, pass labels (halo), hole numbers.
  std::vector<PaperText> texts;
  bool holeNumbers = false;  // whether the texts hold the hole numbers
  LengthUnit unit = LengthUnit::Millimetre;  // of the lengths its texts write
  std::vector<PaperDimension> dimensions;
  // The texts of the title block and the data table, by index in `texts`, each with its cell.
  std::vector<std::pair<size_t, PaperBox>> cellTexts;
  // The legend's symbols, each an element of the layout's own kind on its layer, placed in the
  // legend's cell: in the layout's mm (LayoutPoint), so that every writer draws them as the layout's.
  std::vector<SheetShape> symbolShapes;
  std::vector<SheetArc> symbolArcs;

  // The paper point of a layout point (x, y) in mm.
  double PaperX(double x) const { return centreX + x / scale; }
  double PaperY(double y) const { return centreY + y / scale; }
  // The layout point (mm) drawn at the paper point (x, y).
  WorldPoint LayoutPoint(double x, double y) const { return {(x - centreX) * scale, (y - centreY) * scale}; }
};

// The release sheet of the tube sheet as built (its layout laid out with its texts): its holes as
// drilled, numbered and counted as the drilling list and the JSON do, its tie rods, plugged and dummy
// tubes and impingement plate among the components. Throws UserError(messages::kDrawingBeyondPaper)
// when the scale asked for does not fit the paper asked for (or A1 when none was asked for), and
// UserError(messages::kShellBelowOneMillimetre) when it would draw the shell smaller than
// kSmallestShellOnPaper.
ReleaseSheet ComposeReleaseSheet(const BuiltLayout& built, const ReleaseSheetOptions& options = {});

// The lines the layout's own drawing (`layout`, SheetOf the sheet's tube sheet) puts on the paper of
// `sheet`: the centre and baffle lines, the plates, the flow arrow and the further shapes.
std::vector<PaperLine> LayoutLinesOnPaper(const ReleaseSheet& sheet, const Sheet& layout);

// Whether the segment `line` passes through `box`.
bool Crosses(const PaperLine& line, const PaperBox& box);

// The cap height (mm) of the main texts on `paper`: 3.5 on A4 and A3, 5 on the larger sheets.
double TextHeightOn(const PaperSheet& paper);

// The box a text takes on paper: its width (TextWidth) and, about its baseline, what a Chinese
// character of its em reaches, a tenth of the em below and nine tenths above.
PaperBox TextBox(const PaperText& text);

}  // namespace ruvo

// The layout as a drawing in millimetres (origin at the shell centre, y up): what every exported file
// draws, from the layout's tables rather than from the window's pixels.
#pragma once

#include <string>
#include <vector>

#include "base/records.h"
#include "engine/layout_result.h"

namespace ruvo {

// The layers of the drawing: a DXF file names them, a picture draws each in its own pen.
enum class SheetLayer { Shell, Limit, Tubes, Plates, Centre, Baffles, Notes };

struct SheetLine {
  LineRecord line;  // mm
  SheetLayer layer;
};

// A text with its top-left corner in mm.
struct SheetText {
  std::string text;
  double x = 0;
  double y = 0;
  // A pass number among the tubes: pictures draw it larger and bold.
  bool passNumber = false;
};

struct SheetBox {
  double left = 0;  // mm
  double bottom = 0;
  double right = 0;
  double top = 0;
  double width() const { return right - left; }
  double height() const { return top - bottom; }
};

// Everything but the tubes, which the writers take from the layout itself (result.Tube(k), with
// their compartments), so a 92 000-tube layout is not copied.
//
// The window places its texts by a point in mm plus an offset in pixels. A sheet keeps that look at
// true scale by giving a pixel the size it has in the window's 740 x 688 diagram of the same shell
// (`pixel` mm, Ds / 579): texts are 12 pixels high, as the window's font, and sit where the window
// puts them relative to the shell. The sheet's extent is that diagram's frame.
struct Sheet {
  double pixel = 0;       // mm per pixel of the window's diagram
  double textHeight = 0;  // mm, the font's pixel size (12 pixels)
  SheetBox extent;        // mm
  CircleRecord shell;
  CircleRecord limit;
  int compartments = 1;  // passes drawn: tubes are on layers 1 ... compartments
  // Axis lines, baffle lines, partition plate centre lines and the flow arrow (four segments), each
  // cut to the extent.
  std::vector<SheetLine> lines;
  // The captions, the legend and the band labels, in the window's drawing order.
  std::vector<SheetText> texts;
};

// The sheet of `result`, which must have been laid out with its texts (LayoutDetail::Full).
Sheet SheetOf(const LayoutResult& result);

// The text's top-left corner in mm for a sheet whose pixel is `pixel` mm.
SheetText PlaceText(const PlacedText& text, double pixel);

}  // namespace ruvo

// ruvo-cli's drawings of the layout: DXF, PDF, SVG, PNG and the drilling list.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "built/built_layout.h"
#include "built/drilling_order.h"
#include "export/release_sheet.h"
#include "picture/picture_writer.h"

namespace ruvo::cli {

struct DrawingOutputs {
  std::optional<std::string> dxf;
  std::optional<std::string> pdf;
  std::optional<std::string> svg;
  std::optional<std::string> png;
  std::optional<std::string> csv;
  // The PDF's (and --dxf-sheet's) sheet: --pdf-scale, --paper, --title-block; its hole numbers follow
  // --csv-order.
  ReleaseSheetOptions sheet;
  bool dxfSheet = false;  // --dxf-sheet: the DXF holds the release sheet too
  int pngWidth = picture::kDefaultPngWidth;  // pixels
  DrillingListOptions csvOptions;             // --csv-order, --csv-origin
};

// Reads `option` if it is one of --dxf, --pdf, --svg, --png, --csv, --pdf-scale, --png-width,
// --csv-order, --csv-origin, --paper, --title-block, taking its text from `value`; returns false for any other option. Throws
// UsageError for a scale that is not a positive number, a width that is not a whole number from 1 to
// 16384, or an order or origin not named in the usage.
bool ParseDrawingOption(const std::string& option, const std::function<std::string()>& value,
                           DrawingOutputs& outputs);

// Writes the files asked for, in the order DXF, CSV, PDF, SVG, PNG, each replaced only once it is
// complete. Stops at the first failure with its message on `err` ("Disk full.", ...) and returns
// false: that file keeps its earlier content.
bool WriteDrawingOutputs(const DrawingOutputs& outputs, const BuiltLayout& built, std::ostream& err);

}  // namespace ruvo::cli

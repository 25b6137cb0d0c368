// ruvo-cli's drawings of the layout: DXF, PDF, SVG, PNG and the drilling list.
#pragma once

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
  // One baffle (built/baffle_plate.h) as a DXF drawing and its drilling list: of the baffles asked
  // for, else of the default cut.
  std::optional<std::string> baffleDxf;
  std::optional<std::string> baffleCsv;
  // The PDF's (and --dxf-sheet's) sheet: --pdf-scale, --paper, --title-block; its hole numbers follow
  // --csv-order. Its unit (--units) is the drilling lists' too.
  ReleaseSheetOptions sheet;
  bool dxfSheet = false;  // --dxf-sheet: the DXF holds the release sheet too
  int pngWidth = picture::kDefaultPngWidth;  // pixels
  DrillingListOptions csvOptions;             // --csv-order, --csv-origin
};

// The values of the drawings' options (the table of options, option_table.cpp, reads them). Each
// throws UsageError for a value the usage does not describe: --pdf-scale N of GB/T 14690, --paper A4 ... A0 with
// L or P, --title-block KEY=VALUE, --csv-order and --csv-origin by name, --png-width 1 to 16384.
double ReadPdfScaleOption(const std::string& text);
PaperRequest ReadPaperOption(const std::string& text);
void ReadTitleBlockOption(const std::string& text, TitleBlockTexts& block);
DrillingPath ReadCsvOrderOption(const std::string& text);
DrillingOrigin ReadCsvOriginOption(const std::string& text);
int ReadPngWidthOption(const std::string& text);

// Writes the files asked for, in the order DXF, CSV, baffle DXF, baffle CSV, PDF, SVG, PNG, each replaced only once it is
// complete. Stops at the first failure with its message on `err` ("Disk full.", ...) and returns
// false: that file keeps its earlier content.
bool WriteDrawingOutputs(const DrawingOutputs& outputs, const BuiltLayout& built, std::ostream& err);

}  // namespace ruvo::cli

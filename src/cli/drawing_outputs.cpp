// Reading and writing ruvo-cli's drawings of the layout.
#include "cli/drawing_outputs.h"

#include <charconv>
#include <cmath>

#include "base/user_error.h"
#include "cli/cli_options.h"
#include "cli/file_outputs.h"
#include "cli/picture_outputs.h"
#include "base/safe_file_writer.h"
#include "built/baffle_plate.h"
#include "drawing/baffle_sheet.h"
#include "export/baffle_drilling_list.h"
#include "export/drilling_list.h"
#include "export/dxf_writer.h"
#include "export/release_sheet_dxf.h"
#include "picture/picture_writer.h"

namespace ruvo::cli {

double ReadPdfScaleOption(const std::string& text) {
  double scale = 0;
  // The whole text must parse as one number: an empty text, trailing characters ("1:100" stops at
  // ':'), or a value that is not a standard scale all give the UsageError.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), scale);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() || !IsStandardScale(scale)) {
    throw UsageError("invalid value for --pdf-scale: '" + text + "' (expected N of a GB/T 14690 scale 1 : N: " +
                     kStandardScalesText + ")");
  }
  return scale;
}

PaperRequest ReadPaperOption(const std::string& text) {
  const std::optional<PaperRequest> paper = ReadPaperRequest(text);
  if (!paper) {
    throw UsageError("invalid value for --paper: '" + text + "' (expected A4, A3, A2, A1 or A0, optionally with L or P)");
  }
  return *paper;
}

void ReadTitleBlockOption(const std::string& text, TitleBlockTexts& block) {
  // The text is split at the first '=', so the value may itself contain '='; a text without any
  // '=' is rejected before SetTitleBlockField is called.
  const size_t eq = text.find('=');
  if (eq == std::string::npos || !SetTitleBlockField(block, text.substr(0, eq), text.substr(eq + 1))) {
    throw UsageError("invalid value for --title-block: '" + text +
                     "' (expected KEY=VALUE, KEY one of title number designer checker date sheet company "
                     "standardizer process approver material weight stage)");
  }
}

DrillingPath ReadCsvOrderOption(const std::string& text) {
  const std::optional<DrillingPath> path = DrillingPathNamed(text);
  if (!path) throw UsageError("invalid value for --csv-order: '" + text + "' (expected rows or serpentine)");
  return *path;
}

DrillingOrigin ReadCsvOriginOption(const std::string& text) {
  const std::optional<DrillingOrigin> origin = DrillingOriginNamed(text);
  if (!origin) {
    throw UsageError("invalid value for --csv-origin: '" + text + "' (expected centre, lower-left or upper-left)");
  }
  return *origin;
}

int ReadPngWidthOption(const std::string& text) {
  int width = 0;
  // "-5" parses but fails the lower bound; a number too large for an int makes from_chars report
  // an error, so it is rejected too.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), width);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() || width < 1 ||
      width > picture::kMaxPngWidth) {
    throw UsageError("invalid value for --png-width: '" + text + "' (expected 1 to 16384 pixels)");
  }
  return width;
}

bool WriteDrawingOutputs(const DrawingOutputs& outputs, const BuiltLayout& built, std::ostream& err) {
  try {
    if (outputs.dxf) {
      // Every write goes through WriteNamed, so a FileWriteError becomes a UserError that names
      // the output and its path.
      WriteNamed("DXF drawing", *outputs.dxf, [&] {
        if (outputs.dxfSheet) {
          ReleaseSheetOptions sheet = outputs.sheet;
          // A copy of the sheet options takes its hole numbering from the drilling list's path
          // order, leaving `outputs` unchanged.
          sheet.numbering = outputs.csvOptions.path;  // the hole numbers are the drilling list's
          WriteDxfSheet(*outputs.dxf, built, sheet);
        } else {
          WriteDxf(*outputs.dxf, built);
        }
      });
    }
    if (outputs.csv) {
      WriteNamed("drilling list", *outputs.csv, [&] { WriteDrillingList(*outputs.csv, built, outputs.csvOptions, outputs.sheet.unit); });
    }
    if (outputs.baffleDxf || outputs.baffleCsv) {
      // The baffle plate is computed once, and only when a baffle DXF or baffle CSV is asked for;
      // both files use the same plate.
      const BafflePlate plate = BafflePlateOf(built);
      if (outputs.baffleDxf) {
        WriteNamed("baffle drawing", *outputs.baffleDxf,
                   [&] { WriteFileReplacing(*outputs.baffleDxf, FormatDxf(BaffleSheetOf(plate))); });
      }
      if (outputs.baffleCsv) {
        WriteNamed("baffle drilling list", *outputs.baffleCsv,
                   [&] { WriteBaffleDrillingList(*outputs.baffleCsv, plate, outputs.csvOptions, outputs.sheet.unit); });
      }
    }
    // The pictures are written last, after all the DXF and CSV files.
    WritePictureOutputs(outputs, built);
  } catch (const UserError& e) {
    err << e.shownText() << "\n";
    return false;
  } catch (const PicturesUnavailable& e) {
    err << "ruvo-cli: " << e.what() << "\n";
    return false;
  }
  return true;
}

}  // namespace ruvo::cli

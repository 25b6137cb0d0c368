// The picture files, through the picture library.
#include "cli/picture_outputs.h"

#include "cli/file_outputs.h"
#include "picture/picture_writer.h"

namespace ruvo::cli {

void WritePictureOutputs(const DrawingOutputs& outputs, const BuiltLayout& built) {
  if (outputs.pdf) {
    ReleaseSheetOptions sheet = outputs.sheet;
    sheet.numbering = outputs.csvOptions.path;  // the hole numbers are the drilling list's
    WriteNamed("PDF drawing", *outputs.pdf, [&] { picture::WritePdf(*outputs.pdf, built, sheet); });
  }
  // The diagram's texts in the unit of the layout's lengths (--units), as the PDF's.
  const LengthUnit unit = outputs.sheet.unit;
  if (outputs.svg) WriteNamed("SVG picture", *outputs.svg, [&] { picture::WriteSvg(*outputs.svg, built, unit); });
  if (outputs.png) {
    WriteNamed("PNG picture", *outputs.png, [&] { picture::WritePng(*outputs.png, built, outputs.pngWidth, unit); });
  }
}

}  // namespace ruvo::cli

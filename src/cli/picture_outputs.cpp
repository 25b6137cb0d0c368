// The picture files, through the picture library.
#include "cli/picture_outputs.h"

#include "picture/picture_writer.h"

namespace ruvo::cli {

void WritePictureOutputs(const DrawingOutputs& outputs, const BuiltLayout& result) {
  if (outputs.pdf) {
    ReleaseSheetOptions sheet = outputs.sheet;
    sheet.numbering = outputs.csvOptions.path;  // the hole numbers are the drilling list's
    picture::WritePdf(*outputs.pdf, result, sheet);
  }
  if (outputs.svg) picture::WriteSvg(*outputs.svg, result);
  if (outputs.png) picture::WritePng(*outputs.png, result, outputs.pngWidth);
}

}  // namespace ruvo::cli

// The picture files, through the picture library.
#include "cli/picture_outputs.h"

#include "picture/picture_writer.h"

namespace ruvo::cli {

void WritePictureOutputs(const DrawingOutputs& outputs, const BuiltLayout& result) {
  if (outputs.pdf) picture::WritePdf(*outputs.pdf, result, outputs.pdfScale);
  if (outputs.svg) picture::WriteSvg(*outputs.svg, result);
  if (outputs.png) picture::WritePng(*outputs.png, result, outputs.pngWidth);
}

}  // namespace ruvo::cli

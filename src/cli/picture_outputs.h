// The picture files of ruvo-cli (PDF, SVG, PNG): written through the picture library where the build
// has Qt, refused where it has none (the sanitizer build).
#pragma once

#include <stdexcept>

#include "cli/drawing_outputs.h"

namespace ruvo::cli {

// A picture asked of a build without the picture library.
class PicturesUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writes the --pdf, --svg and --png files that are asked for, in that order. Throws UserError
// (FileWriteError among them) or PicturesUnavailable.
void WritePictureOutputs(const DrawingOutputs& outputs, const BuiltLayout& built);

}  // namespace ruvo::cli

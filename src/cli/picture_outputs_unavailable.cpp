// The picture files in a build without Qt: refused, naming the option.
#include "cli/picture_outputs.h"

namespace ruvo::cli {

void WritePictureOutputs(const DrawingOutputs& outputs, const BuiltLayout&) {
  const char* option = outputs.pdf ? "--pdf" : outputs.svg ? "--svg" : outputs.png ? "--png" : nullptr;
  if (option != nullptr) {
    throw PicturesUnavailable(std::string(option) + " is not available in this build of ruvo-cli (built without Qt)");
  }
}

}  // namespace ruvo::cli

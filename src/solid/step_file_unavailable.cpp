// The STEP file in a build without Open CASCADE: refused.
#include "base/messages.h"
#include "solid/step_file.h"

namespace ruvo::solid {

bool SolidsAvailable() { return false; }

std::string FormatTubeSheetStep(const BuiltLayout&, const TubeSheetPlate&, const ProductName&) {
  throw SolidsUnavailable(messages::kSolidsUnavailable);
}

void WriteTubeSheetStep(const std::string&, const BuiltLayout&, const TubeSheetPlate&, const ProductName&) {
  throw SolidsUnavailable(messages::kSolidsUnavailable);
}

}  // namespace ruvo::solid

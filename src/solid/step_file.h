// The tube sheet as one solid in a STEP file (AP214, mm), made with Open CASCADE where the build has
// it; a build without it refuses.
#pragma once

#include <stdexcept>
#include <string>

#include "built/built_layout.h"
#include "solid/sheet_holes.h"

namespace ruvo::solid {

// A solid asked of a build without Open CASCADE. what() is the user's message.
class SolidsUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Whether this build writes solids.
bool SolidsAvailable();

// The STEP file's bytes: the plate of `plate` with the holes of `built` (SheetHolesOf) as one solid,
// its product named `product`. Throws UserError for a plate CheckPlate refuses, SolidsUnavailable.
std::string FormatTubeSheetStep(const BuiltLayout& built, const TubeSheetPlate& plate, const ProductName& product);

// Writes FormatTubeSheetStep's bytes to `path` through WriteFileReplacing. Throws as it does, and
// FileWriteError.
void WriteTubeSheetStep(const std::string& path, const BuiltLayout& built, const TubeSheetPlate& plate,
                        const ProductName& product);

}  // namespace ruvo::solid

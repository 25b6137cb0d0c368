// The tube sheet's solid in Open CASCADE's terms (only the builds with it include this).
#pragma once

#include <TopoDS_Shape.hxx>

#include "solid/sheet_holes.h"

namespace ruvo::solid {

// The plate with its holes as one solid, mm: the channel-side face at z = 0, the shell-side face at
// z = thickness, the shell's centre on the z axis. The holes are checked first (CheckPlate).
TopoDS_Shape MakeTubeSheetSolid(const SheetHoles& holes, const TubeSheetPlate& plate);

}  // namespace ruvo::solid

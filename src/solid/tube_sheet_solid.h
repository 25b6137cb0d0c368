// The tube sheet's solid in Open CASCADE's terms (only the builds with it include this).
#pragma once

#include <TopoDS_Shape.hxx>

#include "solid/sheet_grooves.h"
#include "solid/sheet_holes.h"

namespace ruvo::solid {

// The plate with its holes and grooves as one solid, mm: the channel-side face (with the grooves) at
// z = 0, the shell-side face at z = thickness, the shell's centre on the z axis. The holes and grooves
// are checked first (CheckPlate, CheckGrooves).
TopoDS_Shape MakeTubeSheetSolid(const SheetHoles& holes, const SheetGrooves& grooves, const TubeSheetPlate& plate);

// The tubes as hollow cylinders (the diameters of `tubes`, the plate's tubeWall thick) from z = 0 to
// plate.tubesStandOut beyond the shell-side face, each one solid, in one compound with `sheet`: the
// sheet alone where no tubes are asked for. The tubes are checked first (CheckTubes).
TopoDS_Shape WithTubes(const TopoDS_Shape& sheet, const std::vector<DrilledHole>& tubes, const TubeSheetPlate& plate);

}  // namespace ruvo::solid

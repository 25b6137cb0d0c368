// The tube sheet as a plate with its holes, in millimetres: what its solid is made of, worked out
// from the tube sheet as built without any geometry kernel.
#pragma once

#include <string>
#include <vector>

#include "built/built_layout.h"

namespace ruvo::solid {

// The plate the holes are drilled in, mm.
struct TubeSheetPlate {
  double thickness = 0;
  double diameter = 0;  // outside diameter
  bool grooves = true;  // the partition plates' grooves on the channel side (sheet_grooves.h)
  // The tubes beside the plate, as hollow cylinders from its channel-side face standing this far out
  // of its shell-side face; 0: none.
  double tubesStandOut = 0;
  double tubeWall = 2;  // the tubes' wall thickness
};

struct DrilledHole {
  double x = 0;  // centre from the shell centre, mm, y up
  double y = 0;
  double diameter = 0;  // mm
};

// The holes of a tube sheet. The plate stands from the channel-side face (z = 0) to the shell-side
// face (z = thickness): a tie rod is screwed in from the shell side, where the bundle is.
struct SheetHoles {
  // Through holes at every tube and plugged position, the standard's tube-hole diameter for the
  // bundle's class (d0 where its table has no size).
  std::vector<DrilledHole> through;
  // The tie rods' tapped holes as blind holes of the tap drill, `blindDepth` deep from the shell-side
  // face.
  std::vector<DrilledHole> blind;
  double blindDepth = 0;  // mm
};

SheetHoles SheetHolesOf(const BuiltLayout& built);

// The tubes in the sheet: at every tube and plugged position, of the tubes' outside diameter d0.
std::vector<DrilledHole> TubesOf(const BuiltLayout& built);

// Throws UserError (kTubeWallTooThick) for a wall of the tubes `tubes` not above 0 or not below half
// their diameter; nothing without tubes asked for.
void CheckTubes(const std::vector<DrilledHole>& tubes, const TubeSheetPlate& plate);

// The plate's volume less its holes, mm3: what the solid's volume must be.
long double PlateVolume(const SheetHoles& holes, const TubeSheetPlate& plate);

// Throws UserError where the plate cannot hold its holes: a thickness or diameter not above 0, a hole
// reaching the plate's rim, a tie rod's hole as deep as the plate or deeper.
void CheckPlate(const SheetHoles& holes, const TubeSheetPlate& plate);

// The name of the tube sheet's product in the solid's file.
struct ProductName {
  std::string id;    // the drawing number, else the title
  std::string name;  // the title
};

}  // namespace ruvo::solid

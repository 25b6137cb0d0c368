// The pass-partition grooves of the tube sheet, in millimetres: one rectangular groove along each
// partition plate's centre line on the channel-side face, worked out from the tube sheet as built
// without any geometry kernel.
#pragma once

#include <vector>

#include "base/records.h"
#include "built/built_layout.h"
#include "solid/sheet_holes.h"
#include "standards/gb151.h"

namespace ruvo::solid {

// A groove runs the length of its plate's centre line and `width` across it, `depth` deep from the
// channel-side face (z = 0). A plate's end on the shell is carried on past the plate's rim, so the
// groove runs out to where the plate meets the channel: the bore (the shell's inside diameter) where
// the plate is wider than it, else the plate's own rim.
struct SheetGrooves {
  std::vector<LineRecord> lines;  // the centre lines, an end on the shell carried on past it, mm
  double width = 0;               // mm
  double depth = 0;               // mm
  double boreDiameter = 0;        // the shell's inside diameter, mm
};

// The grooves of `built`'s partition plates, sized for its shell by `data` (PartitionGroove of the
// shell's inside diameter). None for a sheet without partition plates. Throws UserError
// (kNoGrooveSize) where the sheet has plates and the data no size for its shell.
SheetGrooves SheetGroovesOf(const BuiltLayout& built, const standards::Gb151& data);

// Throws UserError where the plate cannot take the grooves: a plate not thicker than the grooves'
// depth (and the tie rods' thread depth, with tie rods), a groove crossing or touching a through hole.
void CheckGrooves(const SheetHoles& holes, const SheetGrooves& grooves, const TubeSheetPlate& plate);

}  // namespace ruvo::solid

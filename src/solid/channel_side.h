// The channel-side layer of a grooved tube sheet in Open CASCADE's terms (only the builds with it
// include this): the layer z = 0 ... depth, whose face has the partition grooves cut out of it.
#pragma once

#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>
#include <vector>

#include "solid/sheet_grooves.h"
#include "solid/sheet_holes.h"

namespace ruvo::solid {

// The plate's face at z = depth parted along the grooves' outlines, every face's normal +z and every
// edge shared by the faces that meet there.
struct ChannelSide {
  // The metal between the grooves, each with the holes that go through it.
  std::vector<TopoDS_Face> lands;
  // The grooves' bottoms.
  std::vector<TopoDS_Face> grooves;
  // The face of the plate above the grooves (z = depth): the lands' and grooves' outline together,
  // with the lands' hole wires.
  TopoDS_Face above;
};

// The channel side of the plate `plate` with the through holes `through` and the grooves `grooves`
// (checked by CheckGrooves: no hole in a groove).
ChannelSide GroovedChannelSide(const std::vector<DrilledHole>& through, const SheetGrooves& grooves,
                               const TubeSheetPlate& plate);

}  // namespace ruvo::solid

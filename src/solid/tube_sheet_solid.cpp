// Making the tube sheet's solid. Subtracting thousands of cylinders one by one costs a Boolean each
// and grows with every hole; even one Boolean with a few cylinders spends seconds on the faces with
// thousands of holes. The holes are instead inner wires of the plate's faces, which extrusions turn
// into their walls; the grooves are where the channel-side layer's faces leave them out.
#include "solid/tube_sheet_solid.h"

#include <BRep_Builder.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "solid/channel_side.h"

namespace ruvo::solid {
namespace {

// A circle in the plane z = 0, anticlockwise seen from the shell side (+z) along `normal` +z, clockwise
// along -z: a face's outer wire runs one way round and its holes the other.
TopoDS_Wire CircleWire(double x, double y, double radius, const gp_Dir& normal) {
  const gp_Circ circle(gp_Ax2(gp_Pnt(x, y, 0), normal), radius);
  return BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(circle).Edge()).Wire();
}

TopoDS_Face PlateFace(const std::vector<DrilledHole>& holes, double diameter) {
  const gp_Dir up(0, 0, 1);
  const gp_Dir down(0, 0, -1);
  BRepBuilderAPI_MakeFace face(gp_Pln(gp_Pnt(0, 0, 0), up), CircleWire(0, 0, diameter / 2, up));
  for (const DrilledHole& hole : holes) face.Add(CircleWire(hole.x, hole.y, hole.diameter / 2, down));
  return face.Face();
}

// The faces of `prism`'s solid but its ends that `skip` names (a null shape names none), with their
// orientation in it.
void AddFaces(BRep_Builder& builder, TopoDS_Shell& shell, const TopoDS_Shape& solid,
              std::initializer_list<TopoDS_Shape> skip) {
  for (TopExp_Explorer faces(solid, TopAbs_FACE); faces.More(); faces.Next()) {
    const bool skipped = std::any_of(skip.begin(), skip.end(), [&](const TopoDS_Shape& s) { return faces.Current().IsSame(s); });
    if (!skipped) builder.Add(shell, faces.Current());
  }
}

}  // namespace

// Without tie rods or grooves, one extrusion of the face with every hole. Otherwise extrusions
// stacked, each standing on the face the one below ends in, so that two of them share the edges where
// they meet; their faces less the faces between them bound the one solid, and no Boolean ever looks at
// the thousands of holes:
// - with grooves, the lands between them extruded down from z = depth to the channel-side face, the
//   grooves' bottoms closing the grooves, and the plate above them standing on the face of their
//   outline and holes (GroovedChannelSide);
// - with tie rods, the plate below the blind holes' bottoms, then the layer they are drilled in, whose
//   face is the lower one's top face with the blind holes' circles added, a disc closing each hole.
TopoDS_Shape MakeTubeSheetSolid(const SheetHoles& holes, const SheetGrooves& grooves, const TubeSheetPlate& plate) {
  CheckPlate(holes, plate);
  CheckGrooves(holes, grooves, plate);
  const bool grooved = !grooves.lines.empty();
  if (holes.blind.empty() && !grooved) {
    return BRepPrimAPI_MakePrism(PlateFace(holes.through, plate.diameter), gp_Vec(0, 0, plate.thickness)).Shape();
  }

  BRep_Builder builder;
  TopoDS_Shell shell;
  builder.MakeShell(shell);
  TopoDS_Face base = PlateFace(holes.through, plate.diameter);  // the face the plate above the grooves stands on
  double baseZ = 0;  // mm
  TopoDS_Shape skipBase;  // the base where it lies between two extrusions
  if (grooved) {
    const ChannelSide side = GroovedChannelSide(holes.through, grooves, plate);
    for (const TopoDS_Face& land : side.lands) {
      AddFaces(builder, shell, BRepPrimAPI_MakePrism(land, gp_Vec(0, 0, -grooves.depth)).Shape(), {land});
    }
    // A groove's bottom faces down, into the groove.
    for (const TopoDS_Face& bottom : side.grooves) builder.Add(shell, bottom.Reversed());
    base = side.above;
    baseZ = grooves.depth;
    skipBase = base;
  }

  const double below = holes.blind.empty() ? plate.thickness : plate.thickness - holes.blindDepth;  // mm
  BRepPrimAPI_MakePrism lower(base, gp_Vec(0, 0, below - baseZ));
  if (holes.blind.empty()) {
    AddFaces(builder, shell, lower.Shape(), {skipBase});
  } else {
    const TopoDS_Face between = TopoDS::Face(lower.LastShape());
    BRepBuilderAPI_MakeFace drilled(between);
    const gp_Dir up(0, 0, 1);
    const gp_Dir down(0, 0, -1);
    std::vector<TopoDS_Face> discs;
    for (const DrilledHole& hole : holes.blind) {
      const gp_Circ circle(gp_Ax2(gp_Pnt(hole.x, hole.y, below), down), hole.diameter / 2);
      const TopoDS_Edge edge = BRepBuilderAPI_MakeEdge(circle).Edge();
      const TopoDS_Wire wire = BRepBuilderAPI_MakeWire(edge).Wire();
      drilled.Add(wire);
      // The hole's bottom faces up, into the hole: the circle run the other way round.
      discs.push_back(BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(hole.x, hole.y, below), up), TopoDS::Wire(wire.Reversed())).Face());
    }
    const TopoDS_Face layerBase = drilled.Face();
    BRepPrimAPI_MakePrism upper(layerBase, gp_Vec(0, 0, holes.blindDepth));
    AddFaces(builder, shell, lower.Shape(), {skipBase, between});
    AddFaces(builder, shell, upper.Shape(), {layerBase});
    for (const TopoDS_Face& disc : discs) builder.Add(shell, disc);
  }
  shell.Closed(true);
  TopoDS_Solid solid;
  builder.MakeSolid(solid);
  builder.Add(solid, shell);
  return solid;
}

// Each tube an extrusion of its annulus: as many small prisms as tubes, no Boolean.
TopoDS_Shape WithTubes(const TopoDS_Shape& sheet, const std::vector<DrilledHole>& tubes, const TubeSheetPlate& plate) {
  CheckTubes(tubes, plate);
  if (!(plate.tubesStandOut > 0) || tubes.empty()) return sheet;
  const gp_Dir up(0, 0, 1);
  const gp_Dir down(0, 0, -1);
  const gp_Vec length(0, 0, plate.thickness + plate.tubesStandOut);
  BRep_Builder builder;
  TopoDS_Compound all;
  builder.MakeCompound(all);
  builder.Add(all, sheet);
  for (const DrilledHole& tube : tubes) {
    BRepBuilderAPI_MakeFace annulus(gp_Pln(gp_Pnt(tube.x, tube.y, 0), up), CircleWire(tube.x, tube.y, tube.diameter / 2, up));
    annulus.Add(CircleWire(tube.x, tube.y, tube.diameter / 2 - plate.tubeWall, down));
    builder.Add(all, BRepPrimAPI_MakePrism(annulus.Face(), length).Shape());
  }
  return all;
}

}  // namespace ruvo::solid

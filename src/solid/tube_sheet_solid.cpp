// Making the tube sheet's solid. Subtracting thousands of cylinders one by one costs a Boolean each
// and grows with every hole; even one Boolean with a few cylinders spends seconds on the faces with
// thousands of holes. The holes are instead inner wires of the plate's faces, which extrusions turn
// into their walls.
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
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <vector>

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

// The faces of `prism`'s solid but its ends that `skip` names, with their orientation in it.
void AddFaces(BRep_Builder& builder, TopoDS_Shell& shell, const TopoDS_Shape& solid, const TopoDS_Shape& skip) {
  for (TopExp_Explorer faces(solid, TopAbs_FACE); faces.More(); faces.Next()) {
    if (!faces.Current().IsSame(skip)) builder.Add(shell, faces.Current());
  }
}

}  // namespace

// Without tie rods, one extrusion of the face with every hole. With them, two extrusions stacked: the
// plate below the blind holes' bottoms, then the layer they are drilled in, whose face is the lower
// one's top face with the blind holes' circles added. The two share the edges where they meet, so
// their faces less the face between them, with a disc closing each blind hole, bound the one solid;
// no Boolean ever looks at the thousands of holes.
TopoDS_Shape MakeTubeSheetSolid(const SheetHoles& holes, const TubeSheetPlate& plate) {
  CheckPlate(holes, plate);
  const TopoDS_Face bottom = PlateFace(holes.through, plate.diameter);
  if (holes.blind.empty()) return BRepPrimAPI_MakePrism(bottom, gp_Vec(0, 0, plate.thickness)).Shape();

  const double below = plate.thickness - holes.blindDepth;  // mm, the blind holes' bottoms
  BRepPrimAPI_MakePrism lower(bottom, gp_Vec(0, 0, below));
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

  BRep_Builder builder;
  TopoDS_Shell shell;
  builder.MakeShell(shell);
  AddFaces(builder, shell, lower.Shape(), between);
  AddFaces(builder, shell, upper.Shape(), layerBase);
  for (const TopoDS_Face& disc : discs) builder.Add(shell, disc);
  shell.Closed(true);
  TopoDS_Solid solid;
  builder.MakeSolid(solid);
  builder.Add(solid, shell);
  return solid;
}

}  // namespace ruvo::solid

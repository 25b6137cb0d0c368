// Parting the channel-side face along the grooves. Only the few faces of the plate's disc and the
// grooves' strips meet in Open CASCADE's general fuse, before any hole is added: the thousands of
// hole wires then go into the lands they lie in, found by a classifier of each land's outline.
#include "solid/channel_side.h"

#include <BRepAlgoAPI_BuilderAlgo.hxx>
#include <BRepAlgoAPI_Common.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepTopAdaptor_FClass2d.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <ElSLib.hxx>
#include <Geom_Plane.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

namespace ruvo::solid {
namespace {

constexpr double kClassifierTolerance = 1e-7;  // mm

const gp_Dir kUp(0, 0, 1);
const gp_Dir kDown(0, 0, -1);

TopoDS_Face Disc(double diameter, double z) {
  const gp_Circ circle(gp_Ax2(gp_Pnt(0, 0, z), kUp), diameter / 2);
  const TopoDS_Wire rim = BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(circle).Edge()).Wire();
  return BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(0, 0, z), kUp), rim).Face();
}

// The rectangle `width` wide along `line`, anticlockwise seen from +z.
TopoDS_Face Strip(const LineRecord& line, double width, double z) {
  const double length = std::hypot(line.x2 - line.x1, line.y2 - line.y1);
  const double nx = -(line.y2 - line.y1) / length * width / 2;  // the left normal, half the width long
  const double ny = (line.x2 - line.x1) / length * width / 2;
  BRepBuilderAPI_MakePolygon outline(gp_Pnt(line.x1 - nx, line.y1 - ny, z), gp_Pnt(line.x2 - nx, line.y2 - ny, z),
                                     gp_Pnt(line.x2 + nx, line.y2 + ny, z), gp_Pnt(line.x1 + nx, line.y1 + ny, z), true);
  return BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(0, 0, z), kUp), outline.Wire()).Face();
}

void Require(bool done, const char* what) {
  if (done) return;
  std::string message = "Open CASCADE could not part the tube sheet's channel side: ";
  message += what;
  throw std::runtime_error(message);
}

// What `shape` became in `fuse`: its pieces, or itself where it was not cut.
void AddImages(BRepAlgoAPI_BuilderAlgo& fuse, const TopoDS_Shape& shape, TopTools_MapOfShape& images) {
  const TopTools_ListOfShape& pieces = fuse.Modified(shape);
  if (pieces.IsEmpty()) {
    if (!fuse.IsDeleted(shape)) images.Add(shape);
    return;
  }
  for (const TopoDS_Shape& piece : pieces) images.Add(piece);
}

// The grooves' strips, cut at the bore where the plate is wider than the bore: a groove ends where its
// partition plate meets the channel.
std::vector<TopoDS_Face> GrooveStrips(const SheetGrooves& grooves, const TubeSheetPlate& plate, double z) {
  std::vector<TopoDS_Face> strips;
  for (const LineRecord& line : grooves.lines) strips.push_back(Strip(line, grooves.width, z));
  if (!(grooves.boreDiameter < plate.diameter)) return strips;
  TopTools_ListOfShape arguments;
  for (const TopoDS_Face& strip : strips) arguments.Append(strip);
  TopTools_ListOfShape tools;
  tools.Append(Disc(grooves.boreDiameter, z));
  BRepAlgoAPI_Common common;
  common.SetArguments(arguments);
  common.SetTools(tools);
  common.Build();
  Require(common.IsDone() && !common.HasErrors(), "the grooves within the bore");
  std::vector<TopoDS_Face> within;
  for (TopExp_Explorer e(common.Shape(), TopAbs_FACE); e.More(); e.Next()) within.push_back(TopoDS::Face(e.Current()));
  return within;
}

// The plane of a piece, whose normal must be +z for its holes to run clockwise.
gp_Pln PlaneOf(const TopoDS_Face& face) {
  const Handle(Geom_Plane) plane = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(face));
  Require(!plane.IsNull() && plane->Pln().Axis().Direction().Z() > 0 && face.Orientation() == TopAbs_FORWARD,
          "a piece that is no plane facing the channel");
  return plane->Pln();
}

// A land with its holes: the piece's own wires (whose edges the grooves share) and the holes'.
TopoDS_Face WithHoles(const TopoDS_Face& piece, const std::vector<TopoDS_Wire>& holes) {
  BRep_Builder builder;
  TopoDS_Face land = TopoDS::Face(piece.EmptyCopied());
  for (TopoDS_Iterator it(piece, false, false); it.More(); it.Next()) builder.Add(land, it.Value());
  for (const TopoDS_Wire& hole : holes) builder.Add(land, hole);
  return land;
}

}  // namespace

ChannelSide GroovedChannelSide(const std::vector<DrilledHole>& through, const SheetGrooves& grooves,
                               const TubeSheetPlate& plate) {
  const double z = grooves.depth;
  const TopoDS_Face disc = Disc(plate.diameter, z);
  const std::vector<TopoDS_Face> strips = GrooveStrips(grooves, plate, z);

  BRepAlgoAPI_BuilderAlgo fuse;
  TopTools_ListOfShape arguments;
  arguments.Append(disc);
  for (const TopoDS_Face& strip : strips) arguments.Append(strip);
  fuse.SetArguments(arguments);
  fuse.SetRunParallel(false);
  fuse.Build();
  Require(fuse.IsDone() && !fuse.HasErrors(), "the general fuse of the plate and its grooves");
  TopTools_MapOfShape inPlate;
  AddImages(fuse, disc, inPlate);
  TopTools_MapOfShape inGroove;
  for (const TopoDS_Face& strip : strips) AddImages(fuse, strip, inGroove);

  ChannelSide side;
  std::vector<TopoDS_Face> lands;
  TopoDS_Compound pieces;  // the pieces within the plate, for the plate's outline
  BRep_Builder builder;
  builder.MakeCompound(pieces);
  for (TopExp_Explorer e(fuse.Shape(), TopAbs_FACE); e.More(); e.Next()) {
    const TopoDS_Face piece = TopoDS::Face(e.Current());
    if (!inPlate.Contains(piece)) continue;  // a groove's end beyond the plate
    builder.Add(pieces, piece);
    (inGroove.Contains(piece) ? side.grooves : lands).push_back(piece);
  }
  Require(!lands.empty(), "no metal between the grooves");

  // Each hole into the land that holds its centre; the holes' walls follow each other, so the land of
  // the last hole is tried first.
  std::vector<std::unique_ptr<BRepTopAdaptor_FClass2d>> classifiers;
  std::vector<gp_Pln> planes;
  for (const TopoDS_Face& land : lands) {
    classifiers.push_back(std::make_unique<BRepTopAdaptor_FClass2d>(land, kClassifierTolerance));
    planes.push_back(PlaneOf(land));
  }
  std::vector<std::vector<TopoDS_Wire>> holesOf(lands.size());
  std::vector<TopoDS_Wire> allHoles;
  allHoles.reserve(through.size());
  size_t last = 0;
  for (const DrilledHole& hole : through) {
    const gp_Pnt centre(hole.x, hole.y, z);
    size_t found = lands.size();
    for (size_t k = 0; k < lands.size() && found == lands.size(); ++k) {
      const size_t i = (last + k) % lands.size();
      double u = 0;
      double v = 0;
      ElSLib::Parameters(planes[i], centre, u, v);
      if (classifiers[i]->Perform(gp_Pnt2d(u, v)) == TopAbs_IN) found = i;
    }
    Require(found < lands.size(), "a hole in no land");
    last = found;
    const gp_Circ circle(gp_Ax2(centre, kDown), hole.diameter / 2);
    const TopoDS_Wire wire = BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(circle).Edge()).Wire();
    holesOf[found].push_back(wire);
    allHoles.push_back(wire);
  }
  for (size_t i = 0; i < lands.size(); ++i) side.lands.push_back(WithHoles(lands[i], holesOf[i]));

  // The plate's outline: the edges of one piece only (the rest lie between a land and a groove or two
  // grooves).
  TopTools_IndexedDataMapOfShapeListOfShape facesOfEdge;
  TopExp::MapShapesAndAncestors(pieces, TopAbs_EDGE, TopAbs_FACE, facesOfEdge);
  TopTools_ListOfShape outline;
  for (int i = 1; i <= facesOfEdge.Extent(); ++i) {
    if (facesOfEdge(i).Extent() == 1) outline.Append(facesOfEdge.FindKey(i));
  }
  BRepBuilderAPI_MakeWire rim;
  rim.Add(outline);
  Require(rim.IsDone(), "the plate's outline");
  TopoDS_Wire rimWire = rim.Wire();
  BRepBuilderAPI_MakeFace above(gp_Pln(gp_Pnt(0, 0, z), kUp), rimWire, true);
  Require(above.IsDone(), "the face above the grooves");
  // The outline runs anticlockwise seen from +z, or the face would be all the plane but the plate.
  if (BRepTopAdaptor_FClass2d(above.Face(), kClassifierTolerance).PerformInfinitePoint() == TopAbs_IN) {
    rimWire.Reverse();
    above = BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(0, 0, z), kUp), rimWire, true);
  }
  for (const TopoDS_Wire& hole : allHoles) above.Add(hole);
  side.above = above.Face();
  return side;
}

}  // namespace ruvo::solid

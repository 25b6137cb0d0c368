// Writing the tube sheet's solid as STEP text ourselves. Every vertex, edge and face is written
// once, in the order of Open CASCADE's maps; equal points and directions share one entity. The
// text is formatted into one buffer with numbers in their shortest form that reads back exactly.
#include "solid/step_text.h"

#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp.hxx>
#include <gp_Ax3.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <initializer_list>
#include <map>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace ruvo::solid {
namespace {

// Thrown inside the walk where the solid holds something this writer does not know.
struct UnknownKind {};

// Equal triples hash alike: -0 is hashed as 0, which it equals.
struct TripleHash {
  // Each coordinate's bit pattern is XORed into the running value, which is then multiplied and
  // mixed with its own high bits, in x, y, z order.
  size_t operator()(const std::array<double, 3>& v) const {
    uint64_t h = 0x9E3779B97F4A7C15ull;
    // Without folding −0 into 0, a point with a −0 coordinate would land in another bucket than
    // its +0 twin, which the array's == treats as equal, and would be written twice.
    for (const double d : v) h = (h ^ std::bit_cast<uint64_t>(d == 0 ? 0.0 : d)) * 0x100000001B3ull + (h >> 29);
    return static_cast<size_t>(h);
  }
};

// Appends entities to `text` with ids counted up from 1 in the order they are begun. Points,
// directions and placements are kept in maps, so an equal one is written once and its id is reused
// by every later reference.
class StepWriter {
 public:
  // The DATA section's entities, appended after whatever header the caller writes into it first.
  std::string text;

  // Starts entity `#n=` and returns n; the caller appends its body and ends it with End.
  int Begin() {
    // Begin writes straight into `text`, so everything an entity refers to must be written before
    // its Begin. Otherwise its text would land inside this one.
    const int id = next_++;
    text += '#';
    Integer(id);
    text += '=';
    return id;
  }
  void End() { text += ");\n"; }
  // A whole entity: `head`, the references separated by commas, `tail`. Returns its id.
  int Entity(std::string_view head, std::initializer_list<int> refs, std::string_view tail = {}) {
    const int id = Begin();
    text += head;
    for (const int* r = refs.begin(); r != refs.end(); ++r) {
      if (r != refs.begin()) text += ',';
      Ref(*r);
    }
    text += tail;
    End();
    return id;
  }

  void Integer(long long value) {
    // to_chars writes no terminator; 24 chars hold any long long, which takes at most 20 with its
    // sign.
    char buffer[24];
    text.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
  }
  void Ref(int id) {
    text += '#';
    Integer(id);
  }
  // ISO 10303-21 wants a point in every REAL and a capital E; to_chars gives the shortest digits
  // that read back to the same double, whatever the locale.
  void Real(double value) {
    // NaN or infinity throws UnknownKind, so StepTextOf gives up rather than write a number no
    // reader takes.
    if (!std::isfinite(value)) throw UnknownKind{};
    char buffer[32];
    char* const end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    char* const exponent = std::find(buffer, end, 'e');
    text.append(buffer, exponent);
    // E.g. to_chars gives 1e-07, written 1.E-07; 25 becomes 25.; and 0.5 stays 0.5.
    if (std::find(buffer, exponent, '.') == exponent) text += '.';
    if (exponent != end) {
      text += 'E';
      text.append(exponent + 1, end);
    }
  }
  void Triple(double x, double y, double z) {
    text += "('',(";
    Real(x);
    text += ',';
    Real(y);
    text += ',';
    Real(z);
    text += "))";
  }
  void Bool(bool value) { text += value ? ".T." : ".F."; }

  // Points and directions are shared by exact value: vertices at the same coordinates reuse one
  // CARTESIAN_POINT.
  int Point(const gp_Pnt& p) { return Shared(points_, {p.X(), p.Y(), p.Z()}, "CARTESIAN_POINT"); }
  int Direction(const gp_Dir& d) { return Shared(directions_, {d.X(), d.Y(), d.Z()}, "DIRECTION"); }

  // A right-handed placement: its axis the frame's X ^ Y (the normal Open CASCADE's surfaces take
  // as theirs), whether the frame given is right-handed or not.
  int Placement(const gp_Ax3& frame) {
    const int at = Point(frame.Location());
    // X ^ Y is the cross product, so for a left-handed frame the written axis is the opposite of
    // frame.Direction().
    const int axis = Direction(frame.XDirection() ^ frame.YDirection());
    const int reference = Direction(frame.XDirection());
    // The placement is keyed by the ids of its three parts, so a frame met again (the same plane
    // under several faces) reuses its id. The slot is claimed with 0 and filled once the entity is
    // written.
    const auto [it, added] = placements_.try_emplace({at, axis, reference}, 0);
    if (added) it->second = Entity("AXIS2_PLACEMENT_3D('',", {at, axis, reference});
    return it->second;
  }

 private:
  // The triple already closes its own parenthesis, so the entity ends with ";\n" instead of End.
  int Shared(std::unordered_map<std::array<double, 3>, int, TripleHash>& known, const std::array<double, 3>& v,
             std::string_view kind) {
    const auto [it, added] = known.try_emplace(v, 0);
    if (added) {
      it->second = Begin();
      text += kind;
      Triple(v[0], v[1], v[2]);
      text += ";\n";
    }
    return it->second;
  }

  // Ids start at 1, which leaves 0 free to mean "not yet written" in SolidWalk's tables.
  int next_ = 1;
  std::unordered_map<std::array<double, 3>, int, TripleHash> points_;
  std::unordered_map<std::array<double, 3>, int, TripleHash> directions_;
  std::map<std::tuple<int, int, int>, int> placements_;
};

bool Forward(TopAbs_Orientation orientation) {
  // Only FORWARD and REVERSED map onto STEP's .T. and .F.; INTERNAL or EXTERNAL sub-shapes throw
  // UnknownKind.
  if (orientation != TopAbs_FORWARD && orientation != TopAbs_REVERSED) throw UnknownKind{};
  return orientation == TopAbs_FORWARD;
}

// The edge's curve (its parameter running from its forward vertex to its reversed one).
int WriteCurve(StepWriter& w, const TopoDS_Edge& edge) {
  double first = 0;
  double last = 0;
  // first and last are read but not written. The curve is written untrimmed, and the EDGE_CURVE's
  // two vertices bound it.
  Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
  if (curve.IsNull()) throw UnknownKind{};
  // Trims are peeled, nested ones too, down to the basis curve. Only a circle or a line is
  // written; any other curve throws at the end.
  while (const Handle(Geom_TrimmedCurve) trimmed = Handle(Geom_TrimmedCurve)::DownCast(curve)) {
    curve = trimmed->BasisCurve();
  }
  if (const Handle(Geom_Circle) circle = Handle(Geom_Circle)::DownCast(curve)) {
    const int placement = w.Placement(gp_Ax3(circle->Position()));
    const int id = w.Begin();
    w.text += "CIRCLE('',";
    w.Ref(placement);
    w.text += ',';
    w.Real(circle->Radius());
    w.End();
    return id;
  }
  if (const Handle(Geom_Line) line = Handle(Geom_Line)::DownCast(curve)) {
    const int at = w.Point(line->Position().Location());
    const int direction = w.Direction(line->Position().Direction());
    // A LINE's direction is a VECTOR of magnitude 1, one for each line even where the DIRECTION is
    // shared.
    const int vector = w.Entity("VECTOR('',", {direction}, ",1.");
    return w.Entity("LINE('',", {at, vector});
  }
  throw UnknownKind{};
}

struct WrittenSurface {
  int id = 0;
  bool reversed = false;  // the surface's STEP normal is against Open CASCADE's
};

// Peels rectangular trims off the face's surface and writes a PLANE or a CYLINDRICAL_SURFACE. Any
// other surface throws UnknownKind.
WrittenSurface WriteSurface(StepWriter& w, const TopoDS_Face& face) {
  Handle(Geom_Surface) surface = BRep_Tool::Surface(face);
  while (const Handle(Geom_RectangularTrimmedSurface) trimmed =
             Handle(Geom_RectangularTrimmedSurface)::DownCast(surface)) {
    surface = trimmed->BasisSurface();
  }
  if (const Handle(Geom_Plane) plane = Handle(Geom_Plane)::DownCast(surface)) {
    // A plane is never reversed: Placement's axis X ^ Y is already its Open CASCADE normal,
    // whichever the handedness of its frame.
    return {w.Entity("PLANE('',", {w.Placement(plane->Position())}), false};
  }
  if (const Handle(Geom_CylindricalSurface) cylinder = Handle(Geom_CylindricalSurface)::DownCast(surface)) {
    // A STEP cylinder's normal points away from its axis; a left-handed frame turns Open CASCADE's
    // the other way.
    const int placement = w.Placement(cylinder->Position());
    const int id = w.Begin();
    w.text += "CYLINDRICAL_SURFACE('',";
    w.Ref(placement);
    w.text += ',';
    w.Real(cylinder->Radius());
    w.End();
    // E.g. a cylinder on a left-handed frame gives reversed = true, which Face folds into the
    // face's sense.
    return {id, !cylinder->Position().Direct()};
  }
  throw UnknownKind{};
}

// Writes one solid's boundary: faces, their loops, edges and vertices, each edge and vertex once
// however many faces share it. Tables indexed like Open CASCADE's maps hold their ids. A walk
// serves one solid, while the StepWriter it writes to, and so its shared points, may span several.
class SolidWalk {
 public:
  explicit SolidWalk(StepWriter& w) : w_(w) {}

  // The closed shell's id.
  int Shell(const TopoDS_Shape& solid) {
    int shells = 0;
    for (TopExp_Explorer e(solid, TopAbs_SHELL); e.More(); e.Next()) ++shells;
    // Anything but a solid with exactly one shell throws, e.g. a solid with an inner void has two.
    if (solid.ShapeType() != TopAbs_SOLID || shells != 1) throw UnknownKind{};
    TopExp::MapShapes(solid, TopAbs_VERTEX, vertices_);
    TopExp::MapShapes(solid, TopAbs_EDGE, edges_);
    // The maps number shapes from 1 to Extent, hence the extra slot in each id table.
    vertexIds_.assign(static_cast<size_t>(vertices_.Extent()) + 1, 0);
    edgeIds_.assign(static_cast<size_t>(edges_.Extent()) + 1, 0);
    std::vector<int> faces;
    // Faces are written in explorer order, each writing its loops, edges and vertices as they are
    // first met. All of these come before the CLOSED_SHELL that lists the faces.
    for (TopExp_Explorer e(solid, TopAbs_FACE); e.More(); e.Next()) faces.push_back(Face(TopoDS::Face(e.Current())));
    const int id = w_.Begin();
    w_.text += "CLOSED_SHELL('',(";
    List(faces);
    w_.text += ')';
    w_.End();
    return id;
  }

 private:
  // A list of references, ten to a line: the shell's and the plate's faces' lists run to thousands,
  // and some readers still expect the short lines of the format's first edition.
  void List(const std::vector<int>& ids) {
    for (size_t i = 0; i < ids.size(); ++i) {
      // E.g. with 25 ids the 11th and the 21st each start a new indented line.
      if (i > 0) w_.text += i % 10 == 0 ? ",\n  " : ",";
      w_.Ref(ids[i]);
    }
  }

  int Vertex(const TopoDS_Vertex& vertex) {
    // The indexed map finds a vertex by IsSame, whatever its orientation, so both ends of edges
    // meeting there share one slot.
    int& id = vertexIds_[static_cast<size_t>(vertices_.FindIndex(vertex))];
    if (id == 0) {
      id = w_.Entity("VERTEX_POINT('',", {w_.Point(BRep_Tool::Pnt(vertex))});
    }
    return id;
  }

  int Edge(const TopoDS_Edge& edge) {
    int& id = edgeIds_[static_cast<size_t>(edges_.FindIndex(edge))];
    if (id == 0) {
      // The edge is taken FORWARD so its vertices and curve do not depend on how it was met. Its
      // orientation goes on the ORIENTED_EDGE instead, and the EDGE_CURVE's sense is always .T..
      const TopoDS_Edge forward = TopoDS::Edge(edge.Oriented(TopAbs_FORWARD));
      // A degenerated edge has no 3D curve to write.
      if (BRep_Tool::Degenerated(forward)) throw UnknownKind{};
      TopoDS_Vertex start;
      TopoDS_Vertex end;
      TopExp::Vertices(forward, start, end);
      // An EDGE_CURVE needs both vertices; an edge lacking one throws.
      if (start.IsNull() || end.IsNull()) throw UnknownKind{};
      const int from = Vertex(start);
      const int to = Vertex(end);
      id = w_.Entity("EDGE_CURVE('',", {from, to, WriteCurve(w_, forward)}, ",.T.");
    }
    return id;
  }

  // The wire as it runs round `face` taken forward, its edges in their order along it.
  int Loop(const TopoDS_Wire& wire, const TopoDS_Face& face) {
    std::vector<TopoDS_Edge> edges;
    for (TopoDS_Iterator it(wire); it.More(); it.Next()) edges.push_back(TopoDS::Edge(it.Value()));
    // A single edge, such as a whole circle with one vertex at both ends, needs no ordering.
    // Longer wires are read again in connection order by BRepTools_WireExplorer. A different count
    // from it means the wire could not be followed end to end, and the walk gives up.
    if (edges.size() > 1) {
      const size_t count = edges.size();
      edges.clear();
      for (BRepTools_WireExplorer it(wire, face); it.More(); it.Next()) edges.push_back(it.Current());
      if (edges.size() != count) throw UnknownKind{};
    }
    std::vector<int> oriented;
    oriented.reserve(edges.size());
    for (const TopoDS_Edge& edge : edges) {
      // The sense is the edge's orientation in the wire on the forward face: .T. where it runs
      // from its start vertex to its end one.
      oriented.push_back(w_.Entity("ORIENTED_EDGE('',*,*,", {Edge(edge)}, Forward(edge.Orientation()) ? ",.T." : ",.F."));
    }
    const int id = w_.Begin();
    w_.text += "EDGE_LOOP('',(";
    List(oriented);
    w_.text += ')';
    w_.End();
    return id;
  }

  int Face(const TopoDS_Face& face) {
    // The face's orientation in the shell, kept before the face is taken FORWARD so its wires are
    // read in the surface's own sense.
    const bool sameSense = Forward(face.Orientation());
    const TopoDS_Face forward = TopoDS::Face(face.Oriented(TopAbs_FORWARD));
    std::vector<TopoDS_Wire> wires;
    for (TopoDS_Iterator it(forward); it.More(); it.Next()) wires.push_back(TopoDS::Wire(it.Value()));
    // One wire is the outer one; several leave the choice to BRepTools::OuterWire.
    const TopoDS_Wire outer = wires.size() > 1 ? BRepTools::OuterWire(forward) : wires.empty() ? TopoDS_Wire() : wires[0];
    std::vector<int> bounds;
    bounds.reserve(wires.size());
    for (const TopoDS_Wire& wire : wires) {
      const int loop = Loop(wire, forward);
      bounds.push_back(w_.Entity(wire.IsSame(outer) ? "FACE_OUTER_BOUND(''," : "FACE_BOUND('',", {loop}, ",.T."));
    }
    const WrittenSurface surface = WriteSurface(w_, forward);
    const int id = w_.Begin();
    w_.text += "ADVANCED_FACE('',(";
    List(bounds);
    w_.text += "),";
    w_.Ref(surface.id);
    w_.text += ',';
    // Orientation and surface reversal combine: a REVERSED face on a left-handed cylinder writes
    // .T. (false != true), a FORWARD one on a plane writes .T. too.
    w_.Bool(sameSense != surface.reversed);
    w_.End();
    return id;
  }

  StepWriter& w_;
  TopTools_IndexedMapOfShape vertices_;
  TopTools_IndexedMapOfShape edges_;
  std::vector<int> vertexIds_;  // by the maps' index, 0 until written
  std::vector<int> edgeIds_;
};

std::string TimeStamp() {
  // The current time in UTC to the second, in the year-month-dayThour:minute:second form of
  // FILE_NAME's time stamp.
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%S", &utc);
  return buffer;
}

// The product, its contexts and the units (mm, radians) around the representation of the solids
// bounded by `shells`.
void WriteProduct(StepWriter& w, const std::vector<int>& shells, const ProductName& product) {
  std::vector<int> breps;
  // Each shell becomes its own MANIFOLD_SOLID_BREP, so a compound of sheet and tubes gives several
  // solids under one representation.
  for (const int shell : shells) breps.push_back(w.Entity("MANIFOLD_SOLID_BREP('',", {shell}));
  // The representation's first item: the world frame at the origin, z up, x along.
  const int origin = w.Placement(gp_Ax3(gp::Origin(), gp::DZ(), gp::DX()));
  const int millimetre = w.Begin();
  // The units are complex entities in parentheses, written as whole lines rather than through
  // Entity.
  w.text += "( LENGTH_UNIT() NAMED_UNIT(*) SI_UNIT(.MILLI.,.METRE.) );\n";
  const int radian = w.Begin();
  w.text += "( NAMED_UNIT(*) PLANE_ANGLE_UNIT() SI_UNIT($,.RADIAN.) );\n";
  const int steradian = w.Begin();
  w.text += "( NAMED_UNIT(*) SI_UNIT($,.STERADIAN.) SOLID_ANGLE_UNIT() );\n";
  // The model's length tolerance, in the millimetre unit above.
  const int uncertainty = w.Entity("UNCERTAINTY_MEASURE_WITH_UNIT(LENGTH_MEASURE(1.E-07),", {millimetre},
                                   ",'distance_accuracy_value','confusion accuracy'");
  const int context = w.Begin();
  w.text += "( GEOMETRIC_REPRESENTATION_CONTEXT(3) GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT((";
  w.Ref(uncertainty);
  w.text += ")) GLOBAL_UNIT_ASSIGNED_CONTEXT((";
  w.Ref(millimetre);
  w.text += ',';
  w.Ref(radian);
  w.text += ',';
  w.Ref(steradian);
  w.text += ")) REPRESENTATION_CONTEXT('Context #1','3D Context with UNIT and UNCERTAINTY') );\n";
  const int representation = w.Begin();
  w.text += "ADVANCED_BREP_SHAPE_REPRESENTATION('',(";
  w.Ref(origin);
  for (const int brep : breps) {
    w.text += ',';
    w.Ref(brep);
  }
  w.text += "),";
  w.Ref(context);
  w.End();

  // From here the AP214 product structure ties the representation to a part: application and
  // product contexts, the product, its formation, definition and shape, ending in the
  // SHAPE_DEFINITION_REPRESENTATION.
  const int application = w.Entity("APPLICATION_CONTEXT('core data for automotive mechanical design processes'", {});
  w.Entity("APPLICATION_PROTOCOL_DEFINITION('international standard','automotive_design',2000,", {application});
  const int productContext = w.Entity("PRODUCT_CONTEXT('',", {application}, ",'mechanical'");
  const int productEntity = w.Begin();
  w.text += "PRODUCT(";
  // Id and name go through StepString, so a quote, a backslash or a non-ASCII character in them is
  // escaped.
  w.text += StepString(product.id);
  w.text += ',';
  w.text += StepString(product.name);
  w.text += ",'',(";
  w.Ref(productContext);
  w.text += ')';
  w.End();
  w.Entity("PRODUCT_RELATED_PRODUCT_CATEGORY('part',$,(", {productEntity}, ")");
  const int formation = w.Entity("PRODUCT_DEFINITION_FORMATION('','',", {productEntity});
  const int definitionContext = w.Entity("PRODUCT_DEFINITION_CONTEXT('part definition',", {application}, ",'design'");
  const int definition = w.Entity("PRODUCT_DEFINITION('design','',", {formation, definitionContext});
  const int shape = w.Entity("PRODUCT_DEFINITION_SHAPE('','',", {definition});
  w.Entity("SHAPE_DEFINITION_REPRESENTATION(", {shape, representation});
}

}  // namespace

std::string StepString(const std::string& utf8) {
  std::string out;
  std::string wide;  // the hex digits of a run of non-ASCII characters
  const auto flush = [&] {
    if (wide.empty()) return;
    out += "\\X2\\";
    out += wide;
    out += "\\X0\\";
    wide.clear();
  };
  const auto appendUnit = [&](unsigned unit) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%04X", unit);
    wide += hex;
  };
  out += '\'';
  for (size_t i = 0; i < utf8.size();) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte < 0x80) {
      flush();
      // Doubling keeps the character literal: it's becomes 'it''s', and one backslash becomes two.
      if (byte == '\'' || byte == '\\') out += static_cast<char>(byte);
      out += static_cast<char>(byte);
      ++i;
      continue;
    }
    // Malformed UTF-8 bytes are left out.
    const size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    // The lead byte gives the length: from 0xC0 two bytes, from 0xE0 three, from 0xF0 four. A
    // stray continuation byte counts as length 1 and is skipped, as is a sequence cut off by the
    // string's end.
    if (length == 1 || i + length > utf8.size()) {
      ++i;
      continue;
    }
    // 0x7F >> length keeps the lead byte's payload bits: 5 for two bytes, 4 for three, 3 for four.
    // E.g. C3 98 gives 0x03, then (0x03 << 6) | 0x18 = 0xD8.
    unsigned code = byte & (0x7Fu >> length);
    for (size_t j = 1; j < length; ++j) code = (code << 6) | (static_cast<unsigned char>(utf8[i + j]) & 0x3Fu);
    // Code points past 0xFFFF become a surrogate pair: U+1F600 leaves 0xF600, so high D83D and low
    // DE00.
    if (code >= 0x10000) {
      code -= 0x10000;
      appendUnit(0xD800 + (code >> 10));
      appendUnit(0xDC00 + (code & 0x3FF));
    } else {
      appendUnit(code);
    }
    i += length;
  }
  flush();
  out += '\'';
  return out;
}

// Writes the header, then walks the shape: a compound's children each as a solid, anything else as
// one solid. An UnknownKind from anywhere in the walk, or a compound with no children, returns
// nullopt, and the text written so far is dropped with the writer.
std::optional<std::string> StepTextOf(const TopoDS_Shape& solid, const ProductName& product) {
  StepWriter w;
  w.text.reserve(4096);
  w.text += "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('Ruvo tube sheet'),'2;1');\nFILE_NAME(";
  w.text += StepString(product.name);
  w.text += ",'";
  w.text += TimeStamp();
  w.text += "',(''),(''),'Ruvo','Ruvo','');\n"
            "FILE_SCHEMA(('AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }'));\nENDSEC;\nDATA;\n";
  try {
    std::vector<int> shells;
    if (solid.ShapeType() == TopAbs_COMPOUND) {
      // Each child gets a fresh SolidWalk but the same writer, so ids keep counting up and equal
      // points are shared across solids. One child that is not a single-shell solid fails the
      // whole text.
      for (TopoDS_Iterator it(solid); it.More(); it.Next()) shells.push_back(SolidWalk(w).Shell(it.Value()));
    } else {
      shells.push_back(SolidWalk(w).Shell(solid));
    }
    if (shells.empty()) return std::nullopt;
    WriteProduct(w, shells, product);
  } catch (const UnknownKind&) {
    return std::nullopt;
  }
  // The trailer is added only after the walk and the product are both written in full.
  w.text += "ENDSEC;\nEND-ISO-10303-21;\n";
  return std::move(w.text);
}

}  // namespace ruvo::solid

// The order in which the shop drills a layout's holes, and where its coordinates are measured from.
// The order is the numbering: a hole's number on every drawing, in the layout view and in the
// drilling list is its place in this order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/records.h"
#include "engine/layout_result.h"

namespace ruvo {

// Rows: every row from the top, left to right. Serpentine: the same rows, every second one (the
// 2nd, 4th, ... from the top) right to left, so the drill never travels back across the sheet.
enum class DrillingPath { Rows, Serpentine };

// Centre: x right and y up from the shell centre. LowerLeft: x right and y up from the lower-left
// corner of the square around the shell (x + Ds/2, y + Ds/2), every coordinate positive. UpperLeft:
// x right and y down from its upper-left corner (x + Ds/2, Ds/2 - y), as a drawing's sheet is read.
enum class DrillingOrigin { Centre, LowerLeft, UpperLeft };

struct DrillingListOptions {
  DrillingPath path = DrillingPath::Rows;
  DrillingOrigin origin = DrillingOrigin::Centre;
  bool operator==(const DrillingListOptions&) const = default;
};

// The names the command line, --json and the README use: "rows", "serpentine"; "centre",
// "lower-left", "upper-left". Read back by the *Named functions (nothing for an unknown name).
const char* NameOf(DrillingPath path);
const char* NameOf(DrillingOrigin origin);
std::optional<DrillingPath> DrillingPathNamed(const std::string& name);
std::optional<DrillingOrigin> DrillingOriginNamed(const std::string& name);

// The tubes (1 ... tubeCount) in drilling order along `path`. A row is the tubes of one y; the walk
// gives every tube of a row, and its mirror image, the very same y.
std::vector<int> DrillingOrder(const LayoutResult& result, DrillingPath path = DrillingPath::Rows);

// The centre (mm) of a tube at (x, y) about the shell centre, measured from `origin` of a shell of
// diameter `Ds` mm.
struct DrillingPoint {
  double x = 0;
  double y = 0;
};
DrillingPoint DrillingCoordinates(double x, double y, double Ds, DrillingOrigin origin);

// The drill's travel (mm) from hole to hole along `order`, straight lines between centres.
double DrillPathLength(const LayoutResult& result, const std::vector<int>& order);

}  // namespace ruvo

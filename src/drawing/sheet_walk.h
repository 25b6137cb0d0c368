// The one walk over a Sheet: every drawing of a sheet (the DXF file, the PDF, SVG and PNG pictures,
// the printed page, the zoomable layout view) is a SheetCanvas that DrawSheet calls, so a new kind of
// element is drawn by adding it to the sheet and to the walk, not to each writer.
#pragma once

#include <span>

#include "drawing/sheet.h"

namespace ruvo {

// What a drawing receives of a sheet: each element once, in mm (origin at the shell centre, y up),
// with the layer it lies on. The layer decides how an element looks, by the canvas's own reading of
// it (a DXF file names it, a picture takes its pen weight and line type, the view its screen look).
class SheetCanvas {
 public:
  virtual ~SheetCanvas() = default;

  // The shell and the limit circle.
  virtual void Circle(const SheetLayer& layer, const CircleRecord& circle) = 0;
  // One hole of `group` (its kind, pass and diameter), on the group's layer.
  virtual void Hole(const SheetLayer& layer, const HoleGroup& group, const CircleRecord& hole) = 0;
  // One of the sheet's runs of holes, `layers` holding the layer of each of its hole groups: by
  // default a Hole call for each, in the run's order. A canvas may draw a run its own faster way.
  virtual void Holes(const Sheet& sheet, const HoleRun& run, std::span<const SheetLayer* const> layers);
  virtual void Line(const SheetLayer& layer, const LineRecord& line) = 0;
  // An open polyline, or a closed one whose last point joins its first.
  virtual void Polyline(const SheetLayer& layer, std::span<const WorldPoint> points, bool closed) = 0;
  virtual void Text(const SheetLayer& layer, const SheetText& text) = 0;
  // An arc or a circle: by default as a polyline of short chords (at most 3 degrees each).
  virtual void Arc(const SheetLayer& layer, const SheetArc& arc);
};

// Calls `canvas` once for every element of `sheet`, in the order a DXF file lists them: the shell,
// the limit circle, the holes run by run, the horizontal and vertical centre lines, the upper and
// lower baffle lines, the plates, the flow arrow, the further shapes, the arcs, then the texts in
// ForEachText's order (a sheet without a shell, a baffle's, has no shell, limit circle, baffle lines
// nor flow arrow). Each element comes with its entry in the sheet's layers; one whose layer the sheet does not
// list comes with a layer of that name and the defaults.
void DrawSheet(const Sheet& sheet, SheetCanvas& canvas);

}  // namespace ruvo

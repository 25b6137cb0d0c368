// The parts of a release sheet drawn about the layout itself: dimensions, pass labels, hole numbers.
#pragma once

#include <string>

#include "engine/layout_result.h"
#include "built/drilling_order.h"
#include "export/release_sheet.h"

namespace ruvo {

// The width (mm) of `text` whose capitals are `height` mm high: a Chinese character as wide as the
// em (kEmPerCapHeight), any other character 0.55 of it (the fonts used set them at half the em).
double TextWidth(const std::string& text, double height);

// The limit circle's diameter as drawn (twice the radius of the circle on the sheet), to 0.01 mm:
// what its dimension and the data table both write. With the exact limit circle it is the exact
// value, 1767.5 rather than 1768.
double LimitDiameter(const LayoutResult& result);

// A length (mm) as a dimension writes it: to 0.01 mm, no trailing zeros.
std::string DimensionNumber(double mm);
// The same in `unit`: in inches to kInchDecimals, no trailing zeros.
std::string DimensionNumber(double mm, LengthUnit unit);
// A length of a text of the sheet (a table value, a call-out) in `unit`: in mm its shortest text.
std::string SheetLength(double mm, LengthUnit unit);

// The diameters of the shell (above it) and the limit circle (below it), the pitch (below that) and
// the centre distance across every partition lane (to the right for horizontal lanes, above for
// vertical ones).
void AddDimensions(ReleaseSheet& sheet, const LayoutResult& result);

// "P1" ... on a white halo in each compartment, where no hole lies under it, nearest the middle of
// the compartment's holes.
// `compartments` is the compartment of every hole (TubeCompartments). False when a label found no
// such place even at kSmallestTextHeight (it stands at its compartment's middle).
bool AddPassLabels(ReleaseSheet& sheet, const LayoutResult& result, const std::vector<int>& compartments);

// The hole numbers, kHoleNumberHeight high, in every hole when the largest number fits in one.
void AddHoleNumbers(ReleaseSheet& sheet, const LayoutResult& result, DrillingPath numbering);

}  // namespace ruvo

// The tube sheet's solid as ISO 10303-21 text (AP214, mm), written by walking the solid's faces,
// edges and vertices ourselves: Open CASCADE's translator spends most of a minute on a sheet with
// 92 000 holes, this walk a few seconds. Only the builds with Open CASCADE include this.
#pragma once

#include <TopoDS_Shape.hxx>
#include <optional>
#include <string>

#include "solid/sheet_holes.h"

namespace ruvo::solid {

// A text as a STEP string, quotes included: ASCII as it stands but an apostrophe or a backslash
// doubled, every other character as UTF-16 in the \X2\...\X0\ escape (the file itself is ASCII).
std::string StepString(const std::string& utf8);

// The whole file for `solid` (one solid whose faces are planes and cylinders bounded by circles and
// lines, in mm, or a compound of such solids), its product named `product`. Empty where the solid holds a surface, a curve or an
// edge this writer does not know: the caller then asks Open CASCADE's translator.
std::optional<std::string> StepTextOf(const TopoDS_Shape& solid, const ProductName& product);

}  // namespace ruvo::solid

// Layouts for tests, benchmarks and fuzz targets: one request laid out in the window diagram's frame,
// drawn on a recording surface when asked.
#pragma once

#include <string>

#include "built/built_layout.h"
#include "built/tube_sheet_rules.h"
#include "drawing/diagram.h"
#include "drawing/recording_surface.h"
#include "engine/layout.h"
#include "engine/request_inputs.h"

namespace ruvo::test {

struct Laid {
  LayoutResult result;
  RecordingSurface surface{kDiagramWidth, kDiagramHeight};
};

// Lays out `request` in `frame`; with `draw`, draws it on `surface` as the window and --trace do.
inline Laid LayOut(const LayoutRequest& request, bool draw = true, const Frame& frame = kDiagramFrame) {
  Laid laid{LayoutTubes(request, frame), RecordingSurface(frame.right, frame.bottom)};
  if (draw) DrawDiagram(laid.result, DiagramView(frame, request.Ds), laid.surface);
  return laid;
}

// A request read from the window's inputs as the layout command reads them, the ones not named at
// their start values: Request({.pass = "8-2"}), Request({.Pt = "43.5", .pass = "4-3", .pattern = 1}).
// A U-tube request takes the standard's bend radius as the window's does.
inline LayoutRequest Request(const RequestTexts& texts = {}) { return ReadRequest(texts, '.', StandardBendRadius()); }

// The result of laying out `texts` as the layout command reads them (default: Ds 800, d0 25, Pt 32),
// without drawing.
inline LayoutResult LayOut(const RequestTexts& texts = RequestTexts{}) {
  return LayoutTubes(Request(texts));
}

// The largest layout the window allows with common tubes: Ds 4200, d0 10, Pt 13 (91 933 tubes),
// laid out once per process.
inline RequestTexts LargeShellTexts() { return {.Ds = "4200", .d0 = "10", .Pt = "13"}; }
inline const LayoutResult& LargeShellLayout() {
  static const LayoutResult result = LayoutTubes(ReadRequest(LargeShellTexts(), '.'));
  return result;
}
// Its tube sheet as built, without edits.
inline const BuiltLayout& LargeShellSheet() {
  static const BuiltLayout built = UneditedTubeSheet(LargeShellLayout());
  return built;
}

}  // namespace ruvo::test

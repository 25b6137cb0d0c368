// Layouts for tests: one layout on a recording surface of the window's diagram size.
#pragma once

#include <string>

#include "drawing/recording_surface.h"
#include "engine/layout_engine.h"
#include "engine/request_inputs.h"

namespace ruvo::testing {

struct Laid {
  LayoutResult result;
  LayoutRequest request;  // as written back by the engine
  RecordingSurface surface{740, 688};
};

inline Laid LayOut(LayoutRequest request, bool draw = true) {
  Laid laid;
  request.surface = &laid.surface;
  LayoutEngine engine;
  engine.DrawEnabled = draw;
  engine.LayoutTubes(request);
  laid.result = engine.result();
  laid.request = request;
  laid.request.surface = nullptr;
  return laid;
}

// A request from the window's inputs, e.g. Request("8-2") or Request("4-3", 1, false, "43.5").
inline LayoutRequest Request(const std::string& pass, int pattern = 0, bool rotated = false,
                             const std::string& Pt = "32", bool centred = true) {
  RequestTexts texts;
  texts.pass = pass;
  texts.pattern = pattern;
  texts.rotated = rotated;
  texts.Pt = Pt;
  texts.centred = centred;
  return ReadRequest(texts, '.');
}

// The result of laying out `texts` as the layout command reads them (default: Ds 800, d0 25, Pt 32),
// with drawing off.
inline LayoutResult LayOut(const RequestTexts& texts = RequestTexts{}) {
  return LayOut(ReadRequest(texts, '.'), false).result;
}

}  // namespace ruvo::testing

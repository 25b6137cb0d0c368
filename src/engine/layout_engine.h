// The layout engine: lays out the tubes of a request, draws the diagram, keeps the last result.
#pragma once

#include "engine/layout_request.h"
#include "engine/layout_result.h"

namespace ruvo {

// Refusals of the engine itself.
inline constexpr const char* kNonPositiveSizeMessage = "壳径、管外径和管心距必须大于 0";
inline constexpr const char* kTooManyTubesMessage = "布管数超过上限 1000000";
inline constexpr int kMaxTubeRecords = 1000000;

class LayoutEngine {
 public:
  // While false, no pen, ellipse, line or text reaches the surface; the view set-up (with its
  // refresh), the tables and counts are computed all the same.
  bool DrawEnabled = false;

  // Lays out `request` on request.surface: set-up, tube field with its partition lanes, decorations,
  // legend. Writes the GB 151 `ss` / `bs` it used back into the request. Throws UserError
  // (non-positive or non-finite Ds, d0, Pt; more than 1 000 000 tube records; a pixel beyond int)
  // and then keeps the previous result unchanged.
  void LayoutTubes(LayoutRequest& request);

  // The last layout's result; empty tables before the first layout.
  const LayoutResult& result() const { return result_; }

 private:
  LayoutResult result_;
};

}  // namespace ruvo

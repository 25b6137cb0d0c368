// A text of a layout's drawing, placed beside a feature at every scale.
#pragma once

#include <string>

namespace ruvo {

// Placed by a world point (mm) plus a pixel offset, so every scale puts it beside the same feature.
// Its top-left corner lies at (px + dx, py - dy).
struct PlacedText {
  std::string text;
  double x = 0;  // anchor, mm
  double y = 0;
  int dx = 0;    // pixels
  int dy = 0;    // pixels; positive lifts the text
  bool operator==(const PlacedText&) const = default;
};

}  // namespace ruvo

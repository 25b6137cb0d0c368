// The canvas through which the engine draws: the only drawing operations the diagram needs.
#pragma once

#include <string>

#include "geometry/frame.h"

namespace ruvo {

enum class PenStyle { Solid, DashDot };

// All coordinates are integer pixels of the surface, y pointing down. The pen is black, ellipses are
// filled with the surface's background brush, texts are set on an opaque ground; a text's point is
// its top-left corner. Texts are UTF-8.
class DrawingSurface {
 public:
  virtual ~DrawingSurface() = default;

  virtual ClientRect GetClientRect() const = 0;
  // Repaints the surface at once, erasing the previous diagram.
  virtual void Refresh() = 0;
  virtual void SetPenWidth(int width) = 0;
  virtual void SetPenStyle(PenStyle style) = 0;
  // (x1, y1) and (x2, y2) are opposite corners of the bounding box, in either order.
  virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;
  virtual void TextOut(int x, int y, const std::string& text) = 0;
};

}  // namespace ruvo

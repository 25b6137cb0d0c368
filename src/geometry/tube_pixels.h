// The pixel box of a tube as the diagram draws it: the box of the tube the walk placed, and each mirror
// image as that box shifted whole to the reflected centre pixel (so images are exact mirror copies).
#pragma once

#include "geometry/view_transform.h"

namespace ruvo {

struct TubeBox {
  Pixel centre;
  Pixel corner1;  // (x - r, y - r)
  Pixel corner2;  // (x + r, y + r)
};

// The box of a tube at (x, y) with radius r, in mm.
inline TubeBox PlacedTubeBox(const ViewTransform& view, double x, double y, double r) {
  return {view.WorldToPixel(x, y), view.WorldToPixel(x - r, y - r), view.WorldToPixel(x + r, y + r)};
}

struct PixelBox {
  int x1, y1, x2, y2;
};

// The box of the image of `box` mirrored in the vertical axis (mirrorX), the horizontal axis
// (mirrorY) or both, `origin` being the pixel of the world origin. Throws PixelRangeError.
inline PixelBox MirroredBox(const TubeBox& box, Pixel origin, bool mirrorX, bool mirrorY) {
  const long long shiftX = mirrorX ? -2LL * (static_cast<long long>(box.centre.x) - origin.x) : 0;
  const long long shiftY = mirrorY ? -2LL * (static_cast<long long>(box.centre.y) - origin.y) : 0;
  return {CheckedPixel(box.corner1.x + shiftX), CheckedPixel(box.corner1.y + shiftY),
          CheckedPixel(box.corner2.x + shiftX), CheckedPixel(box.corner2.y + shiftY)};
}

}  // namespace ruvo

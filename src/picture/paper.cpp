// Choosing paper and scale.
#include "picture/paper.h"

#include <algorithm>

namespace ruvo::picture {
namespace {

struct Sheet {
  const char* name;
  double shortSide;
  double longSide;
};
constexpr Sheet kSheets[] = {{"A4", 210, 297}, {"A3", 297, 420}};

bool Holds(double paperWidth, double paperHeight, double width, double height, double scale) {
  return width / scale <= paperWidth - 2 * kPaperMargin && height / scale <= paperHeight - 2 * kPaperMargin;
}

}  // namespace

double StandardScaleAtLeast(double n) {
  if (!(n > 1)) return 1;  // a layout is never enlarged: 1 : 1 is the largest scale
  double decade = 1;
  while (decade * 10 < n) decade *= 10;
  for (double step : {2.0, 5.0}) {
    if (decade * step >= n) return decade * step;
  }
  return decade * 10;
}

std::optional<Paper> ChoosePaper(double width, double height, std::optional<double> scale) {
  if (!scale) {
    // The smallest N at which either orientation of A3 holds the drawing.
    const double shortSide = kSheets[1].shortSide - 2 * kPaperMargin;
    const double longSide = kSheets[1].longSide - 2 * kPaperMargin;
    const double portrait = std::max(width / shortSide, height / longSide);
    const double landscape = std::max(width / longSide, height / shortSide);
    scale = StandardScaleAtLeast(std::min(portrait, landscape));
  }
  for (const Sheet& sheet : kSheets) {
    // The page turned as the drawing is: a wide drawing tries landscape first.
    for (const bool landscape : {width > height, width <= height}) {
      const double w = landscape ? sheet.longSide : sheet.shortSide;
      const double h = landscape ? sheet.shortSide : sheet.longSide;
      if (Holds(w, h, width, height, *scale)) return Paper{sheet.name, landscape, w, h, *scale};
    }
  }
  return std::nullopt;
}

}  // namespace ruvo::picture

// The paper and scale of a printed layout: A4 or A3, either way round, at a standard scale 1 : N.
#pragma once

#include <optional>
#include <string>

namespace ruvo::picture {

inline constexpr double kPaperMargin = 10;  // mm kept free on every side of the drawing

struct Paper {
  std::string name;   // "A4", "A3"
  bool landscape = false;
  double width = 0;   // mm, as the page lies
  double height = 0;
  double scale = 0;   // the drawing at 1 : scale
};

// The next standard reduction at or above `n`: 1, 2, 5, 10, 20, 50, ... (GB/T 14690's preferred
// series, ISO 5455's too).
double StandardScaleAtLeast(double n);

// The paper for a drawing of `width` x `height` mm at true size. With a `scale` (N of 1 : N, > 0):
// the smallest sheet that holds the drawing at that scale, A4 before A3, turned
// as the drawing is (landscape first for a wide one).
// Without: the largest standard scale at which A3 holds it, on the smallest sheet that holds it at
// that scale. Nothing when the given scale does not fit on A3.
std::optional<Paper> ChoosePaper(double width, double height, std::optional<double> scale);

}  // namespace ruvo::picture

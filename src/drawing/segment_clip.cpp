// Liang and Barsky's clipping: the segment as p(t) = p1 + t (p2 - p1), t in [0, 1], narrowed by each
// of the four edges in turn.
#include "drawing/segment_clip.h"

#include <utility>

namespace ruvo {

std::optional<LineRecord> ClipToBox(const LineRecord& line, double xMin, double yMin, double xMax, double yMax) {
  const double dx = line.x2 - line.x1;
  const double dy = line.y2 - line.y1;
  double t0 = 0;
  double t1 = 1;
  int edge0 = -1;  // the edge that cut each end, if any
  int edge1 = -1;
  // Edges at xMin, xMax, yMin, yMax. p: the direction against the edge's inner normal; q: the
  // distance from the start to the edge.
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {line.x1 - xMin, xMax - line.x1, line.y1 - yMin, yMax - line.y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return std::nullopt;  // parallel to the edge and outside it
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      if (t > t1) return std::nullopt;
      if (t > t0) {
        t0 = t;
        edge0 = i;
      }
    } else {
      if (t < t0) return std::nullopt;
      if (t < t1) {
        t1 = t;
        edge1 = i;
      }
    }
  }
  const double edges[] = {xMin, xMax, yMin, yMax};
  // A cut end lies exactly on its edge, whatever the rounding of t.
  auto end = [&](double t, int edge, double x, double y) {
    if (edge < 0) return std::pair{x, y};
    x = line.x1 + t * dx;
    y = line.y1 + t * dy;
    (edge < 2 ? x : y) = edges[edge];
    return std::pair{x, y};
  };
  const auto [x1, y1] = end(t0, edge0, line.x1, line.y1);
  const auto [x2, y2] = end(t1, edge1, line.x2, line.y2);
  return LineRecord{x1, y1, x2, y2};
}

}  // namespace ruvo

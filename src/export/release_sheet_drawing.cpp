// Dimensions, pass labels and hole numbers of a release sheet.
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <unordered_map>

#include "engine/compartments.h"
#include "export/release_sheet_parts.h"
#include "export/shortest_number.h"

namespace ruvo {
namespace {

constexpr double kArrowLength = 3;    // mm on paper
constexpr double kArrowHalfWidth = 0.5;
constexpr double kExtensionGap = 1;    // between the object and its extension line
constexpr double kExtensionBeyond = 2;  // past the dimension line
constexpr double kLabelRoom = kLabelHalo + kThinLine / 2;  // kept free of hole outlines, mm

std::string Number(double value) {
  std::string out;
  AppendShortest(out, value);
  return out;
}

// Rounds a measured distance to 0.01 mm for its dimension text.
double Measured(double mm) { return std::nearbyint(mm * 100) / 100; }

void Arrow(ReleaseSheet& sheet, double tipX, double tipY, double dx, double dy) {
  // (dx, dy): the unit direction the arrow points to.
  const double backX = tipX - dx * kArrowLength;
  const double backY = tipY - dy * kArrowLength;
  sheet.arrows.push_back({tipX, tipY, backX - dy * kArrowHalfWidth, backY + dx * kArrowHalfWidth,
                          backX + dy * kArrowHalfWidth, backY - dx * kArrowHalfWidth});
}

// A horizontal dimension between x1 < x2 (paper) at height y, its extension lines from y1 and y2.
void HorizontalDimension(ReleaseSheet& sheet, double x1, double y1, double x2, double y2, double y,
                         const std::string& text) {
  for (const auto& [x, from] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
    const double sign = y > from ? 1 : -1;
    sheet.lines.push_back({x, from + sign * kExtensionGap, x, y + sign * kExtensionBeyond, kThinLine});
  }
  const double width = TextWidth(text, kTextHeight);
  if (x2 - x1 >= 2 * kArrowLength + 1) {
    sheet.lines.push_back({x1, y, x2, y, kThinLine});
    Arrow(sheet, x1, y, -1, 0);
    Arrow(sheet, x2, y, 1, 0);
  } else {
    // Too narrow for the arrows inside: they point in from outside.
    sheet.lines.push_back({x1 - 2 * kArrowLength, y, x2 + 2 * kArrowLength, y, kThinLine});
    Arrow(sheet, x1, y, 1, 0);
    Arrow(sheet, x2, y, -1, 0);
  }
  if (width + 2 <= x2 - x1) {
    sheet.texts.push_back({text, (x1 + x2) / 2, y + 1, kTextHeight, TextAlign::Centre, false});
  } else {
    sheet.texts.push_back({text, x2 + 2 * kArrowLength + 1, y + 1, kTextHeight, TextAlign::Left, false});
  }
}

// A vertical dimension between y1 < y2 (paper) at x, its extension lines from x1 and x2.
void VerticalDimension(ReleaseSheet& sheet, double y1, double x1, double y2, double x2, double x,
                       const std::string& text) {
  for (const auto& [y, from] : {std::pair{y1, x1}, std::pair{y2, x2}}) {
    sheet.lines.push_back({from + kExtensionGap, y, x + kExtensionBeyond, y, kThinLine});
  }
  if (y2 - y1 >= 2 * kArrowLength + 1) {
    sheet.lines.push_back({x, y1, x, y2, kThinLine});
    Arrow(sheet, x, y1, 0, -1);
    Arrow(sheet, x, y2, 0, 1);
  } else {
    sheet.lines.push_back({x, y1 - 2 * kArrowLength, x, y2 + 2 * kArrowLength, kThinLine});
    Arrow(sheet, x, y1, 0, 1);
    Arrow(sheet, x, y2, 0, -1);
  }
  sheet.texts.push_back({text, x + 1.5, (y1 + y2) / 2 - kTextHeight / 2, kTextHeight, TextAlign::Left, false});
}

// The shell's half chord at height y (mm), or 0 outside it.
double HalfChord(double R, double y) { return std::sqrt(std::max(0.0, R * R - y * y)); }

}  // namespace

double TextWidth(const std::string& text, double height) {
  double width = 0;
  for (const unsigned char c : text) {
    if (c >= 0xE0) width += height;                     // the lead byte of a Chinese character
    else if (c < 0x80 || c >= 0xC0) width += 0.6 * height;  // ASCII, or the lead of Ø
  }
  return width;
}

void AddDimensions(ReleaseSheet& sheet, const LayoutResult& result) {
  const double N = sheet.scale;
  const double R = result.LayoutShellDiameter / 2;
  const double cx = sheet.centreX;
  const double cy = sheet.centreY;
  const double Rp = R / N;  // the shell's radius on paper

  // Shell above, limit circle below, both from the points where the circle is vertical.
  HorizontalDimension(sheet, cx - Rp, cy, cx + Rp, cy, cy + Rp + 18, "Ø" + Number(result.LayoutShellDiameter));
  const double limitDiameter = std::nearbyint(result.LayoutShellDiameter - 2 * result.ss);
  const double Rl = result.CircleTable.at(1).r / N;
  HorizontalDimension(sheet, cx - Rl, cy, cx + Rl, cy, cy - Rp - 8, "Ø" + Number(limitDiameter));

  // The pitch: two neighbours of the lowest row, left of the middle, and their distance along it.
  if (result.tubeCount >= 2) {
    double lowest = std::numeric_limits<double>::infinity();
    for (int k = 1; k <= result.tubeCount; ++k) lowest = std::min(lowest, result.Tube(k).y);
    std::vector<double> xs;
    for (int k = 1; k <= result.tubeCount; ++k) {
      if (result.Tube(k).y == lowest) xs.push_back(result.Tube(k).x);
    }
    std::sort(xs.begin(), xs.end());
    if (xs.size() >= 2) {
      const size_t i = (xs.size() - 2) / 2;
      const double a = xs[i];
      const double b = xs[i + 1];
      const double y = cy + lowest / N;
      HorizontalDimension(sheet, cx + a / N, y, cx + b / N, y, cy - Rp - 17, Number(Measured(b - a)));
    }
  }

  // Each partition lane: the centre distance of the holes on either side of its plate.
  std::map<double, bool> horizontal;  // plate y (mm)
  std::map<double, std::pair<double, double>> vertical;  // plate x (mm): its y range
  for (const LineRecord& plate : PartitionPlateLines(result)) {
    if (plate.y1 == plate.y2) horizontal[plate.y1] = true;
    if (plate.x1 == plate.x2) {
      auto [it, added] = vertical.try_emplace(plate.x1, std::min(plate.y1, plate.y2), std::max(plate.y1, plate.y2));
      if (!added) {
        it->second.first = std::min({it->second.first, plate.y1, plate.y2});
        it->second.second = std::max({it->second.second, plate.y1, plate.y2});
      }
    }
  }
  const double inf = std::numeric_limits<double>::infinity();
  // A plate with holes closer than a lane's width on either side has no lane to dimension.
  const double lane = result.request.d0 + 2 * result.bs - 1e-9;
  for (const auto& [yp, unused] : horizontal) {
    double below = -inf;
    double above = inf;
    for (int k = 1; k <= result.tubeCount; ++k) {
      const double y = result.Tube(k).y;
      if (y < yp) below = std::max(below, y);
      if (y > yp) above = std::min(above, y);
    }
    if (!std::isfinite(below) || !std::isfinite(above) || above - below < lane) continue;
    VerticalDimension(sheet, cy + below / N, cx + HalfChord(R, below) / N, cy + above / N,
                      cx + HalfChord(R, above) / N, cx + Rp + 8, Number(Measured(above - below)));
  }
  // Above the shell, left to right; a dimension whose text would run into the one before it on its
  // level goes a level higher (two levels below the shell's diameter).
  double levelEnd[2] = {-inf, -inf};
  for (const auto& [xp, span] : vertical) {
    double left = -inf;
    double right = inf;
    for (int k = 1; k <= result.tubeCount; ++k) {
      const CircleRecord& t = result.Tube(k);
      if (t.y < span.first || t.y > span.second) continue;
      if (t.x < xp) left = std::max(left, t.x);
      if (t.x > xp) right = std::min(right, t.x);
    }
    if (!std::isfinite(left) || !std::isfinite(right) || right - left < lane) continue;
    const std::string text = Number(Measured(right - left));
    const double x1 = cx + left / N;
    const double x2 = cx + right / N;
    const double start = x1 - 2 * kArrowLength - 1;
    const double end = x2 + 2 * kArrowLength + 2 + TextWidth(text, kTextHeight);
    const int level = start > levelEnd[0] ? 0 : 1;
    levelEnd[level] = end;
    HorizontalDimension(sheet, x1, cy + HalfChord(R, left) / N, x2, cy + HalfChord(R, right) / N,
                        cy + Rp + 6 + 5.5 * level, text);
  }
}

void AddPassLabels(ReleaseSheet& sheet, const LayoutResult& result, const std::vector<int>& compartments) {
  if (CompartmentCount(result) < 2 || result.tubeCount == 0) return;
  const double N = sheet.scale;
  const double r = result.request.d0 / 2;
  const double cell = std::max(result.request.Pt, result.request.d0);
  // The tubes by grid cell (mm), to find those near a point.
  auto key = [cell](double x, double y) {
    return (static_cast<long long>(std::floor(x / cell)) << 32) ^ static_cast<long long>(std::floor(y / cell) + (1LL << 31));
  };
  std::unordered_map<long long, std::vector<int>> grid;
  for (int k = 1; k <= result.tubeCount; ++k) grid[key(result.Tube(k).x, result.Tube(k).y)].push_back(k);
  auto near = [&](double x, double y, int reach, auto&& visit) {
    for (int i = -reach; i <= reach; ++i) {
      for (int j = -reach; j <= reach; ++j) {
        const auto found = grid.find(key(x + i * cell, y + j * cell));
        if (found == grid.end()) continue;
        for (int k : found->second) visit(k);
      }
    }
  };
  const double R = result.LayoutShellDiameter / 2;
  std::vector<std::array<double, 4>> taken;  // the labels placed: left, bottom, right, top (mm)

  for (const CompartmentLabel& label : CompartmentLabels(result, compartments)) {
    // Appended to its "P": GCC 12 at -O3 warns falsely (-Wrestrict) when "P" is put in front.
    std::string text = "P";
    text += std::to_string(label.compartment);
    // The box of the label and its halo, in mm of the layout.
    // The text's box and its halo: the white ground may hide lines, never a hole.
    const double halfWidth = (TextWidth(text, kTextHeight) / 2 + kLabelRoom) * N;
    const double halfHeight = (kTextHeight / 2 + kLabelRoom) * N;
    const int reach = static_cast<int>(std::ceil((std::max(halfWidth, halfHeight) + r) / cell)) + 1;
    auto clear = [&](double x, double y) {
      if (std::hypot(std::fabs(x) + halfWidth, std::fabs(y) + halfHeight) > R) return false;
      for (const auto& t : taken) {
        if (x - halfWidth < t[2] && x + halfWidth > t[0] && y - halfHeight < t[3] && y + halfHeight > t[1]) return false;
      }
      // No hole under the box: the cells it may touch, left at the first hole found.
      const auto first = [&](double v) { return static_cast<long long>(std::floor(v / cell)); };
      for (long long i = first(x - halfWidth - r); i <= first(x + halfWidth + r); ++i) {
        for (long long j = first(y - halfHeight - r); j <= first(y + halfHeight + r); ++j) {
          const auto found = grid.find(key((static_cast<double>(i) + 0.5) * cell, (static_cast<double>(j) + 0.5) * cell));
          if (found == grid.end()) continue;
          for (int k : found->second) {
            const CircleRecord& t = result.Tube(k);
            const double dx = std::max(std::fabs(t.x - x) - halfWidth, 0.0);
            const double dy = std::max(std::fabs(t.y - y) - halfHeight, 0.0);
            if (dx * dx + dy * dy < r * r) return false;
          }
        }
      }
      int nearest = 0;
      double nearestDistance = std::numeric_limits<double>::infinity();
      near(x, y, reach, [&](int k) {
        const CircleRecord& t = result.Tube(k);
        const double d = std::hypot(t.x - x, t.y - y);
        if (d < nearestDistance) {
          nearestDistance = d;
          nearest = k;
        }
      });
      // Among the compartment's own holes: the nearest one is of its pass.
      return nearest != 0 && compartments[static_cast<size_t>(nearest) - 1] == label.compartment;
    };
    // Points 1 mm of paper apart, nearest the compartment's middle first.
    const double step = N;
    const int rings = static_cast<int>(std::ceil(R / step));
    std::vector<std::pair<double, std::pair<int, int>>> candidates;
    candidates.reserve(static_cast<size_t>(4 * rings * rings));
    for (int i = -rings; i <= rings; ++i) {
      for (int j = -rings; j <= rings; ++j) {
        if (i * i + j * j <= rings * rings) candidates.push_back({static_cast<double>(i * i + j * j), {i, j}});
      }
    }
    std::sort(candidates.begin(), candidates.end());
    double x = label.x;
    double y = label.y;
    for (const auto& [unused, ij] : candidates) {
      const double cx = label.x + ij.first * step;
      const double cy = label.y + ij.second * step;
      if (clear(cx, cy)) {
        x = cx;
        y = cy;
        break;
      }
    }
    taken.push_back({x - halfWidth, y - halfHeight, x + halfWidth, y + halfHeight});
    sheet.texts.push_back({text, sheet.PaperX(x), sheet.PaperY(y) - kTextHeight / 2, kTextHeight, TextAlign::Centre, true});
  }
}

void AddHoleNumbers(ReleaseSheet& sheet, const LayoutResult& result, DrillingPath numbering) {
  if (result.tubeCount == 0) return;
  const double hole = result.request.d0 / sheet.scale;
  if (TextWidth(std::to_string(result.tubeCount), kHoleNumberHeight) > 0.8 * hole) return;
  const std::vector<int> order = DrillingOrder(result, numbering);
  for (size_t i = 0; i < order.size(); ++i) {
    const CircleRecord& t = result.Tube(order[i]);
    sheet.texts.push_back({std::to_string(i + 1), sheet.PaperX(t.x), sheet.PaperY(t.y) - kHoleNumberHeight / 2,
                           kHoleNumberHeight, TextAlign::Centre, false});
  }
  sheet.holeNumbers = true;
}

}  // namespace ruvo

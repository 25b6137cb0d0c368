// Dimensions, pass labels and hole numbers of a release sheet.
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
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

// Rounds a measured distance to 0.01 mm for its dimension text.
double Measured(double mm) { return std::nearbyint(mm * 100) / 100; }

void Arrow(ReleaseSheet& sheet, double tipX, double tipY, double dx, double dy) {
  // (dx, dy): the unit direction the arrow points to.
  const double backX = tipX - dx * kArrowLength;
  const double backY = tipY - dy * kArrowLength;
  sheet.arrows.push_back({tipX, tipY, backX - dy * kArrowHalfWidth, backY + dx * kArrowHalfWidth,
                          backX + dy * kArrowHalfWidth, backY - dx * kArrowHalfWidth});
}

// A horizontal dimension of the points (x1, y1) and (x2, y2), x1 < x2 (paper), its line at height y
// and its extension lines from the points; it writes `prefix` and their distance at the sheet's scale.
void HorizontalDimension(ReleaseSheet& sheet, DimensionKind kind, const std::string& prefix, double x1, double y1,
                         double x2, double y2, double y) {
  const std::string text = prefix + DimensionNumber((x2 - x1) * sheet.scale, sheet.unit);
  const double height = sheet.textHeight;
  for (const auto& [x, from] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
    const double sign = y > from ? 1 : -1;
    sheet.lines.push_back({x, from + sign * kExtensionGap, x, y + sign * kExtensionBeyond, kThinLine});
  }
  const double width = TextWidth(text, height);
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
  sheet.dimensions.push_back({kind, DimensionDirection::Horizontal, x1, y1, x2, y2, y, sheet.texts.size()});
  if (width + 2 <= x2 - x1) {
    sheet.texts.push_back({text, (x1 + x2) / 2, y + 1, height, TextAlign::Centre, false});
  } else {
    sheet.texts.push_back({text, x2 + 2 * kArrowLength + 1, y + 1, height, TextAlign::Left, false});
  }
}

// A vertical dimension of the points (x1, y1) and (x2, y2), y1 < y2 (paper), its line at x and its
// extension lines from the points; the text beyond the extension lines' ends, on the side away from
// the points.
void VerticalDimension(ReleaseSheet& sheet, DimensionKind kind, const std::string& prefix, double x1, double y1,
                       double x2, double y2, double x) {
  const std::string text = prefix + DimensionNumber((y2 - y1) * sheet.scale, sheet.unit);
  const double sign = x > x1 ? 1 : -1;
  for (const auto& [y, from] : {std::pair{y1, x1}, std::pair{y2, x2}}) {
    sheet.lines.push_back({from + sign * kExtensionGap, y, x + sign * kExtensionBeyond, y, kThinLine});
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
  sheet.dimensions.push_back({kind, DimensionDirection::Vertical, x1, y1, x2, y2, x, sheet.texts.size()});
  sheet.texts.push_back({text, x + sign * (kExtensionBeyond + 1), (y1 + y2) / 2 - sheet.textHeight / 2,
                         sheet.textHeight, sign > 0 ? TextAlign::Left : TextAlign::Right, false});
}

// A dimension along the points p and q (paper), its line `offset` mm to the right of p -> q, the text
// beside the line's middle on a white ground (it may lie among holes).
void AlignedDimension(ReleaseSheet& sheet, DimensionKind kind, WorldPoint p, WorldPoint q, double offset) {
  const double length = std::hypot(q.x - p.x, q.y - p.y);
  const double ux = (q.x - p.x) / length;
  const double uy = (q.y - p.y) / length;
  const double nx = uy;  // the right of the direction p -> q
  const double ny = -ux;
  const WorldPoint a{p.x + nx * offset, p.y + ny * offset};
  const WorldPoint b{q.x + nx * offset, q.y + ny * offset};
  for (const WorldPoint& from : {p, q}) {
    sheet.lines.push_back({from.x + nx * kExtensionGap, from.y + ny * kExtensionGap, from.x + nx * (offset + kExtensionBeyond),
                           from.y + ny * (offset + kExtensionBeyond), kThinLine});
  }
  sheet.lines.push_back({a.x - ux * 2 * kArrowLength, a.y - uy * 2 * kArrowLength, b.x + ux * 2 * kArrowLength,
                         b.y + uy * 2 * kArrowLength, kThinLine});
  Arrow(sheet, a.x, a.y, ux, uy);
  Arrow(sheet, b.x, b.y, -ux, -uy);
  const std::string text = DimensionNumber(length * sheet.scale, sheet.unit);
  const double room = offset + kExtensionBeyond + 1 + sheet.textHeight;
  sheet.dimensions.push_back({kind, DimensionDirection::Aligned, p.x, p.y, q.x, q.y, 0, sheet.texts.size()});
  sheet.texts.push_back({text, (p.x + q.x) / 2 + nx * room, (p.y + q.y) / 2 + ny * room - sheet.textHeight / 2,
                         sheet.textHeight, TextAlign::Centre, true});
}


}  // namespace

double LimitDiameter(const LayoutResult& result) { return Measured(2 * result.LimitCircle().r); }

std::string DimensionNumber(double mm) { return ShortestText(Measured(mm)); }

std::string DimensionNumber(double mm, LengthUnit unit) {
  return LengthText(mm, unit, [](double value) { return DimensionNumber(value); });
}

std::string SheetLength(double mm, LengthUnit unit) { return LengthText(mm, unit, ShortestText); }

double TextWidth(const std::string& text, double height) {
  const double em = height * kEmPerCapHeight;
  double width = 0;
  for (const unsigned char c : text) {
    if (c >= 0xE0) width += em;                     // the lead byte of a Chinese character
    else if (c < 0x80 || c >= 0xC0) width += 0.55 * em;  // ASCII (half width), or the lead of Ø
  }
  return width;
}

double TextHeightOn(const PaperSheet& paper) { return paper.name == "A4" || paper.name == "A3" ? 3.5 : 5; }

PaperBox TextBox(const PaperText& t) {
  const double width = TextWidth(t.text, t.height) * t.widthFactor;
  const double left = t.align == TextAlign::Left ? t.x : t.align == TextAlign::Centre ? t.x - width / 2 : t.x - width;
  const double em = t.height * kEmPerCapHeight;
  return {left, t.y - 0.1 * em, left + width, t.y + 0.9 * em};
}

namespace {

// Dimensions on a side of the shell, in two levels: one whose text would run into the one before it
// on its level goes to the other.
class DimensionRow {
 public:
  explicit DimensionRow(double firstLevel, double step) : first_(firstLevel), step_(step) {}
  // The level for a dimension from `start` to `end` along the row.
  double Level(double start, double end) {
    const int level = start > ends_[0] ? 0 : 1;
    ends_[level] = end;
    used_ = std::max(used_, level + 1);
    return first_ + step_ * level;
  }
  // The level beyond every one used.
  double Next() const { return first_ + step_ * used_; }

 private:
  double first_;
  double step_;
  double ends_[2] = {-std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
  int used_ = 0;
};

bool Near(double a, double b) { return std::fabs(a - b) < 1e-6; }

// The pitch: two holes Pt apart, lattice neighbours. In a row (triangles, squares): the middle pair of
// the lowest row that has one, measured below the shell; in a column (turned triangles): the lowest
// pair of the leftmost column, measured left of it; on a diagonal (turned squares): beside the lowest
// hole and its neighbour up to the right.
void AddPitch(ReleaseSheet& sheet, const LayoutResult& result, DimensionRow& below) {
  const double Pt = result.request.Pt;
  const double N = sheet.scale;
  std::map<double, std::vector<WorldPoint>> rows;     // y: its holes
  std::map<double, std::vector<WorldPoint>> columns;  // x: its holes
  for (int k = 1; k <= result.tubeCount; ++k) {
    // Keyed to a micrometre: mirror images may differ in their last bits.
    const auto key = [](double v) { return std::nearbyint(v * 1e3) / 1e3; };
    const WorldPoint at{result.Tube(k).x, result.Tube(k).y};
    rows[key(at.y)].push_back(at);
    columns[key(at.x)].push_back(at);
  }
  const double R = result.LayoutShellDiameter / 2 / N;
  for (auto& row : rows) {
    std::vector<WorldPoint>& xs = row.second;  // a named reference: a lambda below captures it
    std::sort(xs.begin(), xs.end(), [](const WorldPoint& a, const WorldPoint& b) { return a.x < b.x; });
    std::optional<size_t> best;
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
      const auto off = [&](size_t j) { return std::fabs(xs[j].x + xs[j + 1].x); };  // from the middle
      if (Near(xs[i + 1].x - xs[i].x, Pt) && (!best || off(i) < off(*best))) best = i;
    }
    if (!best) continue;
    const double x1 = sheet.PaperX(xs[*best].x);
    const double x2 = sheet.PaperX(xs[*best + 1].x);
    const double level = below.Level(x1 - 2 * kArrowLength - 1, x2 + 2 * kArrowLength + 2 + TextWidth("000.00", sheet.textHeight));
    HorizontalDimension(sheet, DimensionKind::Pitch, "", x1, sheet.PaperY(xs[*best].y), x2, sheet.PaperY(xs[*best + 1].y),
                        sheet.centreY - R - level);
    return;
  }
  for (auto& [unused, ys] : columns) {
    std::sort(ys.begin(), ys.end(), [](const WorldPoint& a, const WorldPoint& b) { return a.y < b.y; });
    for (size_t i = 0; i + 1 < ys.size(); ++i) {
      if (!Near(ys[i + 1].y - ys[i].y, Pt)) continue;
      VerticalDimension(sheet, DimensionKind::Pitch, "", sheet.PaperX(ys[i].x), sheet.PaperY(ys[i].y),
                        sheet.PaperX(ys[i + 1].x), sheet.PaperY(ys[i + 1].y), sheet.centreX - R - 8);
      return;
    }
  }
  // Diagonal neighbours: the lowest hole (the leftmost of them) and the one Pt from it up to the right.
  int lowest = 0;
  for (int k = 1; k <= result.tubeCount; ++k) {
    const CircleRecord& t = result.Tube(k);
    if (lowest == 0 || t.y < result.Tube(lowest).y || (t.y == result.Tube(lowest).y && t.x < result.Tube(lowest).x)) lowest = k;
  }
  for (int k = 1; lowest != 0 && k <= result.tubeCount; ++k) {
    const CircleRecord& p = result.Tube(lowest);
    const CircleRecord& q = result.Tube(k);
    if (q.x > p.x && q.y > p.y && Near(std::hypot(q.x - p.x, q.y - p.y), Pt)) {
      AlignedDimension(sheet, DimensionKind::Pitch, {sheet.PaperX(p.x), sheet.PaperY(p.y)},
                       {sheet.PaperX(q.x), sheet.PaperY(q.y)}, result.request.d0 / 2 / N + 2);
      return;
    }
  }
}

// The holes beside a partition lane: `across` is the coordinate across the lane (x for a vertical
// one), `along` the one along it, for a hole (x, y).
struct LaneSide {
  double across = 0;  // of the nearest holes on this side
  double first = 0;   // the lowest `along` of those holes within the plate's span
  double last = 0;    // the highest
};

}  // namespace

void AddDimensions(ReleaseSheet& sheet, const LayoutResult& result) {
  const double N = sheet.scale;
  const double R = result.LayoutShellDiameter / 2;
  const double cx = sheet.centreX;
  const double cy = sheet.centreY;
  const double Rp = R / N;  // the shell's radius on paper

  // Limit circle below, shell above (after the lanes), both from the points where the circle is vertical.
  // Dimension lines a text and a little apart: the text stands 1 mm over its line.
  const double step = 2 + 0.9 * sheet.textHeight * kEmPerCapHeight;
  const double Rl = result.LimitCircle().r / N;
  HorizontalDimension(sheet, DimensionKind::Diameter, "Ø", cx - Rl, cy, cx + Rl, cy, cy - Rp - 8);

  DimensionRow above(6, step);     // mm above the shell
  DimensionRow below(8 + step, step);  // mm below it, under the limit circle's
  DimensionRow right(8, 0);      // mm right of it (vertical dimensions, text beside)
  DimensionRow left(8, 0);
  if (result.tubeCount >= 2) AddPitch(sheet, result, below);

  // Each partition lane: the centre distance of the holes on either side of its plate, where the
  // lane runs: from its holes nearest one side of the shell to that side, over no band the lane does
  // not cross. A lane closed at both ends is dimensioned across itself, at its highest (or rightmost)
  // holes.
  struct Span {
    double from = 0, to = 0;
  };
  std::map<double, Span> horizontal;  // plate y (mm): its x range
  std::map<double, Span> vertical;    // plate x (mm): its y range
  for (const LineRecord& plate : PartitionPlateLines(result)) {
    const bool isHorizontal = plate.y1 == plate.y2;
    if (!isHorizontal && plate.x1 != plate.x2) continue;
    std::map<double, Span>& plates = isHorizontal ? horizontal : vertical;
    const double at = isHorizontal ? plate.y1 : plate.x1;
    const double a = isHorizontal ? std::min(plate.x1, plate.x2) : std::min(plate.y1, plate.y2);
    const double b = isHorizontal ? std::max(plate.x1, plate.x2) : std::max(plate.y1, plate.y2);
    auto [it, added] = plates.try_emplace(at, Span{a, b});
    if (!added) it->second = {std::min(it->second.from, a), std::max(it->second.to, b)};
  }
  // A plate whose holes on either side are no farther apart than the lattice's pitch has no lane to
  // dimension; a lane narrower than the standard's d0 + 2 bs is dimensioned (the checks name it).
  const double lane = result.request.Pt + 1e-9;
  const auto dimensionLanes = [&](const std::map<double, Span>& plates, bool isVertical) {
    const auto across = [&](const CircleRecord& t) { return isVertical ? t.x : t.y; };
    const auto along = [&](const CircleRecord& t) { return isVertical ? t.y : t.x; };
    for (const auto& [at, span] : plates) {
      std::optional<LaneSide> low;   // the side of smaller `across`
      std::optional<LaneSide> high;
      for (int k = 1; k <= result.tubeCount; ++k) {
        const CircleRecord& t = result.Tube(k);
        if (along(t) < span.from - 1e-9 || along(t) > span.to + 1e-9) continue;
        std::optional<LaneSide>& side = across(t) < at ? low : high;
        const bool nearer = !side || (across(t) < at ? across(t) > side->across : across(t) < side->across);
        if (nearer) {
          side = LaneSide{across(t), along(t), along(t)};
        } else if (Near(across(t), side->across)) {
          side->first = std::min(side->first, along(t));
          side->last = std::max(side->last, along(t));
        }
      }
      if (!low || !high || high->across - low->across <= lane) continue;
      // Open towards the end of greater `along` when no hole lies in the lane beyond the span.
      bool openHigh = true;
      bool openLow = true;
      for (int k = 1; k <= result.tubeCount; ++k) {
        const CircleRecord& t = result.Tube(k);
        if (across(t) <= low->across + 1e-9 || across(t) >= high->across - 1e-9) continue;
        if (along(t) > span.to) openHigh = false;
        if (along(t) < span.from) openLow = false;
      }
      const bool toHigh = openHigh || !openLow;
      const double a1 = toHigh ? low->last : low->first;
      const double a2 = toHigh ? high->last : high->first;
      if (isVertical) {
        const double x1 = sheet.PaperX(low->across);
        const double x2 = sheet.PaperX(high->across);
        const double y1 = sheet.PaperY(a1);
        const double y2 = sheet.PaperY(a2);
        const double end = x2 + 2 * kArrowLength + 2 + TextWidth("000.00", sheet.textHeight);
        if (openHigh || openLow) {
          DimensionRow& row = toHigh ? above : below;
          const double level = row.Level(x1 - 2 * kArrowLength - 1, end);
          HorizontalDimension(sheet, DimensionKind::Lane, "", x1, y1, x2, y2, toHigh ? cy + Rp + level : cy - Rp - level);
        } else {
          // Within the sheet: the line through the highest holes beside the lane, its text above it.
          HorizontalDimension(sheet, DimensionKind::Lane, "", x1, y1, x2, y2, std::max(y1, y2));
          sheet.texts.back().halo = true;
        }
      } else {
        const double y1 = sheet.PaperY(low->across);
        const double y2 = sheet.PaperY(high->across);
        const double x1 = sheet.PaperX(a1);
        const double x2 = sheet.PaperX(a2);
        if (openHigh || openLow) {
          const double level = (toHigh ? right : left).Level(0, 0);
          VerticalDimension(sheet, DimensionKind::Lane, "", x1, y1, x2, y2, toHigh ? cx + Rp + level : cx - Rp - level);
        } else {
          VerticalDimension(sheet, DimensionKind::Lane, "", x1, y1, x2, y2, std::max(x1, x2));
          sheet.texts.back().halo = true;
        }
      }
    }
  };
  dimensionLanes(horizontal, false);
  dimensionLanes(vertical, true);
  // The shell's diameter above the lanes' dimensions.
  HorizontalDimension(sheet, DimensionKind::Diameter, "Ø", cx - Rp, cy, cx + Rp, cy, cy + Rp + above.Next());
}

bool AddPassLabels(ReleaseSheet& sheet, const LayoutResult& result, const std::vector<int>& compartments) {
  if (CompartmentCount(result) < 2 || result.tubeCount == 0) return true;
  bool allClear = true;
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
    // At the sheet's text height, or the smallest where that finds no clear place.
    double height = sheet.textHeight;
    double halfWidth = 0;
    double em = 0;
    double halfHeight = 0;
    int reach = 0;
    const auto size = [&](double h) {
      height = h;
      halfWidth = (TextWidth(text, h) / 2 + kLabelRoom) * N;
      em = h * kEmPerCapHeight;
      halfHeight = (em / 2 + kLabelRoom) * N;
      reach = static_cast<int>(std::ceil((std::max(halfWidth, halfHeight) + r) / cell)) + 1;
    };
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
    bool found = false;
    for (const double h : {sheet.textHeight, kSmallestTextHeight}) {
      size(h);
      for (const auto& [unused, ij] : candidates) {
        const double cx = label.x + ij.first * step;
        const double cy = label.y + ij.second * step;
        if (clear(cx, cy)) {
          x = cx;
          y = cy;
          found = true;
          break;
        }
      }
      if (found) break;
    }
    allClear = allClear && found;
    taken.push_back({x - halfWidth, y - halfHeight, x + halfWidth, y + halfHeight});
    sheet.texts.push_back({text, sheet.PaperX(x), sheet.PaperY(y) - 0.4 * em, height, TextAlign::Centre, true});
  }
  return allClear;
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

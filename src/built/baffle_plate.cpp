// The baffle as cut and drilled.
#include "built/baffle_plate.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace ruvo {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kSameRow = 1e-6;  // mm: holes of one lattice row share their y to within rounding
constexpr int kPartialHoleChords = 48;

// The plate's own frame: u across the cut lines (the window at u > cutAt), v along them.
struct PlateFrame {
  bool vertical = false;
  double U(double x, double y) const { return vertical ? x : y; }
  double V(double x, double y) const { return vertical ? y : x; }
  WorldPoint Point(double v, double u) const { return vertical ? WorldPoint{u, v} : WorldPoint{v, u}; }
};

// The angle of a point on the outline, from the window's middle (u > 0, v = 0) towards +v: the arc
// of the plate runs from acos(cutAt / R) to 2π less it.
double AngleOf(double v, double u) {
  const double a = std::atan2(v, u);
  return a < 0 ? a + kTwoPi : a;
}

// The notch each sealing strip needs: the strip's section from the plate's holes out, never deeper
// than the outermost hole across the strip's width (a strip placed along an empty lane would
// otherwise notch the plate to its middle), nor, where no hole stands there, than the limit circle.
// A strip that lies wholly beyond the plate's edge needs none.
std::vector<SealingStrip> Notches(const BafflePlate& plate, const std::vector<SealingStrip>& strips, double limitRadius) {
  const PlateFrame frame{plate.Vertical()};
  const double R = plate.OuterRadius();
  std::vector<SealingStrip> notches;
  for (const SealingStrip& s : strips) {
    const double uLow = frame.U(s.left, s.bottom), uHigh = frame.U(s.right, s.top);
    const double vLow = frame.V(s.left, s.bottom), vHigh = frame.V(s.right, s.top);
    const double side = vLow + vHigh >= 0 ? 1 : -1;
    const double level = (uLow + uHigh) / 2, half = (uHigh - uLow) / 2;
    double edge = -1;
    for (const CircleRecord& c : plate.circles) {
      const double v = side * frame.V(c.x, c.y);  // outwards on the strip's side
      if (v > 0 && std::fabs(frame.U(c.x, c.y) - level) <= c.r + half) edge = std::max(edge, v + c.r);
    }
    if (edge < 0) {
      const double nearest = uLow <= 0 && uHigh >= 0 ? 0 : std::min(std::fabs(uLow), std::fabs(uHigh));
      edge = std::sqrt(std::max(limitRadius * limitRadius - nearest * nearest, 0.0));
    }
    const double inner = std::max(std::min(std::fabs(vLow), std::fabs(vHigh)), edge);
    const double outer = std::max(std::fabs(vLow), std::fabs(vHigh));
    const double far = std::max(std::fabs(uLow), std::fabs(uHigh));
    if (inner >= std::sqrt(std::max(R * R - far * far, 0.0))) continue;
    const WorldPoint a = frame.Point(side * inner, uLow), b = frame.Point(side * outer, uHigh);
    notches.push_back({std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)});
  }
  return notches;
}

}  // namespace

std::vector<WorldPoint> BafflePlate::Outline() const {
  const PlateFrame frame{Vertical()};
  const double R = OuterRadius();
  if (!(R > 0)) return {};
  const double c = std::clamp(cutAt, -R, R);
  const double start = std::acos(c / R);
  const double end = kTwoPi - start;
  // Each notch as its path from the outline in, across and out again, by the angle it leaves the arc.
  struct NotchPath {
    double from = 0, to = 0;  // angles where it leaves and rejoins the arc
    std::vector<WorldPoint> points;
  };
  std::vector<NotchPath> paths;
  for (const SealingStrip& s : notches) {
    const double u1 = frame.U(s.left, s.bottom), u2 = frame.U(s.right, s.top);
    const double v1 = frame.V(s.left, s.bottom), v2 = frame.V(s.right, s.top);
    const double side = v1 + v2 >= 0 ? 1 : -1;
    const double inner = std::fabs(v1) < std::fabs(v2) ? v1 : v2;
    const auto onArc = [&](double u) { return side * std::sqrt(std::max(R * R - u * u, 0.0)); };
    NotchPath path{AngleOf(onArc(u1), u1), AngleOf(onArc(u2), u2), {}};
    double first = u1, second = u2;
    if (path.from > path.to) {
      std::swap(path.from, path.to);
      std::swap(first, second);
    }
    path.points = {frame.Point(onArc(first), first), frame.Point(inner, first), frame.Point(inner, second),
                   frame.Point(onArc(second), second)};
    paths.push_back(std::move(path));
  }
  std::sort(paths.begin(), paths.end(), [](const NotchPath& a, const NotchPath& b) { return a.from < b.from; });

  // Chords of at most the sagitta, and never more than a few thousand (a shell of kilometres).
  const double step = std::max(2 * std::acos(std::clamp(1 - kOutlineSagitta / R, -1.0, 1.0)), kTwoPi / 4096);
  std::vector<WorldPoint> outline;
  const auto arcTo = [&](double from, double to) {
    const int chords = to > from ? static_cast<int>(std::ceil((to - from) / step)) : 1;
    for (int i = 0; i <= chords; ++i) {
      const double a = from + (to - from) * i / chords;
      if (i > 0 || outline.empty()) outline.push_back(frame.Point(R * std::sin(a), R * std::cos(a)));
    }
  };
  double at = start;
  for (const NotchPath& path : paths) {
    if (path.from < at || path.to > end) continue;  // a notch beyond the plate's arc has no edge to cut
    arcTo(at, path.from);
    outline.pop_back();  // the notch's own first point stands there
    outline.insert(outline.end(), path.points.begin(), path.points.end());
    at = path.to;
  }
  arcTo(at, end);
  // The cut line closes the outline back to its first point.
  return outline;
}

std::vector<WorldPoint> BafflePlate::HoleArc(size_t i) const {
  const PlateFrame frame{Vertical()};
  const CircleRecord& h = circles.at(i);
  const double u0 = frame.U(h.x, h.y), v0 = frame.V(h.x, h.y);
  // Of the angles from +u towards +v, those whose point lies on the plate's side: cos a <= (cut - u0) / r.
  const double from = holes.at(i).partial ? std::acos(std::clamp((cutAt - u0) / h.r, -1.0, 1.0)) : 0;
  const double to = kTwoPi - from;
  std::vector<WorldPoint> arc;
  for (int k = 0; k <= kPartialHoleChords; ++k) {
    const double a = from + (to - from) * k / kPartialHoleChords;
    arc.push_back(frame.Point(v0 + h.r * std::sin(a), u0 + h.r * std::cos(a)));
  }
  return arc;
}

LineRecord BafflePlate::NextCutLine() const {
  const PlateFrame frame{Vertical()};
  const double R = OuterRadius();
  const double half = std::sqrt(std::max(R * R - cutAt * cutAt, 0.0));
  const WorldPoint a = frame.Point(-half, -cutAt), b = frame.Point(half, -cutAt);
  return {a.x, a.y, b.x, b.y};
}

BafflePlate BafflePlateOf(const BuiltLayout& built, const TubeSheetRules& rules) {
  const LayoutResult& layout = built.layout;
  const BaffleHoleRule rule = rules.BaffleHoles();
  BafflePlate plate;
  plate.baffles = built.baffles;
  plate.Ds = built.baffles.Ds;
  // A clearance as large as a tiny shell leaves no plate: such a shell takes Ds as beyond the table.
  plate.outerDiameterFromTable = built.baffles.outerDiameter.value_or(0) > 0;
  plate.outerDiameter = plate.outerDiameterFromTable ? *built.baffles.outerDiameter : plate.Ds;
  plate.cutAt = built.baffles.cutDistance;
  plate.spanAtMost = rule.spanAtMost;
  plate.spanAssumed = !(built.baffles.request.spacing > 0);
  plate.span = plate.spanAssumed ? 0 : built.baffles.request.spacing;
  const double d0 = layout.request.d0;
  const double clearance = rule.TubeClearance(d0, plate.spanAssumed ? std::nullopt : std::optional<double>(plate.span));
  // To the micrometre: 25 + 0.4 is written 25.4, not the sum's last binary digit.
  const auto micrometres = [](double mm) { return std::round(mm * 1000) / 1000; };
  plate.tubeHole = {micrometres(d0 + clearance), rule.upper, rule.lower};
  plate.tieRodHole = micrometres(built.tieRodDiameter + rule.tieRodClearance);

  const PlateFrame frame{plate.Vertical()};
  struct Found {
    BaffleHole hole;
    CircleRecord circle;
  };
  std::vector<Found> found;
  const auto add = [&](double x, double y, HoleKind kind, int pass) {
    const bool tieRod = kind == HoleKind::TieRod;
    const HoleSize size = tieRod ? HoleSize{plate.tieRodHole, 0, 0} : plate.tubeHole;
    const double r = size.diameter / 2;
    const double u = frame.U(x, y);
    if (u - r >= plate.cutAt - 1e-9) return;  // wholly in the window
    found.push_back({{kind, pass, u + r > plate.cutAt + 1e-9, size}, {x, y, r}});
  };
  for (int k = 1; k <= layout.tubeCount; ++k) {
    const CircleRecord& at = layout.Tube(k);
    const HoleKind kind = built.Kind(k);
    add(at.x, at.y, kind, kind == HoleKind::TieRod ? 0 : built.compartments.at(static_cast<size_t>(k) - 1));
  }
  for (const CircleRecord& dummy : built.dummyTubes) add(dummy.x, dummy.y, HoleKind::DummyTube, 0);
  // Rows from the top, each left to right: the tube sheet's drilling order of the same positions.
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    if (std::fabs(a.circle.y - b.circle.y) > kSameRow) return a.circle.y > b.circle.y;
    return a.circle.x < b.circle.x;
  });
  for (const Found& f : found) {
    plate.holes.push_back(f.hole);
    plate.circles.push_back(f.circle);
  }
  plate.notches = Notches(plate, built.sealingStrips, built.layout.LimitCircle().r);
  return plate;
}

BafflePlate BafflePlateOf(const BuiltLayout& built) { return BafflePlateOf(built, *TubeSheetRulesOf(built.standard)); }

}  // namespace ruvo

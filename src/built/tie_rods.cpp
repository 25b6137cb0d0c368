// Choosing the tie rods' positions.
#include "built/tie_rods.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace ruvo {
namespace {

constexpr double kOnAxis = 1e-9;  // mm: the walk puts axis tubes exactly on 0
constexpr double kHalfTurn = std::numbers::pi / 2;

// What one choice takes: one tube in the first quadrant's interior and its three images, a tube on
// an axis and its image across the other, a single tube on an axis, two mirror images about the
// vertical axis, or any one tube.
enum class Slot { Quadrant, VerticalPair, HorizontalPair, VerticalSingle, HorizontalSingle, MirrorPair, Any };

struct Choice {
  Slot slot;
  double angle;  // radians from the positive x axis: which point of the band's boundary
};

struct Point {
  double x;
  double y;
};

size_t Index(int i) { return static_cast<size_t>(i); }

class Chooser {
 public:
  explicit Chooser(const TieRodField& field) : field_(field) {
    const HoleSet& holes = field.holes;
    const std::vector<int>& compartments = field.base.compartments();
    for (int i = 0; i < holes.baseCount; ++i) {
      if (holes.kind[Index(i)] != HoleKind::Tube) continue;
      const auto c = Index(compartments[Index(i)]);
      if (tubesIn_.size() <= c) tubesIn_.resize(c + 1, 0);
      ++tubesIn_[c];
    }
    allowed_.assign(Index(holes.baseCount), false);
    taken_.assign(Index(holes.baseCount), false);
    for (int i = 0; i < holes.baseCount; ++i) {
      const CircleRecord& h = holes.at[Index(i)];
      if (!holes.Free(i) || !field.baffles.Holds(h.x, h.y, field.rodRadius)) continue;
      allowed_[Index(i)] = true;
      all_.push_back(i);
      across_ = std::max(across_, std::fabs(field.baffles.Across(h.x, h.y)));
    }
    outer_ = FarthestFromCentre();
    TracePiece();
    // The boundary's neighbourhood: within three pitches of the rim or of a cut edge. The choices look
    // there first. The hypotenuse is formed only for the holes whose square does not put them plainly
    // inside: a margin of 1e-9 of the rim's radius outweighs every rounding of the square.
    const double reach = 3 * field.base.layout().request.Pt;
    const double inside = outer_ - reach - 1e-9 * outer_;
    for (const int i : all_) {
      const CircleRecord& h = holes.at[Index(i)];
      const double fromCut = across_ - std::fabs(field.baffles.Across(h.x, h.y));
      const bool plainlyInside = inside > 0 && h.x * h.x + h.y * h.y < inside * inside;
      if (fromCut <= reach || (!plainlyInside && outer_ - std::hypot(h.x, h.y) <= reach)) edge_.push_back(i);
    }
  }

  // The largest hypotenuse of an allowed hole's centre, formed only for the holes whose square comes
  // within 1e-9 of the largest square: the squares' roundings are far smaller, so the farthest hole
  // is among them.
  double FarthestFromCentre() const {
    const auto square = [](const CircleRecord& h) { return h.x * h.x + h.y * h.y; };
    double largest = 0;
    for (const int i : all_) largest = std::max(largest, square(field_.holes.at[Index(i)]));
    double farthest = 0;
    for (const int i : all_) {
      const CircleRecord& h = field_.holes.at[Index(i)];
      if (square(h) >= largest * (1 - 1e-9)) farthest = std::max(farthest, std::hypot(h.x, h.y));
    }
    return farthest;
  }

  // The allowed, untaken hole at (x, y), or -1.
  int Available(double x, double y) const {
    const int i = field_.base.Find(x, y);
    return i >= 0 && allowed_[Index(i)] && !taken_[Index(i)] ? i : -1;
  }

  // The members of `slot` around hole i (all available), or empty.
  std::vector<int> Members(Slot slot, int i) const {
    const CircleRecord& h = field_.holes.at[Index(i)];
    const bool onV = std::fabs(h.x) <= kOnAxis, onH = std::fabs(h.y) <= kOnAxis;
    std::vector<int> members{i};
    auto add = [&](double x, double y) {
      const int j = Available(x, y);
      if (j < 0) return false;
      members.push_back(j);
      return true;
    };
    switch (slot) {
      case Slot::Quadrant:
        if (onV || onH || h.x < 0 || h.y < 0) return {};
        if (!add(-h.x, h.y) || !add(h.x, -h.y) || !add(-h.x, -h.y)) return {};
        return members;
      case Slot::VerticalPair:
        if (!onV || h.y <= kOnAxis || !add(h.x, -h.y)) return {};
        return members;
      case Slot::HorizontalPair:
        if (!onH || h.x <= kOnAxis || !add(-h.x, h.y)) return {};
        return members;
      case Slot::VerticalSingle: return onV && h.y > kOnAxis ? members : std::vector<int>{};
      case Slot::HorizontalSingle: return onH && h.x > kOnAxis ? members : std::vector<int>{};
      case Slot::MirrorPair:
        if (h.x <= kOnAxis || !add(-h.x, h.y)) return {};
        return members;
      case Slot::Any: return members;
    }
    return {};
  }

  // Whether taking `members` leaves every compartment a tube: a tie rod never empties a pass.
  bool LeavesEveryPassATube(const std::vector<int>& members) const {
    std::vector<int> left = tubesIn_;
    for (const int j : members) {
      if (--left[Index(field_.base.compartments()[Index(j)])] < 1) return false;
    }
    return true;
  }

  struct Found {
    std::vector<int> members;
    double distance = 0;
  };

  // The members of the slot nearest the boundary's point at the choice's angle, and their first's
  // distance from it (mm); no members when none is left.
  Found Nearest(const Choice& choice) const {
    const Point p = BoundaryPoint(choice.angle);
    Found found = NearestAmong(choice.slot, p, edge_);
    if (found.members.empty()) found = NearestAmong(choice.slot, p, all_);
    return found;
  }

  Found NearestAmong(Slot slot, Point p, const std::vector<int>& candidates) const {
    Found found;
    for (const int i : candidates) {
      if (taken_[Index(i)]) continue;
      const CircleRecord& h = field_.holes.at[Index(i)];
      const double dx = h.x - p.x;
      const double dy = h.y - p.y;
      // No nearer than either offset (the hypotenuse never rounds below its longer side): most
      // candidates are passed over before the hypotenuse.
      if (!found.members.empty() && (std::fabs(dx) >= found.distance || std::fabs(dy) >= found.distance)) continue;
      const double d = std::hypot(dx, dy);
      if (!found.members.empty() && d >= found.distance) continue;
      std::vector<int> members = Members(slot, i);
      if (members.empty() || !LeavesEveryPassATube(members)) continue;
      found = {std::move(members), d};
    }
    return found;
  }

  // Whether a pair on an axis lies on the boundary (within two pitches of it).
  bool PairOnEdge(Slot slot) const {
    const Found found = NearestAmong(slot, BoundaryPoint(slot == Slot::VerticalPair ? kHalfTurn : 0), edge_);
    return !found.members.empty() && found.distance <= 2 * field_.base.layout().request.Pt;
  }
  bool SingleOnAxis(Slot slot) const { return !Nearest({slot, slot == Slot::VerticalSingle ? kHalfTurn : 0}).members.empty(); }

  // Takes the slot's members nearest the boundary's point at the choice's angle, at most `room` of
  // them; when the slot has none left (a mirror image is taken by something else), a mirror pair or a
  // single tube near that point. Returns how many were taken.
  int Take(const Choice& choice, int room) {
    for (const Slot slot : {choice.slot, Slot::MirrorPair, Slot::Any}) {
      const Found found = Nearest({slot, choice.angle});
      if (found.members.empty() || static_cast<int>(found.members.size()) > room) continue;
      for (const int j : found.members) Mark(j);
      return static_cast<int>(found.members.size());
    }
    return 0;
  }

  // Takes the allowed tube farthest from every one chosen (the boundary's neighbourhood first).
  bool TakeFarthest() {
    for (const std::vector<int>* candidates : {&edge_, &all_}) {
      int best = -1;
      double bestDistance = -1;
      for (const int i : *candidates) {
        if (taken_[Index(i)] || !LeavesEveryPassATube({i})) continue;
        const CircleRecord& h = field_.holes.at[Index(i)];
        double nearest = std::numeric_limits<double>::infinity();
        for (const int c : chosen_) {
          const CircleRecord& o = field_.holes.at[Index(c)];
          nearest = std::min(nearest, std::hypot(h.x - o.x, h.y - o.y));
        }
        if (nearest > bestDistance) {
          bestDistance = nearest;
          best = i;
        }
      }
      if (best >= 0) {
        Mark(best);
        return true;
      }
    }
    return false;
  }

  const std::vector<int>& chosen() const { return chosen_; }

 private:
  void Mark(int j) {
    taken_[Index(j)] = true;
    chosen_.push_back(j);
    --tubesIn_[Index(field_.base.compartments()[Index(j)])];
  }

  // The boundary of the band in the first quadrant, from the positive x axis to the positive y axis:
  // the rim (a circle through the outermost allowed tube) and the cut edge (a line through the allowed
  // tube farthest across). Traced in the band's own frame (along, across), then turned to x and y.
  void TracePiece() {
    std::vector<Point> frame;  // (along, across)
    const double across = std::min(across_, outer_);
    const double rimEnd = outer_ > 0 ? std::asin(across / outer_) : 0;
    constexpr int kArcSteps = 64;
    for (int k = 0; k <= kArcSteps; ++k) {
      const double a = rimEnd * k / kArcSteps;
      frame.push_back({outer_ * std::cos(a), outer_ * std::sin(a)});
    }
    frame.push_back({0, across});
    // Along is x for a horizontal cut: the piece runs from the x axis to the y axis as traced. For a
    // vertical cut along is y, so it is reversed to run the same way.
    for (const Point& f : frame) piece_.push_back(field_.baffles.Vertical() ? Point{f.y, f.x} : f);
    if (field_.baffles.Vertical()) std::reverse(piece_.begin(), piece_.end());
    lengths_.push_back(0);
    for (size_t k = 1; k < piece_.size(); ++k) {
      lengths_.push_back(lengths_.back() + std::hypot(piece_[k].x - piece_[k - 1].x, piece_[k].y - piece_[k - 1].y));
    }
  }

  // The boundary's point at `angle`: the same fraction of the whole boundary's length from the
  // positive x axis as the angle is of a full turn, mirrored into the other quadrants.
  Point BoundaryPoint(double angle) const {
    const double a = std::remainder(angle, 2 * std::numbers::pi);
    const double folded = std::fabs(a) > kHalfTurn ? std::numbers::pi - std::fabs(a) : std::fabs(a);
    const double s = folded / kHalfTurn * lengths_.back();
    size_t k = 1;
    while (k + 1 < lengths_.size() && lengths_[k] < s) ++k;
    const double span = lengths_[k] - lengths_[k - 1];
    const double t = span > 0 ? std::clamp((s - lengths_[k - 1]) / span, 0.0, 1.0) : 0.0;
    Point p{piece_[k - 1].x + t * (piece_[k].x - piece_[k - 1].x), piece_[k - 1].y + t * (piece_[k].y - piece_[k - 1].y)};
    if (std::fabs(a) > kHalfTurn) p.x = -p.x;
    if (a < 0) p.y = -p.y;
    return p;
  }

  const TieRodField& field_;
  std::vector<int> tubesIn_;  // the tubes (kind tube) left in each compartment, by its number
  std::vector<bool> allowed_;
  std::vector<bool> taken_;
  std::vector<int> chosen_;
  std::vector<int> all_;   // the allowed holes
  std::vector<int> edge_;  // the allowed holes near the boundary
  double outer_ = 0;   // the outermost allowed tube's distance from the centre, mm
  double across_ = 0;  // the allowed tube farthest across the cut lines, mm from the centre
  std::vector<Point> piece_;
  std::vector<double> lengths_;  // along piece_ to each of its points
};

// The angles in the first quadrant's interior of `total` points spread evenly round the circle, the
// first at `start`.
std::vector<double> QuadrantAngles(int total, double start) {
  std::vector<double> angles;
  const double step = 2 * std::numbers::pi / total;
  for (int i = 0; i < total; ++i) {
    const double a = std::remainder(start + i * step, 2 * std::numbers::pi);
    if (a > 1e-9 && a < kHalfTurn - 1e-9) angles.push_back(a);
  }
  return angles;
}

}  // namespace

int SymmetricTieRodCount(const TieRodField& field, int least) {
  const Chooser chooser(field);
  const bool axisPair = chooser.PairOnEdge(Slot::VerticalPair) || chooser.PairOnEdge(Slot::HorizontalPair);
  int n = std::max(least, 0);
  while (!(n % 4 == 0 || (n % 4 == 2 && axisPair))) ++n;
  return n;
}

std::vector<int> ChooseTieRods(const TieRodField& field, int count) {
  Chooser chooser(field);
  if (count <= 0) return {};
  const int quadrants = count / 4;
  const int rest = count % 4;

  std::vector<Choice> choices;
  std::optional<Slot> pair;
  if (rest >= 2) {
    if (chooser.PairOnEdge(Slot::VerticalPair)) {
      pair = Slot::VerticalPair;
    } else if (chooser.PairOnEdge(Slot::HorizontalPair)) {
      pair = Slot::HorizontalPair;
    }
  }
  if (pair == Slot::VerticalPair) {
    choices.push_back({Slot::VerticalPair, kHalfTurn});
    for (const double a : QuadrantAngles(4 * quadrants + 2, kHalfTurn)) choices.push_back({Slot::Quadrant, a});
  } else if (pair == Slot::HorizontalPair) {
    choices.push_back({Slot::HorizontalPair, 0});
    for (const double a : QuadrantAngles(4 * quadrants + 2, 0)) choices.push_back({Slot::Quadrant, a});
  } else {
    if (quadrants > 0) {
      for (const double a : QuadrantAngles(4 * quadrants, std::numbers::pi / (4 * quadrants))) {
        choices.push_back({Slot::Quadrant, a});
      }
    }
    // No axis holds a pair: two mirror images about the vertical axis, on the upper cut edge.
    if (rest >= 2) choices.push_back({Slot::MirrorPair, kHalfTurn});
  }
  if (rest % 2 == 1) {
    // The odd one on the axis the pair does not use, the vertical one first.
    const bool vertical = pair != Slot::VerticalPair && chooser.SingleOnAxis(Slot::VerticalSingle);
    choices.push_back({vertical ? Slot::VerticalSingle : Slot::HorizontalSingle, vertical ? kHalfTurn : 0});
  }

  int placed = 0;
  for (const Choice& choice : choices) placed += chooser.Take(choice, count - placed);
  while (placed < count && chooser.TakeFarthest()) ++placed;
  return chooser.chosen();
}

}  // namespace ruvo

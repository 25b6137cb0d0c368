// LayoutTubes: set-up (tables, defaults, view, shell and limit circle), tube field, decorations, legend.
#include "engine/layout_engine.h"

#include <cmath>
#include <stdexcept>

#include "base/rounding.h"
#include "drawing/decorations.h"
#include "engine/layout_summary.h"
#include "engine/standard_clearances.h"
#include "engine/tube_walk.h"

namespace ruvo {
namespace {

bool IsPositiveFinite(double v) { return std::isfinite(v) && v > 0; }

}  // namespace

void LayoutEngine::LayoutTubes(LayoutRequest& request) {
  if (!IsPositiveFinite(request.Ds) || !IsPositiveFinite(request.d0) || !IsPositiveFinite(request.Pt)) {
    throw UserError(kNonPositiveSizeMessage);
  }
  if (request.surface == nullptr) throw std::logic_error("LayoutTubes needs a drawing surface");
  DrawingSurface& surface = *request.surface;
  const double Ds = request.Ds;
  const double d0 = request.d0;

  // Everything goes into a fresh result, so a refused layout leaves the previous one in place.
  LayoutResult result;
  result.LayoutShellDiameter = Ds;

  if (IsUnsetClearance(request.bs)) request.bs = StandardPartitionClearance(PartitionPitchTable, d0);
  const bool centred = request.centred && AllowsCentredRow(request.passCode);

  ViewTransform view;
  view.SetupView(surface, 30, 80, 45, 45, Ds / 2, Ds / 2, 1, true);
  const DiagramPen pen(view, DrawEnabled);
  const Pixel origin = view.WorldToPixel(0, 0);

  pen.SetPenWidth(2);
  const Pixel shellA = view.WorldToPixel(-Ds / 2, -Ds / 2);
  const Pixel shellB = view.WorldToPixel(Ds / 2, Ds / 2);
  pen.Ellipse(shellA.x, shellA.y, shellB.x, shellB.y);
  result.CircleTable.push_back({0, 0, Ds / 2});
  result.LineTable[0] = {-(Ds / 2 + d0), 0, Ds / 2 + d0, 0};
  result.LineTable[1] = {0, Ds / 2 + d0, 0, -(Ds / 2 + d0)};
  pen.SetPenWidth(1);

  if (IsUnsetClearance(request.ss)) request.ss = StandardShellClearance(request.headType, Ds, d0);
  const double ss = request.ss;

  // The limit radius is a whole number of mm; the field is bounded by it as drawn (Rl).
  const long double limitRadius = RoundHalfEven(static_cast<long double>(Ds / 2) - ss);
  const long double negativeCorner = RoundHalfEven(static_cast<long double>(-Ds / 2) + ss);
  const Pixel limitC = view.WorldToPixel(static_cast<double>(negativeCorner), static_cast<double>(negativeCorner));
  const Pixel limitD = view.WorldToPixel(static_cast<double>(limitRadius), static_cast<double>(limitRadius));
  pen.Ellipse(limitC.x, limitC.y, limitD.x, limitD.y);
  result.CircleTable.push_back({0, 0, static_cast<double>(limitRadius)});
  const double Rl = static_cast<double>(static_cast<long long>(limitD.x) - limitC.x) / 2.0 / view.scaleX();

  // Refuse a field that could not be held before walking it; the walk also stops at the bound.
  const double estimate = EstimateTubeRecords(Rl, request.pattern, request.rotated, request.Pt);
  if (estimate > kMaxTubeRecords) throw UserError(kTooManyTubesMessage);
  if (estimate > 0) result.CircleTable.reserve(static_cast<size_t>(estimate * 1.05) + 64);

  WalkTubeField(request, {centred, Rl, origin}, pen, result);

  LineRecord baffles[2];
  DrawDecorations(pen, Ds, ss, request.bs, result.LineTable.data(), baffles);
  result.LineTable[2] = baffles[0];
  result.LineTable[3] = baffles[1];

  WriteLegend(request, centred, pen, result);

  result.passes = PassCount(request.passCode);
  result.ss = ss;
  result.bs = request.bs;
  result.limitRadius = static_cast<double>(limitRadius);
  result.effectiveLimitRadius = Rl;
  result.scale = view.scaleX();
  result_ = std::move(result);
}

}  // namespace ruvo

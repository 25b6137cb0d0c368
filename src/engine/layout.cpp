// LayoutTubes: set-up (defaults, view, shell and limit circle), tube field, decorations, legend.
#include "engine/layout.h"

#include <cmath>

#include "base/messages.h"
#include "base/rounding.h"
#include "engine/arrangement.h"
#include "engine/decorations.h"
#include "engine/layout_summary.h"
#include "engine/standard_clearances.h"
#include "engine/tube_walk.h"
#include "engine/u_tubes.h"

namespace ruvo {
namespace {

bool IsPositiveFinite(double v) { return std::isfinite(v) && v > 0; }

}  // namespace

LayoutResult LayoutTubes(const LayoutRequest& request, const Frame& frame, LayoutDetail detail) {
  if (!IsPositiveFinite(request.Ds) || !IsPositiveFinite(request.d0) || !IsPositiveFinite(request.Pt)) {
    throw UserError(messages::kNonPositiveSize);
  }
  const double Ds = request.Ds;
  const double d0 = request.d0;

  LayoutResult result;
  result.request = request;
  result.bendRadius = BendRadiusInEffect(request);
  result.LayoutShellDiameter = Ds;
  result.passes = PassCount(request.passCode);
  result.centred = request.centred && AllowsCentredRow(request.passCode);
  result.shiftedColumns = request.shiftColumns && AllowsColumnShift(request.passCode);
  result.bs = IsUnsetClearance(request.bs) ? StandardPartitionClearance(PartitionPitchTable, d0) : request.bs;

  const ViewTransform view = DiagramView(frame, Ds);
  result.scale = view.scaleX();
  const Pixel origin = view.WorldToPixel(0, 0);

  // Every fixed point of the diagram (shell, axis and baffle lines, arrow, texts' anchors) lies within
  // this distance of the centre: where the view holds it safely, none of their pixels can be refused
  // and a layout for its counts need not form them.
  const double reach = Ds / 2 + d0 + std::fabs(request.ss) + std::fabs(request.bs) + 64;
  const bool fixedPixelsSafe = reach <= view.SafeExtentX() && reach <= view.SafeExtentY();

  if (!fixedPixelsSafe) {
    view.WorldToPixel(-Ds / 2, -Ds / 2);  // the shell's box
    view.WorldToPixel(Ds / 2, Ds / 2);
  }
  result.CircleTable.push_back({0, 0, Ds / 2});
  result.LineTable[0] = {-(Ds / 2 + d0), 0, Ds / 2 + d0, 0};
  result.LineTable[1] = {0, Ds / 2 + d0, 0, -(Ds / 2 + d0)};

  if (!IsUnsetClearance(request.ss)) {
    result.ss = request.ss;
  } else if (!IsUnsetClearance(request.standardShellClearance)) {
    result.ss = request.standardShellClearance;
  } else {
    result.ss = StandardShellClearance(request.headType, Ds, d0);
  }
  const double ss = result.ss;

  // The limit radius is a whole number of mm; the field is bounded by it as drawn (Rl).
  const long double limitRadius = RoundHalfEven(static_cast<long double>(Ds / 2) - ss);
  const long double limitCorner = RoundHalfEven(static_cast<long double>(-Ds / 2) + ss);
  result.limitRadius = static_cast<double>(limitRadius);
  result.limitCorner = static_cast<double>(limitCorner);
  const Pixel limitC = view.WorldToPixel(result.limitCorner, result.limitCorner);
  const Pixel limitD = view.WorldToPixel(result.limitRadius, result.limitRadius);
  // The record files and views draw: the exact circle where the field was bounded by it.
  result.CircleTable.push_back({0, 0, request.exactLimit ? Ds / 2 - ss : result.limitRadius});
  const double Rl = static_cast<double>(static_cast<long long>(limitD.x) - limitC.x) / 2.0 / view.scaleX();
  result.effectiveLimitRadius = Rl;
  // A U-tube bundle is a design of its own, held to the standard's limit circle: where the circle as
  // drawn (its radius rounded to whole pixels) reaches beyond Ds/2 - ss, the field stops at Ds/2 - ss,
  // so no hole crosses either circle. Straight bundles keep the drawn bound of their diagram.
  result.exactField = request.exactLimit || (request.uTube && Ds / 2 - ss < Rl);
  result.fieldLimitRadius = result.exactField ? Ds / 2 - ss : Rl;

  // Refuse a field that could not be held before walking it; the walk also stops at the bound.
  const double estimate = EstimateTubeRecords(std::fmax(Rl, result.fieldLimitRadius), request.pattern,
                                              request.rotated, request.Pt);
  if (estimate > kMaxTubeRecords) throw UserError(messages::kTooManyTubes);
  if (estimate > 0) result.CircleTable.reserve(static_cast<size_t>(estimate * 1.05) + 64);

  WalkTubeField(view, origin, result);

  result.decorations = DecorationsOf(Ds, ss, result.bs);
  if (!fixedPixelsSafe) FormDecorationPixels(view, result.LineTable.data(), result.decorations);
  result.LineTable[2] = result.decorations.upperBaffle;
  result.LineTable[3] = result.decorations.lowerBaffle;

  PlaceLegend(fixedPixelsSafe ? nullptr : &view, detail, result);
  return result;
}

}  // namespace ruvo

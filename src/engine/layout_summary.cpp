// Legend and band labels of the diagram.
#include "engine/layout_summary.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/number_text.h"
#include "base/rounding.h"
#include "engine/arrangement.h"
#include "engine/summary_texts.h"

namespace ruvo {

int CountCentreRow(const LayoutResult& result) {
  if (result.tubeCount < 1) return 0;
  const CircleRecord& first = result.Tube(1);
  // With shifted columns the first tube lies half a column step out while the staggered rows between
  // have a tube on the axis: the centre column is then the column of the tubes nearest the axis (x >= 0).
  double columnFrom = -0.1;
  double columnTo = first.x + 0.1;
  if (result.shiftedColumns) {
    double nearest = first.x;
    for (int k = 1; k <= result.tubeCount; ++k) nearest = std::min(nearest, std::fabs(result.Tube(k).x));
    columnFrom = nearest - 0.1;
    columnTo = nearest + 0.1;
  }
  int cx = 0;
  int cy = 0;
  for (int k = 1; k <= result.tubeCount; ++k) {
    const CircleRecord& tube = result.Tube(k);
    cx += (columnFrom < tube.x) & (tube.x < columnTo);
    cy += (-0.1 < tube.y) & (tube.y < first.y + 0.1);
  }
  return cx > cy ? cx : cy;
}

namespace {

std::string PatternText(const LayoutResult& result) {
  using namespace summary_texts;
  const LayoutRequest& request = result.request;
  std::string text = (request.pattern == 0 ? kTriangular : kSquare).text();
  if (request.rotated) text += request.pattern == 0 ? kRotated30 : kRotated45;
  if (request.passCode == 1 || request.passCode == 6) text += result.centred ? kCentred : kStraddled;
  if (result.shiftedColumns) text += kColumnsShifted;
  return text;
}

struct Anchor {
  long double x;  // on the shell circle, mm
  long double y;
  int dy;         // pixels the text is lifted
};

// Anchors on the right half of the shell, formed in extended precision.
Anchor AnchorOf(BandAnchor anchor, long double ds) {
  switch (anchor) {
    case BandAnchor::Q1: return {std::sqrt(7.0L) * ds / 8, 3 * ds / 8, 0};
    case BandAnchor::Q2: return {ds * 4 / 8, 0, 16};
    case BandAnchor::Q3: return {2 * std::sqrt(3.0L) * ds / 8, 2 * ds / 8, 0};
    case BandAnchor::Q4: return {std::sqrt(15.0L) * ds / 8, 1 * ds / 8, 0};
  }
  return {0, 0, 0};
}

double ShareOf(BandShare share, const LayoutResult& result) {
  const double n = result.tubeCount;
  const double b = result.BandCount;
  const double inner = result.InnerBandCount;
  switch (share) {
    case BandShare::OutsideMainLanes: return n - b;
    case BandShare::MainBand: return b;
    case BandShare::MainBandLessInner: return b - inner;
    case BandShare::InnerBand: return inner;
  }
  return 0;
}

}  // namespace

std::string LimitDiameterLine(const LayoutResult& result, LengthUnit unit) {
  const char sep = result.request.decimalSeparator;
  const bool exact = result.request.exactLimit;
  const long double diameter = exact ? static_cast<long double>(2 * result.fieldLimitRadius)
                                     : static_cast<long double>(result.LayoutShellDiameter) - 2.0L * result.ss;
  std::string value;
  if (unit == LengthUnit::Millimetre) {
    value = FormatNumber(exact ? diameter : RoundHalfEven(diameter), sep);
  } else {
    value = RoundedText(InUnit(diameter, unit), kInchDecimals, sep);
    value += ' ';
    value += UnitName(unit);
  }
  return FormatText(exact ? summary_texts::kExactLimitDiameter : summary_texts::kLimitDiameter, {value});
}

void PlaceLegend(const ViewTransform* view, LayoutDetail detail, LayoutResult& result) {
  const bool texts = detail == LayoutDetail::Full;
  const char sep = result.request.decimalSeparator;
  const double Ds = result.LayoutShellDiameter;

  // Anchored at the lower-left corner of the square around the shell, 16 pixels per line downward.
  if (view) view->WorldToPixel(-Ds / 2, -Ds / 2);
  if (texts) {
    // Only a layout against the exact circle says so, with that circle's own diameter.
    const std::string lines[] = {
        LimitDiameterLine(result, LengthUnit::Millimetre),
        FormatText(summary_texts::kPattern, {PatternText(result)}),
        FormatText(summary_texts::kPasses, {std::to_string(result.passes)}),
        FormatText(summary_texts::kTubes, {FormatNumber(result.tubeCount, sep)}),
        FormatText(summary_texts::kCentreRowTubes, {FormatNumber(result.centreRowCount, sep)}),
    };
    for (int line = 0; line < 5; ++line) {
      result.legend.push_back({lines[line], -Ds / 2, -Ds / 2, -30, -16 * line});
    }
  }

  if (result.BandCount < 1 || (!texts && !view)) return;
  const ArrangementInfo* info = FindArrangement(result.request.passCode);
  if (info == nullptr) return;
  for (int i = 0; i < info->bandLabelCount; ++i) {
    const BandLabelRecipe& recipe = info->bandLabels[static_cast<size_t>(i)];
    const Anchor anchor = AnchorOf(recipe.anchor, Ds);
    const double x = static_cast<double>(anchor.x);
    const double y = static_cast<double>(anchor.y);
    if (view) view->WorldToPixel(x, y);
    if (texts) {
      const double value = ShareOf(recipe.share, result) / recipe.divisor;
      result.bandLabels.push_back({FormatNumber(value, sep), x, y, 16, anchor.dy});
    }
  }
}

}  // namespace ruvo

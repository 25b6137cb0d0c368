// Legend and band labels of the diagram.
#include "engine/layout_summary.h"

#include <cmath>
#include <string>

#include "base/number_text.h"
#include "base/rounding.h"

namespace ruvo {

int CountCentreRow(const LayoutResult& result) {
  if (result.tubeCount < 1) return 0;
  const CircleRecord& first = result.Tube(1);
  int cx = 0;
  int cy = 0;
  for (int k = 1; k <= result.tubeCount; ++k) {
    const CircleRecord& tube = result.Tube(k);
    cx += (-0.1 < tube.x) & (tube.x < first.x + 0.1);
    cy += (-0.1 < tube.y) & (tube.y < first.y + 0.1);
  }
  return cx > cy ? cx : cy;
}

namespace {

std::string PatternText(const LayoutRequest& request, bool centred) {
  std::string text = request.pattern == 0 ? "正三角形" : "正方形";
  if (request.rotated) text += request.pattern == 0 ? ",转角30°" : ",转角45°";
  if (request.passCode == 1 || request.passCode == 6) text += centred ? ",居中" : ",对中";
  return text;
}

struct BandLabel {
  long double x;  // anchor on the shell circle, mm
  long double y;
  int dy;         // pixels the text is lifted
  double value;   // tubes of one pass
};

}  // namespace

void WriteLegend(const LayoutRequest& request, bool centred, const DiagramPen& pen, LayoutResult& result) {
  result.centreRowCount = CountCentreRow(result);

  const char sep = request.decimalSeparator;
  const double Ds = request.Ds;
  const long double diameter = RoundHalfEven(static_cast<long double>(Ds) - 2.0L * request.ss);
  result.legend = {
      "限定园直径:" + FormatNumber(diameter, sep),
      "布管方式:" + PatternText(request, centred),
      "管程数:" + std::to_string(PassCount(request.passCode)),
      "布管数:" + FormatNumber(result.tubeCount, sep),
      "中心排管数:" + FormatNumber(result.centreRowCount, sep),
  };
  // Anchored at the lower-left corner of the square around the shell, 16 pixels per line downward.
  for (size_t line = 0; line < result.legend.size(); ++line) {
    pen.TextAtWorld(-30, -16 * static_cast<int>(line), result.legend[line], -Ds / 2, -Ds / 2);
  }

  result.bandLabels.clear();
  if (result.BandCount < 1) return;

  // Anchors on the right half of the shell, formed in extended precision.
  const long double ds = Ds;
  const BandLabel q1{std::sqrt(7.0L) * ds / 8, 3 * ds / 8, 0, 0};
  const BandLabel q2{ds * 4 / 8, 0, 16, 0};
  const BandLabel q3{2 * std::sqrt(3.0L) * ds / 8, 2 * ds / 8, 0, 0};
  const BandLabel q4{std::sqrt(15.0L) * ds / 8, 1 * ds / 8, 0, 0};

  const double n = result.tubeCount;
  const double b = result.BandCount;
  const double inner = result.InnerBandCount;
  std::vector<BandLabel> labels;
  auto add = [&labels](BandLabel anchor, double value) {
    anchor.value = value;
    labels.push_back(anchor);
  };
  switch (request.passCode) {
    case 6: add(q1, (n - b) / 4); add(q4, b / 2); break;
    case 8: add(q1, (n - b) / 4); add(q4, b / 4); break;
    case 10: add(q1, (n - b) / 4); add(q2, b / 2); break;
    case 12: add(q1, (n - b) / 2); add(q2, b / 2); break;
    case 42: case 43: add(q1, (n - b) / 2); add(q4, b / 2); break;
    case 62: add(q1, (n - b) / 2); add(q4, b / 4); break;
    case 63: add(q1, (n - b) / 4); add(q4, b / 2); break;
    case 82: add(q1, (n - b) / 2); add(q3, (b - inner) / 4); add(q2, inner / 2); break;
    default: break;
  }
  for (const BandLabel& label : labels) {
    std::string text = FormatNumber(label.value, sep);
    pen.TextAtWorld(16, label.dy, text, static_cast<double>(label.x), static_cast<double>(label.y));
    result.bandLabels.push_back(std::move(text));
  }
}

}  // namespace ruvo

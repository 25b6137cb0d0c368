// GB/T 14689 sheets and GB/T 14690 scales.
#include "export/release_paper.h"

#include <cmath>

namespace ruvo {
namespace {

// Paper dimensions in mm; PaperNamed swaps the two sides for landscape.
struct Size {
  const char* name;
  double shortSide;
  double longSide;
  double border;
};
constexpr Size kSizes[] = {
    {"A4", 210, 297, 10}, {"A3", 297, 420, 10}, {"A2", 420, 594, 10}, {"A1", 594, 841, 20}, {"A0", 841, 1189, 20}};
// Ascending: StandardScaleAtLeast returns the first step at or above its argument, so the order
// matters.
constexpr double kScaleSteps[] = {1, 1.5, 2, 2.5, 3, 4, 5, 6};

// The power of ten of N's decade: 10^k <= n < 10^(k+1), for n >= 1.
double Decade(double n) {
  // Example: Decade(250) multiplies through 1, 10, 100 and stops before 1000, giving 100.
  double decade = 1;
  while (decade * 10 <= n) decade *= 10;
  return decade;
}

}  // namespace

std::optional<PaperSheet> PaperNamed(const std::string& name, bool landscape) {
  for (const Size& size : kSizes) {
    if (name == size.name) {
      return PaperSheet{size.name, landscape, landscape ? size.longSide : size.shortSide,
                        landscape ? size.shortSide : size.longSide, size.border};
    }
  }
  return std::nullopt;
}

// A function-local static, built once on first call; its order matches kSizes.
const std::vector<std::string>& PaperNames() {
  static const std::vector<std::string> names = {"A4", "A3", "A2", "A1", "A0"};
  return names;
}

bool IsStandardScale(double n) {
  // The negated test also refuses NaN, which compares false.
  if (!(n >= 1) || !std::isfinite(n)) return false;
  const double decade = Decade(n);
  for (const double step : kScaleSteps) {
    // Relative: 1.5e3 read from text is 1500 exactly, but 1.5 times a large decade may round.
    if (std::fabs(n - step * decade) <= 1e-12 * n) return true;
  }
  return false;
}

double StandardScaleAtLeast(double n) {
  // Example: 2.2 has decade 1 and gives 2.5; 7 passes every step of its decade and falls through
  // to 10.
  if (!(n > 1)) return 1;
  const double decade = Decade(n);
  for (const double step : kScaleSteps) {
    if (step * decade >= n) return step * decade;
  }
  return decade * 10;
}

std::optional<PaperRequest> ReadPaperRequest(const std::string& text) {
  for (const Size& size : kSizes) {
    const std::string name = size.name;
    if (text == name) return PaperRequest{name, std::nullopt};
    // Comparisons are exact, so a lower-case suffix or name matches nothing.
    if (text == name + "L" || text == name + "-landscape") return PaperRequest{name, true};
    if (text == name + "P" || text == name + "-portrait") return PaperRequest{name, false};
  }
  return std::nullopt;
}

}  // namespace ruvo

// The GB 151 tie-rod and dummy-tube values.
#include "built/tube_sheet_rules.h"

#include <array>
#include <cstddef>

namespace ruvo {
namespace {

// GB/T 151 tie-rod tables as quoted in public engineering code: the diameter by tube diameter, and the
// least number by nominal shell diameter (DN below each band's limit) for rods of 10, 12 and 16 mm.
constexpr std::array<double, 18> kBandLimits = {400,  700,  900,  1300, 1500, 1800, 2000, 2300, 2600,
                                                2800, 3000, 3200, 3400, 3600, 3800, 4000, 5000, 6000};
constexpr std::array<double, 3> kColumnDiameters = {10, 12, 16};
constexpr std::array<std::array<int, 18>, 3> kLeastNumbers = {{
    {4, 6, 10, 12, 16, 18, 24, 32, 40, 48, 56, 64, 72, 80, 88, 98, 136, 178},
    {4, 4, 8, 10, 12, 14, 18, 24, 28, 32, 40, 44, 52, 56, 64, 68, 96, 124},
    {4, 4, 6, 6, 8, 10, 12, 14, 16, 20, 24, 26, 28, 32, 36, 40, 56, 74},
}};

class Gb151TubeSheetRules final : public TubeSheetRules {
 public:
  std::optional<double> TieRodDiameter(double d0) const override {
    if (d0 >= 10 && d0 <= 14) return 10;
    if (d0 > 14 && d0 < 25) return 12;
    if (d0 >= 25 && d0 <= 57) return 16;
    return std::nullopt;
  }

  std::optional<int> MinimumTieRods(double DN, double diameter) const override {
    if (!(diameter >= kColumnDiameters[0])) return std::nullopt;
    size_t column = 0;
    while (column + 1 < kColumnDiameters.size() && diameter >= kColumnDiameters[column + 1]) ++column;
    size_t band = 0;
    while (band < kBandLimits.size() && !(DN < kBandLimits[band])) ++band;
    if (band == kBandLimits.size()) return std::nullopt;  // DN 6000 and above: beyond the table
    return kLeastNumbers[column][band];
  }

  DummyTubeSpacing DummyTubes() const override { return {}; }
};

}  // namespace

const TubeSheetRules& StandardTubeSheetRules() {
  static const Gb151TubeSheetRules rules;
  return rules;
}

}  // namespace ruvo

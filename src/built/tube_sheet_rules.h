// The standard's rules for what a built tube sheet holds besides tubes: tie rods and dummy tubes.
// Behind one interface, so the rules come from one place (the shipped GB 151 reference data).
#pragma once

#include <optional>

namespace ruvo {

// Dummy tubes along a pass-partition lane: one every `usual` pitches, `least` to `most` allowed.
struct DummyTubeSpacing {
  int least = 4;
  int most = 6;
  int usual = 5;
};

class TubeSheetRules {
 public:
  virtual ~TubeSheetRules() = default;
  // The tie-rod diameter (mm) for tubes of outer diameter d0 (mm); none outside the table.
  virtual std::optional<double> TieRodDiameter(double d0) const = 0;
  // The least number of tie rods of `diameter` (mm) in a shell of nominal diameter DN (mm). A diameter
  // between the table's columns counts as the thinner column (more rods); none below the table.
  virtual std::optional<int> MinimumTieRods(double DN, double diameter) const = 0;
  virtual DummyTubeSpacing DummyTubes() const = 0;
};

// The GB 151 values.
const TubeSheetRules& StandardTubeSheetRules();

}  // namespace ruvo

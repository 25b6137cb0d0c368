// The impingement plate: its size and set-back from the nozzle's outside diameter, and whether the
// stream at the nozzle needs one.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

#include "base/user_error.h"
#include "built/impingement.h"
#include "built/tube_sheet_rules.h"
#include "standards/standards_data.h"

namespace ruvo {
namespace {

const Gb151TubeSheetRules& Rules() {
  static const standards::Gb151 values = standards::LoadGb151(std::nullopt);
  static const Gb151TubeSheetRules rules(values);
  return rules;
}

TEST(ImpingementPlate, SizedAndSetBackFromTheNozzlesOutsideDiameter) {
  // face: the plate's outer face from the shell's centre line, set back OD/4 from the shell where the
  // nozzle's outside wall meets it: sqrt(R² - OD²/4) - OD/4.
  const struct {
    double Ds;
    ImpingementRequest nozzle;
    double side;
    double face;
    double setBack;
    double gap;
  } cases[] = {
      // No outside diameter: the bore stands for it, and the escape area is just the nozzle's.
      {1000, {.nozzle = 200}, 250, 439.8979, 50, 50},
      {1000, {.nozzle = 200, .outsideDiameter = 219.1}, 269.1, 433.0762, 54.775, 56.8217},
      {600, {.nozzle = 150, .outsideDiameter = 168.3}, 218.3, 245.8812, 42.075, 44.5925},
      {1200, {.nozzle = 300, .side = NozzleSide::Bottom, .outsideDiameter = 323.9}, 373.9, 496.7552, 80.975, 84.1923},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Ds);
    const ImpingementPlate plate = PlaceImpingementPlate(c.Ds, c.nozzle, Rules());
    EXPECT_EQ(plate.OutsideTakenAsBore(), !c.nozzle.outsideDiameter);
    EXPECT_NEAR(plate.side, c.side, 1e-9);
    EXPECT_NEAR(plate.right - plate.left, c.side, 1e-9);
    EXPECT_NEAR(plate.setBack, c.setBack, 1e-4);
    EXPECT_NEAR(plate.gap, c.gap, 1e-4);
    const double outer = c.nozzle.side == NozzleSide::Top ? plate.top : -plate.bottom;
    EXPECT_NEAR(outer, c.face, 1e-4);
    EXPECT_NEAR(plate.top - plate.bottom, kImpingementPlateThickness, 1e-9);
    EXPECT_NEAR(plate.NozzleArea(), std::numbers::pi * c.nozzle.nozzle * c.nozzle.nozzle / 4, 1e-6);
    EXPECT_GE(plate.EscapeArea(), plate.NozzleArea() * (1 - 1e-12));
  }
}

TEST(ImpingementPlate, RefusesANozzleItCannotServe) {
  const ImpingementRequest refused[] = {
      {.nozzle = 0},
      {.nozzle = 200, .outsideDiameter = 199},  // thinner outside than inside
      {.nozzle = 200, .outsideDiameter = NAN},
      {.nozzle = 700, .outsideDiameter = 820},  // wider than the shell
      {.nozzle = 760},                          // no room between the plate and the centre
  };
  for (const ImpingementRequest& nozzle : refused) {
    EXPECT_THROW(PlaceImpingementPlate(800, nozzle, Rules()), UserError) << nozzle.nozzle;
  }
}

TEST(ImpingementPlate, NeededByTheStreamAtTheNozzle) {
  // TEMA's limits of rho v2 (kg/(m·s²)): 2232 for a clean single phase, 744 for other liquids, none for
  // a saturated vapour, gas or two-phase mixture, which always needs a plate. At the limit: not needed.
  const struct {
    NozzleFluid fluid;
    std::optional<double> rhoV2;
    bool needed;
  } cases[] = {
      {NozzleFluid::Clean, std::nullopt, false}, {NozzleFluid::Clean, 1000, false},
      {NozzleFluid::Clean, 2232, false},         {NozzleFluid::Clean, 2232.5, true},
      {NozzleFluid::Liquid, std::nullopt, false}, {NozzleFluid::Liquid, 744, false},
      {NozzleFluid::Liquid, 745, true},          {NozzleFluid::Liquid, 1000, true},
      {NozzleFluid::TwoPhase, std::nullopt, true}, {NozzleFluid::TwoPhase, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(NameOf(c.fluid) + std::string(" ") + (c.rhoV2 ? std::to_string(*c.rhoV2) : "none"));
    EXPECT_EQ(ImpingementPlateNeeded(InletStream{c.rhoV2, c.fluid}, Rules()), c.needed);
  }
}

}  // namespace
}  // namespace ruvo

// The plate and its holes before any solid is made: which holes go through, which are blind, and the
// plates refused.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "base/messages.h"
#include "base/user_error.h"
#include "solid/sheet_holes.h"

namespace ruvo::solid {
namespace {

TEST(SheetHoles, VolumeIsThePlateLessEveryHole) {
  const SheetHoles holes{{{0, 0, 10}, {30, 0, 10}}, {{0, 30, 8}}, 12};
  const TubeSheetPlate plate{.thickness = 40, .diameter = 100};
  const long double pi = std::numbers::pi_v<long double>;
  const long double expected = pi * 50 * 50 * 40 - 2 * pi * 5 * 5 * 40 - pi * 4 * 4 * 12;
  EXPECT_NEAR(static_cast<double>(PlateVolume(holes, plate)), static_cast<double>(expected), 1e-6);
}

TEST(SheetHoles, PlatesThatCannotHoldTheirHolesAreRefused) {
  const SheetHoles holes{{{40, 0, 10}}, {{0, 30, 8}}, 12};
  const struct {
    TubeSheetPlate plate;
    const char* message;  // nullptr: accepted
  } cases[] = {
      {{40, 100}, nullptr},
      {{0, 100}, messages::kSheetSizeNotPositive},
      {{40, -1}, messages::kSheetSizeNotPositive},
      {{NAN, 100}, messages::kSheetSizeNotPositive},
      {{12, 100}, messages::kSheetThinnerThanThread},    // the thread's depth is the whole plate
      {{40, 90}, messages::kSheetTooSmallForHoles},      // the hole at 40 with radius 5 reaches the rim
      {{40, 90.0001}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.plate.thickness) + " x " + std::to_string(c.plate.diameter));
    if (c.message == nullptr) {
      EXPECT_NO_THROW(CheckPlate(holes, c.plate));
      continue;
    }
    try {
      CheckPlate(holes, c.plate);
      ADD_FAILURE() << "accepted";
    } catch (const UserError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace ruvo::solid

// Paper and scale of the PDF: standard scales, the smallest sheet that holds the drawing.
#include <gtest/gtest.h>

#include <optional>

#include "picture/paper.h"

namespace ruvo::picture {
namespace {

TEST(Paper, StandardScalesAtOrAbove) {
  const std::pair<double, double> cases[] = {
      {0.3, 1}, {1, 1}, {1.01, 2}, {2, 2}, {2.1, 5}, {5, 5}, {7.5, 10}, {10, 10},
      {10.5, 20}, {37, 50}, {50.1, 100}, {180, 200}, {2001, 5000},
  };
  for (const auto& [n, scale] : cases) EXPECT_EQ(StandardScaleAtLeast(n), scale) << n;
}

TEST(Paper, SmallestSheetThatHoldsTheDrawing) {
  struct Case {
    double width, height;  // mm at true size
    std::optional<double> scale;
    const char* paper;  // nullptr: does not fit
    bool landscape;
    double chosenScale;
  };
  // Usable areas with 10 mm margins: A4 190 x 277, A3 277 x 400.
  const Case cases[] = {
      // The sheet of a 1200 mm shell (1536 x 1428 mm): A3 needs 1 : 5.55, so 1 : 10, on A4.
      {1536, 1428, std::nullopt, "A4", true, 10},
      // 800 mm shell (1024 x 952): A3 needs 1 : 3.7, so 1 : 5, which A4 cannot hold; A3 landscape.
      {1024, 952, std::nullopt, "A3", true, 5},
      // Tall drawings turn portrait.
      {100, 300, std::nullopt, "A3", false, 1},
      {100, 250, std::nullopt, "A4", false, 1},
      // The user's scale: the smallest sheet that holds it.
      {1024, 952, 10, "A4", true, 10},
      {1024, 952, 4, "A3", true, 4},
      {1024, 952, 3, nullptr, false, 0},
      {5000, 5000, 7.5, nullptr, false, 0},
      // Exactly the usable area still fits.
      {2770, 1900, 10, "A4", true, 10},
  };
  for (const Case& c : cases) {
    const std::optional<Paper> paper = ChoosePaper(c.width, c.height, c.scale);
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " at " << c.scale.value_or(0));
    if (c.paper == nullptr) {
      EXPECT_FALSE(paper.has_value());
      continue;
    }
    ASSERT_TRUE(paper.has_value());
    EXPECT_EQ(paper->name, c.paper);
    EXPECT_EQ(paper->landscape, c.landscape);
    EXPECT_EQ(paper->scale, c.chosenScale);
    EXPECT_EQ(paper->width > paper->height, c.landscape);
  }
}

}  // namespace
}  // namespace ruvo::picture

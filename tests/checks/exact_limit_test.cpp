// The exact limit circle: a one-pass layout against it holds exactly the lattice points whose tube
// lies inside Ds/2 - ss or touches it, in every pattern and row rule; the lanes stay where they were.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/layout.h"
#include "support/layout_fixture.h"

namespace ruvo {
namespace {

// Rows at first + j * rowStep (j >= 0) and their mirror images, every other row shifted by `shift`,
// centres column apart; counted in extended precision from the products, not by stepping.
long long LatticeCount(const LayoutRequest& r, double ss) {
  const long double Pt = r.Pt;
  const long double s3 = std::sqrt(3.0L), s2 = std::sqrt(2.0L);
  long double rowStep, column, shift;
  if (r.pattern == 0) {
    rowStep = r.rotated ? Pt / 2 : s3 * Pt / 2;
    column = r.rotated ? s3 * Pt : Pt;
    shift = r.rotated ? s3 * Pt / 2 : Pt / 2;
  } else {
    rowStep = r.rotated ? s2 * Pt / 2 : Pt;
    column = r.rotated ? s2 * Pt : Pt;
    shift = r.rotated ? s2 * Pt / 2 : 0;
  }
  const long double first = r.centred ? 0 : Pt / 2;
  const long double reach = static_cast<long double>(r.Ds) / 2 - ss - static_cast<long double>(r.d0) / 2 + 1e-9L;
  long long count = 0;
  for (long long j = 0;; ++j) {
    const long double y = first + j * rowStep;
    if (y > reach) break;
    for (long long i = 0;; ++i) {
      const long double x = (j % 2 ? shift : 0) + i * column;
      if (std::sqrt(x * x + y * y) > reach) break;
      count += (x > 0 ? 2 : 1) * (y > 0 ? 2 : 1);
    }
  }
  return count;
}

LayoutRequest OnePass(double Ds, double d0, double Pt, double ss, int pattern, bool rotated, bool centred) {
  LayoutRequest request;
  request.Ds = Ds;
  request.d0 = d0;
  request.Pt = Pt;
  request.ss = ss;
  request.pattern = pattern;
  request.rotated = rotated;
  request.centred = centred;
  request.exactLimit = true;
  return request;
}

TEST(ExactLimit, OnePassCountsEqualTheLatticeCount) {
  std::mt19937 random(20);
  std::uniform_real_distribution<double> shell(150, 2400), tube(8, 60), pitchFactor(1.05, 1.8), clearance(3, 30);
  for (int n = 0; n < 150; ++n) {
    const double Ds = std::round(shell(random) * 4) / 4;
    const double d0 = std::round(tube(random) * 10) / 10;
    const double Pt = std::round(d0 * pitchFactor(random) * 100) / 100;
    const double ss = std::round(clearance(random) * 8) / 8;
    for (int pattern : {0, 1}) {
      for (bool rotated : {false, true}) {
        for (bool centred : {true, false}) {
          const LayoutRequest request = OnePass(Ds, d0, Pt, ss, pattern, rotated, centred);
          EXPECT_EQ(LayoutTubes(request).tubeCount, LatticeCount(request, ss))
              << "Ds " << Ds << " d0 " << d0 << " Pt " << Pt << " ss " << ss << " pattern " << pattern
              << (rotated ? " rotated" : "") << (centred ? "" : " straddled");
        }
      }
    }
  }
}

TEST(ExactLimit, TouchingTubesAreInside) {
  // r = 846/2 - 20 - 19 = 384 mm is exactly 8 pitches: the tubes at the ends of the centre row touch.
  const LayoutRequest request = OnePass(846, 38, 48, 20, 0, false, true);
  EXPECT_EQ(LatticeCount(request, 20), 241);
  EXPECT_EQ(LayoutTubes(request).tubeCount, 241);
}

TEST(ExactLimit, OnlyTheBoundAndTheLegendChange) {
  RequestTexts texts{.headType = 1, .Ds = "1780", .pass = "6"};
  const LayoutResult drawn = test::LayOut(texts);
  texts.exactLimit = true;
  const LayoutResult exact = test::LayOut(texts);
  EXPECT_EQ(exact.effectiveLimitRadius, drawn.effectiveLimitRadius);  // the lanes' radius
  EXPECT_EQ(exact.fieldLimitRadius, 883.75);
  EXPECT_EQ(exact.CircleTable[1].r, 883.75);
  EXPECT_EQ(drawn.CircleTable[1].r, 884);
  EXPECT_EQ(exact.legend[0].text, "限定园直径:1767.5 (精确)");
  EXPECT_EQ(drawn.legend[0].text, "限定园直径:1768");
  for (size_t line = 1; line < 3; ++line) EXPECT_EQ(exact.legend[line], drawn.legend[line]);
  for (int k = 1; k <= exact.tubeCount; ++k) {
    const CircleRecord& tube = exact.Tube(k);
    EXPECT_LE(std::sqrt(tube.x * tube.x + tube.y * tube.y) + tube.r, 883.75 + 1e-9);
  }
}

}  // namespace
}  // namespace ruvo

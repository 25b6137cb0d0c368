// Shifted columns (列跨中): the lattice moved half a column step along the horizontal axis, checked
// against a lattice counted by brute force, by its mirror symmetry and pitch, and where the plates on
// the vertical axis leave it without effect.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <utility>

#include "engine/arrangement.h"
#include "engine/heat_transfer_area.h"
#include "engine/compartments.h"
#include "support/layout_fixture.h"

namespace ruvo {
namespace {

struct Pattern {
  int pattern;
  bool rotated;
};
const Pattern kPatterns[] = {{0, false}, {0, true}, {1, false}, {1, true}};

RequestTexts Texts(const std::string& Ds, const std::string& d0, const std::string& Pt, Pattern p, bool centred,
                   bool shift, const std::string& pass = "1") {
  RequestTexts texts;
  texts.Ds = Ds;
  texts.d0 = d0;
  texts.Pt = Pt;
  texts.pattern = p.pattern;
  texts.rotated = p.rotated;
  texts.centred = centred;
  texts.shiftColumns = shift;
  texts.pass = pass;
  return texts;
}

// The lattice of the pattern with a point at (xShift, y0), mirrored about the horizontal axis as the
// row rule does, counted over every integer column: the points strictly inside Rl - d0/2.
int BruteForceCount(const LayoutResult& r, double xShift) {
  const LayoutRequest& q = r.request;
  const double Pt = q.Pt;
  double dy = 0, dx = 0, odd = 0;
  if (q.pattern == 0) {
    dy = q.rotated ? Pt / 2 : std::sqrt(3.0) * Pt / 2;
    dx = q.rotated ? std::sqrt(3.0) * Pt : Pt;
    odd = dx / 2;
  } else {
    dy = q.rotated ? std::sqrt(2.0) * Pt / 2 : Pt;
    dx = q.rotated ? std::sqrt(2.0) * Pt : Pt;
    odd = q.rotated ? dx / 2 : 0;
  }
  const double reach = r.effectiveLimitRadius - q.d0 / 2;
  const double y0 = r.centred ? 0 : Pt / 2;
  int count = 0;
  for (int row = 0; y0 + row * dy < reach; ++row) {
    const double y = y0 + row * dy;
    const int images = y > 1e-30 ? 2 : 1;
    const double start = (row % 2 == 0 ? 0 : odd) + xShift;
    for (int j = -static_cast<int>(reach / dx) - 2; j <= static_cast<int>(reach / dx) + 2; ++j) {
      const double x = start + j * dx;
      if (std::hypot(x, y) < reach) count += images;
    }
  }
  return count;
}

double ColumnStep(const LayoutResult& r) {
  const double Pt = r.request.Pt;
  return r.request.pattern == 0 ? (r.request.rotated ? std::sqrt(3.0) * Pt : Pt)
                                : (r.request.rotated ? std::sqrt(2.0) * Pt : Pt);
}

TEST(ColumnShift, OnePassFieldIsTheLatticeMovedHalfAColumnStep) {
  const char* shells[][3] = {{"800", "25", "32"}, {"540", "25", "32"}, {"1224", "19", "25"}, {"333", "19", "25"}};
  for (const Pattern p : kPatterns) {
    for (const bool centred : {true, false}) {
      for (const auto& s : shells) {
        SCOPED_TRACE(std::string(s[0]) + " pattern " + std::to_string(p.pattern) + " rotated " +
                     std::to_string(p.rotated) + " centred " + std::to_string(centred));
        const LayoutResult plain = test::LayOut(Texts(s[0], s[1], s[2], p, centred, false));
        const LayoutResult shifted = test::LayOut(Texts(s[0], s[1], s[2], p, centred, true));
        EXPECT_TRUE(shifted.shiftedColumns);
        EXPECT_EQ(plain.tubeCount, BruteForceCount(plain, 0));
        EXPECT_EQ(shifted.tubeCount, BruteForceCount(shifted, ColumnStep(shifted) / 2));
      }
    }
  }
}

TEST(ColumnShift, MirrorSymmetricAtFullPitchWithTheAxisRowOffTheVerticalAxis) {
  for (const Pattern p : kPatterns) {
    for (const bool centred : {true, false}) {
      const LayoutResult r = test::LayOut(Texts("800", "25", "32", p, centred, true));
      SCOPED_TRACE("pattern " + std::to_string(p.pattern) + " rotated " + std::to_string(p.rotated));
      std::set<std::pair<double, double>> centres;
      for (int k = 1; k <= r.tubeCount; ++k) centres.insert({r.Tube(k).x, r.Tube(k).y});
      ASSERT_EQ(centres.size(), static_cast<size_t>(r.tubeCount));
      const double firstRow = r.Tube(1).y;
      for (const auto& [x, y] : centres) {
        EXPECT_TRUE(centres.count({-x, y}) && centres.count({x, -y})) << x << "," << y;
        // The row nearest the horizontal axis, and every tube of the plain square, leave the vertical axis.
        if (y == firstRow || (p.pattern == 1 && !p.rotated)) {
          EXPECT_GT(std::fabs(x), 1) << x << "," << y;
        }
      }
      // No two tubes closer than the pitch (the lattice is moved whole, not pulled apart).
      for (int a = 1; a <= r.tubeCount; ++a) {
        for (int b = a + 1; b <= r.tubeCount; ++b) {
          const double gap = std::hypot(r.Tube(a).x - r.Tube(b).x, r.Tube(a).y - r.Tube(b).y);
          ASSERT_GE(gap, 32 - 1e-9) << a << " " << b;
        }
      }
    }
  }
}

TEST(ColumnShift, PlatesOnTheVerticalAxisDecideAndTheOthersShift) {
  for (const ArrangementInfo& info : Arrangements()) {
    const std::string pass(info.text);
    const bool plateOnAxis = info.verticalPlate != VerticalPlate::None;
    for (const Pattern p : kPatterns) {
      const LayoutResult plain = test::LayOut(Texts("800", "25", "32", p, true, false, pass));
      const LayoutResult shifted = test::LayOut(Texts("800", "25", "32", p, true, true, pass));
      SCOPED_TRACE(pass + " pattern " + std::to_string(p.pattern) + " rotated " + std::to_string(p.rotated));
      EXPECT_EQ(shifted.shiftedColumns, !plateOnAxis);
      EXPECT_EQ(AllowsColumnShift(info.code), !plateOnAxis);
      if (plateOnAxis) {
        EXPECT_EQ(shifted.CircleTable, plain.CircleTable);
        EXPECT_EQ(shifted.legend, plain.legend);
      } else {
        EXPECT_NE(shifted.CircleTable, plain.CircleTable);
        // Every tube stays in a compartment of its own pass count: the lanes still hold.
        EXPECT_EQ(BalanceOf(shifted).tubes.size(), static_cast<size_t>(info.passes));
      }
    }
  }
}

TEST(ColumnShift, LegendNamesItAndTheCentreColumnIsTheOneNearestTheAxis) {
  // Square: every column lies half a step off the axis; the centre column is the one at +Pt/2.
  const LayoutResult square = test::LayOut(Texts("800", "25", "32", {1, false}, true, true));
  EXPECT_EQ(square.legend[1].text, "布管方式:正方形,居中,列跨中");
  int column = 0, row = 0;
  for (int k = 1; k <= square.tubeCount; ++k) {
    column += std::fabs(square.Tube(k).x - 16) < 0.1;
    row += std::fabs(square.Tube(k).y) < 0.1;
  }
  EXPECT_EQ(square.centreRowCount, std::max(column, row));
  const LayoutResult twoPass = test::LayOut(Texts("800", "25", "32", {0, false}, true, true, "2"));
  EXPECT_EQ(twoPass.legend[1].text, "布管方式:正三角形,列跨中");
}

TEST(HeatTransferArea, OutsideSurfaceOfEveryTubeInAllAndPerPass) {
  RequestTexts texts;
  EXPECT_FALSE(HeatTransferAreaOf(test::LayOut(texts), TubeCompartments(test::LayOut(texts))));
  texts.tubeLength = "6000";
  const LayoutResult one = test::LayOut(texts);
  const auto area = HeatTransferAreaOf(one, TubeCompartments(one));
  ASSERT_TRUE(area);
  EXPECT_EQ(one.tubeCount, 475);
  EXPECT_DOUBLE_EQ(area->total, std::numbers::pi * 0.025 * 6 * 475);
  EXPECT_EQ(area->perPass.size(), 1u);

  texts.pass = "8-2";
  const LayoutResult eight = test::LayOut(texts);
  const auto perPass = HeatTransferAreaOf(eight, TubeCompartments(eight));
  const PassBalance balance = BalanceOf(eight);
  ASSERT_EQ(perPass->perPass.size(), balance.tubes.size());
  double sum = 0;
  for (size_t c = 0; c < balance.tubes.size(); ++c) {
    EXPECT_DOUBLE_EQ(perPass->perPass[c], std::numbers::pi * 0.025 * 6 * balance.tubes[c]) << c;
    sum += perPass->perPass[c];
  }
  EXPECT_NEAR(sum, perPass->total, 1e-9);
}

TEST(HeatTransferArea, TubeLengthIsReadLastAndNeverNegative) {
  RequestTexts texts;
  texts.tubeLength = "  ";
  EXPECT_EQ(ReadRequest(texts, '.').tubeLength, 0);
  texts.tubeLength = "4500,5";
  EXPECT_EQ(ReadRequest(texts, ',').tubeLength, 4500.5);
  texts.tubeLength = "-1";
  EXPECT_THROW(ReadRequest(texts, '.'), UserError);
  // An earlier box's error comes first.
  texts.Pt = "x";
  texts.tubeLength = "y";
  try {
    ReadRequest(texts, '.');
    FAIL();
  } catch (const UserError& e) {
    EXPECT_STREQ(e.what(), "'x' is not a valid floating point value");
  }
}

}  // namespace
}  // namespace ruvo

// The drilling order and the spatial queries of the layout view, against plain scans of the tubes.
#include "app/tube_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <sstream>
#include <tuple>
#include <vector>

#include "export/drilling_list.h"
#include "support/layout_fixture.h"

namespace ruvo::test {
namespace {

using app::TubeIndex;

// One parameterised layout: a name used as the test-name suffix, and the request texts that SetUp
// lays out.
struct Case {
  const char* name;
  RequestTexts texts;
};

// Each entry runs every TEST_P below once, and fields left out keep RequestTexts' defaults. Names
// go to gtest unchanged, so they must stay letters, digits and underscores.
const Case kCases[] = {
    {"default", RequestTexts{.pass = "1"}},
    {"six_passes", RequestTexts{.pass = "6"}},
    {"square_turned", RequestTexts{.pass = "4", .pattern = 1, .rotated = true}},
    {"triangle_turned_12", RequestTexts{.Ds = "1200", .d0 = "19", .Pt = "25", .pass = "12", .rotated = true}},
    {"eight_two", RequestTexts{.pass = "8-2"}},
    {"large_shell", RequestTexts{.Ds = "4200", .d0 = "10", .Pt = "13", .pass = "6"}},
};

class TubeIndexTest : public ::testing::TestWithParam<Case> {
 protected:
  // The index is built from the finished layout, so LayOut must run before the TubeIndex is
  // assigned.
  void SetUp() override {
    result_ = LayOut(GetParam().texts);
    index_ = TubeIndex(result_);
  }
  LayoutResult result_;
  TubeIndex index_;
};

// Rows from the top, left to right: the order of (-y, x), every tube once.
TEST_P(TubeIndexTest, DrillingOrderIsRowsFromTheTopLeftToRight) {
  // Tube numbers are 1-based, so iota starts at 1. Sorting on (-y, x) puts the highest y first and
  // smaller x first within a row; for example, tubes at (0,10), (5,10) and (0,0) come out in that
  // order.
  std::vector<int> expected(static_cast<size_t>(result_.tubeCount));
  std::iota(expected.begin(), expected.end(), 1);
  std::sort(expected.begin(), expected.end(), [&](int a, int b) {
    return std::make_tuple(-result_.Tube(a).y, result_.Tube(a).x) < std::make_tuple(-result_.Tube(b).y, result_.Tube(b).x);
  });
  ASSERT_EQ(index_.size(), result_.tubeCount);
  // Row and column are 1-based, like the Place they are checked against. A new row starts whenever
  // y differs exactly from the previous tube's, so tubes in one row must share an identical y.
  int row = 0;
  int column = 0;
  for (int p = 0; p < index_.size(); ++p) {
    ASSERT_EQ(index_.TubeAt(p), expected[static_cast<size_t>(p)]) << "position " << p;
    const bool newRow = p == 0 || result_.Tube(expected[static_cast<size_t>(p - 1)]).y != result_.Tube(expected[static_cast<size_t>(p)]).y;
    row += newRow ? 1 : 0;
    column = newRow ? 1 : column + 1;
    const TubeIndex::Place place = index_.PlaceOf(index_.TubeAt(p));
    ASSERT_EQ(place.number, p + 1);
    ASSERT_EQ(place.row, row);
    ASSERT_EQ(place.column, column);
  }
  // After the loop, row holds the count of distinct y values, and that count must match the
  // index's row list.
  EXPECT_EQ(static_cast<int>(index_.rows().size()), row);
}

// The view names each hole as the drilling list of either order does: number, row and column of its
// line, at its centre.
TEST_P(TubeIndexTest, PlacesAreThoseOfTheDrillingList) {
  // Each path gets its own index built from the same result, and the fixture's index is not used
  // here.
  for (const DrillingPath path : {DrillingPath::Rows, DrillingPath::Serpentine}) {
    SCOPED_TRACE(NameOf(path));
    const TubeIndex index(result_, path);
    std::istringstream lines(FormatDrillingList(UneditedTubeSheet(result_), {.path = path}));
    std::string line;
    std::getline(lines, line);  // the header
    struct Listed {
      int row = 0, column = 0;
      double x = 0, y = 0;
    };
    // Slot 0 is left unused so that a hole number indexes the vector directly. A place number
    // beyond the list makes at() throw instead of reading past the end.
    std::vector<Listed> byNumber(static_cast<size_t>(index.size()) + 1);
    for (int i = 1; i <= index.size(); ++i) {
      ASSERT_TRUE(std::getline(lines, line));
      int number = 0;
      Listed l;
      ASSERT_EQ(std::sscanf(line.c_str(), "%d,%lf,%lf,%d,%d", &number, &l.x, &l.y, &l.row, &l.column), 5) << line;
      ASSERT_EQ(number, i);
      byNumber[static_cast<size_t>(i)] = l;
    }
    for (int p = 0; p < index.size(); ++p) {
      const TubeIndex::Place place = index.PlaceOf(index.TubeAt(p));
      // NumberAt must agree with PlaceOf, which ties each drilling position to its line in the
      // list.
      ASSERT_EQ(index.NumberAt(p), place.number);
      const Listed& l = byNumber.at(static_cast<size_t>(place.number));
      ASSERT_EQ(place.row, l.row);
      ASSERT_EQ(place.column, l.column);
      // The list's centres are to the micrometre.
      ASSERT_NEAR(index.XAt(p), l.x, 0.0005);
      ASSERT_NEAR(index.YAt(p), l.y, 0.0005);
    }
  }
}

// Boxes as fractions of the shell radius: inside, across an edge, beyond the shell, a line.
TEST_P(TubeIndexTest, TubesInABoxAreThoseAScanFinds) {
  // Each box is {xmin, xmax, ymin, ymax} in units of R. {-1,1,0,0} has zero height and catches
  // only tubes lying exactly on y = 0, and {0.01,0.011,-1,1} is a strip that may catch none.
  const double R = result_.CircleTable[0].r;
  const double boxes[][4] = {{-1, 1, -1, 1},         {-0.2, 0.3, -0.1, 0.25}, {0.7, 2, 0.1, 0.5},
                             {-3, -2, -3, -2},       {-1, 1, 0, 0},           {0.01, 0.011, -1, 1}};
  for (const auto& box : boxes) {
    // The scan uses closed bounds and walks positions in drilling order. ForEachIn must therefore
    // include the edges and report positions in that same ascending order for the vectors to
    // match.
    std::vector<int> expected;
    for (int p = 0; p < index_.size(); ++p) {
      const CircleRecord& tube = result_.Tube(index_.TubeAt(p));
      if (tube.x >= box[0] * R && tube.x <= box[1] * R && tube.y >= box[2] * R && tube.y <= box[3] * R) {
        expected.push_back(p);
      }
    }
    std::vector<int> found;
    index_.ForEachIn(box[0] * R, box[1] * R, box[2] * R, box[3] * R, [&](int p) { found.push_back(p); });
    EXPECT_EQ(found, expected) << box[0] << " " << box[1] << " " << box[2] << " " << box[3];
  }
}

// The grid steps R/12.3 in x and R/11.7 in y, so sample points land between tube centres as well
// as near them. The reach is half the pitch.
TEST_P(TubeIndexTest, NearestTubeIsTheOneAScanFinds) {
  const double R = result_.CircleTable[0].r;
  const double reach = result_.request.Pt / 2;
  for (int i = -12; i <= 12; ++i) {
    for (int j = -12; j <= 12; ++j) {
      const double x = i * R / 12.3;
      const double y = j * R / 11.7;
      // Starting best at reach squared and comparing with <= counts a tube exactly at the reach,
      // so TubeNear's reach is inclusive. Only the distance is compared, so ties may return either
      // tube.
      double best = reach * reach;
      bool any = false;
      for (int k = 1; k <= result_.tubeCount; ++k) {
        const double d = (result_.Tube(k).x - x) * (result_.Tube(k).x - x) + (result_.Tube(k).y - y) * (result_.Tube(k).y - y);
        if (d <= best) {
          best = d;
          any = true;
        }
      }
      const int found = index_.TubeNear(x, y, reach);
      ASSERT_EQ(found != 0, any) << x << ", " << y;
      if (found != 0) {
        const CircleRecord& tube = result_.Tube(found);
        EXPECT_DOUBLE_EQ((tube.x - x) * (tube.x - x) + (tube.y - y) * (tube.y - y), best);
      }
    }
  }
}

// The suffix is the case name, so a failure reads as Layouts/TubeIndexTest.<test>/six_passes.
INSTANTIATE_TEST_SUITE_P(Layouts, TubeIndexTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Tube numbers start at 1, so 0 means no tube. An empty layout must give 0 even with a reach of
// 100.
TEST(TubeIndex, EmptyLayoutHasNoTubes) {
  const TubeIndex index{LayoutResult{}};
  EXPECT_EQ(index.size(), 0);
  EXPECT_EQ(index.TubeNear(0, 0, 100), 0);
}

}  // namespace
}  // namespace ruvo::test

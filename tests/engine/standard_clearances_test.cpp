// GB 151 defaults and when they are applied.
#include <gtest/gtest.h>

#include "drawing/recording_surface.h"
#include "engine/layout.h"
#include "engine/standard_clearances.h"

namespace ruvo {
namespace {

TEST(StandardPartitionClearance, TableRowsAndTheFormulaAbove57) {
  const struct {
    double d0, bs;
  } cases[] = {
      {25, 9.5}, {24, 9.5},  // the row of 25: 44 - 25, not 44 - 24
      {57, 11.5}, {57.5, 12.25}, {60, 12.5}, {100, 15.5}, {10, 9}, {8, 9}, {0, 9}, {19, 9.5}, {50, 13},
  };
  // Small diameters, down to 0, keep the smallest clearance of 9; a d0 of 24 takes the value of
  // the 25 row.
  for (const auto& c : cases) EXPECT_EQ(StandardPartitionClearance(PartitionPitchTable, c.d0), c.bs) << c.d0;
}

TEST(StandardShellClearance, FixedTubesheetAndFloatingHead) {
  const struct {
    int head;
    double Ds, d0, ss;
  } cases[] = {
      {1, 800, 25, 6.25},  {1, 800, 19, 4.75},  {0, 700, 25, 17.5},  {0, 700.5, 25, 22.5},
      {0, 1000, 25, 22.5}, {0, 1000.1, 25, 23.5}, {-1, 700, 25, 17.5}, {2, 1200, 25, 23.5},
  };
  for (const auto& c : cases) {
    // head 1 gives d0/4 (25 → 6.25, 19 → 4.75); head 0 gives 17.5 up to Ds 700, 22.5 above that up
    // to 1000, and 23.5 beyond; -1 and 2 follow the head-0 values.
    EXPECT_EQ(StandardShellClearance(c.head, c.Ds, c.d0), c.ss) << c.head << " " << c.Ds << " " << c.d0;
  }
}

TEST(LayoutTubes, FillsUnsetClearances) {
  const struct {
    double bsIn, bsOut;
  } cases[] = {{0, 9.5}, {-3, 9.5}, {1e-30, 1e-30}, {0.5, 0.5}};
  for (const auto& c : cases) {
    LayoutRequest request;
    request.bs = c.bsIn;
    // A bs of zero or below is replaced by 9.5 for the default d0 of 25, any positive bs is kept
    // as given, however small, and ss falls to 22.5 for the default request.
    const LayoutResult result = LayoutTubes(request);
    EXPECT_EQ(result.bs, c.bsOut) << c.bsIn;
    EXPECT_EQ(result.ss, 22.5);
  }
}

}  // namespace
}  // namespace ruvo

// The arrangement table: the pass selector's 13 items, their codes and passes, and what the walk
// and the window read from it.
#include <gtest/gtest.h>

#include <set>

#include "engine/arrangement.h"
#include "engine/pass_code.h"
#include "support/layout_fixture.h"

namespace ruvo {
namespace {

TEST(Arrangements, OneRowPerSelectorItemInItsOrder) {
  const char* items[] = {"1", "2", "4", "6", "8", "10", "12", "2-2", "4-2", "4-3", "6-2", "6-3", "8-2"};
  std::set<PassCode> codes;
  for (int i = 0; i < kArrangementCount; ++i) {
    const ArrangementInfo& info = Arrangements()[static_cast<size_t>(i)];
    EXPECT_EQ(info.text, items[i]);
    EXPECT_EQ(info.code, PassCodeFromText(items[i]));
    EXPECT_EQ(info.passes, PassCount(info.code));
    EXPECT_EQ(&InfoOf(info.arrangement), &info);
    EXPECT_EQ(ArrangementOf(info.code), info.arrangement);
    codes.insert(info.code);
    // The window offers the axis choice only where a centred row is possible.
    EXPECT_TRUE(!info.axisChoiceOffered || info.centredRowAllowed) << info.text;
    // Band labels only where a main lane makes a band.
    EXPECT_EQ(info.bandLabelCount > 0, info.mainLane != 0) << info.text;
  }
  EXPECT_EQ(codes.size(), 13u);
  EXPECT_EQ(FindArrangement(3), nullptr);
  EXPECT_EQ(ArrangementOf(0), std::nullopt);
}

// A row on the horizontal axis exactly where the table allows it and the request asks for it.
TEST(Arrangements, CentredRowWhereAllowed) {
  for (const ArrangementInfo& info : Arrangements()) {
    const LayoutResult centred = test::LayOut(test::Request({.pass = std::string(info.text)}), false).result;
    bool rowOnAxis = false;
    for (int k = 1; k <= centred.tubeCount; ++k) rowOnAxis |= centred.Tube(k).y == 0;
    EXPECT_EQ(rowOnAxis, info.centredRowAllowed) << info.text;
    EXPECT_EQ(centred.centred, info.centredRowAllowed) << info.text;
  }
}

}  // namespace
}  // namespace ruvo

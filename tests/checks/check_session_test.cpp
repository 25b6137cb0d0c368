// The window's run of the checks, which keeps the pitch check's findings and the drilling numbers
// while an edit moves no hole, says what a run from nothing says: through kind edits, a removed hole,
// another unit, another rule set and another layout.
#include <gtest/gtest.h>

#include <memory>

#include "built/tube_sheet_edits.h"
#include "checks/check_session.h"
#include "checks/layout_checks.h"
#include "support/layout_fixture.h"

namespace ruvo::checks {
namespace {

void ExpectSame(const std::vector<CheckResult>& found, const std::vector<CheckResult>& expected, const char* step) {
  ASSERT_EQ(found.size(), expected.size()) << step;
  for (size_t i = 0; i < found.size(); ++i) {
    EXPECT_EQ(found[i].id, expected[i].id) << step;
    EXPECT_EQ(found[i].passed, expected[i].passed) << step << " " << expected[i].id;
    EXPECT_EQ(found[i].count, expected[i].count) << step << " " << expected[i].id;
    EXPECT_EQ(found[i].worst, expected[i].worst) << step << " " << expected[i].id;
    EXPECT_EQ(found[i].holes, expected[i].holes) << step << " " << expected[i].id;
    EXPECT_EQ(found[i].message, expected[i].message) << step << " " << expected[i].id;
  }
}

TEST(CheckSession, SaysWhatARunFromNothingSays) {
  // 6-3 at Pt 32: 40 pairs of holes too close, so the pitch check names holes by their numbers.
  const BaseLayout crowded(test::LayOut({.pass = "6-3"}));
  const BaseLayout plain(test::LayOut(RequestTexts{}));
  const CircleRecord& first = crowded.hole(0);
  const CircleRecord& second = crowded.hole(1);

  TubeSheetEdits plugged;
  SetHoleKinds(plugged, std::vector<HolePosition>{{first.x, first.y}}, HoleKind::Plugged);
  TubeSheetEdits tieRods = plugged;
  tieRods.components.tieRods = TieRodRequest{4};
  TubeSheetEdits removed = tieRods;
  SetHoleKinds(removed, std::vector<HolePosition>{{second.x, second.y}}, HoleKind::Removed);

  const struct {
    const char* step;
    const BaseLayout& base;
    TubeSheetEdits edits;
    standards::Standard standard;
    LengthUnit unit;
  } steps[] = {
      {"unedited", crowded, {}, standards::Standard::Gb151, LengthUnit::Millimetre},
      {"a hole plugged", crowded, plugged, standards::Standard::Gb151, LengthUnit::Millimetre},
      {"tie rods", crowded, tieRods, standards::Standard::Gb151, LengthUnit::Millimetre},
      {"a hole removed", crowded, removed, standards::Standard::Gb151, LengthUnit::Millimetre},
      {"in inches", crowded, removed, standards::Standard::Gb151, LengthUnit::Inch},
      {"under TEMA", crowded, removed, standards::Standard::Tema, LengthUnit::Inch},
      {"another layout", plain, {}, standards::Standard::Tema, LengthUnit::Inch},
      {"back", crowded, tieRods, standards::Standard::Gb151, LengthUnit::Millimetre},
  };
  CheckSession session;
  for (const auto& s : steps) {
    const auto built = std::make_shared<const BuiltLayout>(BuildTubeSheet(s.base, s.edits, s.standard));
    ExpectSame(session.Run(built, s.standard, s.unit), RunChecks(*built, s.standard, s.unit), s.step);
  }
}

}  // namespace
}  // namespace ruvo::checks

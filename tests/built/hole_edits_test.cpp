// Hand edits by position: kept across new layouts where their positions exist, dropped and counted
// where they do not; the drilling numbers are those of the edited layout; an unedited layout is its
// own self, byte for byte.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "built/free_position.h"
#include "built_fixture.h"
#include "export/drilling_list.h"
#include "export/script_writer.h"

namespace ruvo {
namespace {


// An empty edit list must leave edited false and give output identical to UneditedTubeSheet, down
// to the script and drilling-list text.
TEST(HoleEdits, NoEditsLeaveTheLayoutAsItIs) {
  const LayoutResult base = test::LayOut(RequestTexts{.pass = "6"});
  const BuiltLayout built = BuildTubeSheet(BaseLayout(base), {});
  EXPECT_FALSE(built.edited);
  EXPECT_EQ(built.layout.CircleTable, base.CircleTable);
  EXPECT_EQ(built.counts, (HoleCounts{.tubes = base.tubeCount}));
  EXPECT_EQ(FormatScript(built, 400, 400, 1), FormatScript(UneditedTubeSheet(base), 400, 400, 1));
  EXPECT_EQ(FormatDrillingList(built), FormatDrillingList(UneditedTubeSheet(base)));
}

TEST(HoleEdits, KindsKeepTheirPlacesInTheDrillingOrder) {
  const LayoutResult base = test::LayOut(RequestTexts{});
  const TubeSheetEdits edits{{HoleEditOfNumber(base, 5, HoleKind::Plugged), HoleEditOfNumber(base, 7, HoleKind::Removed),
                              HoleEditOfNumber(base, 9, HoleKind::TieRod)},
                             {}};
  const BuiltLayout built = BuildTubeSheet(BaseLayout(base), edits);
  // The default layout has 475 holes. Three edits leave 472 tubes, but only the removed hole
  // leaves the hole list, so 474 holes remain with the plugged hole and the tie rod still drilled.
  EXPECT_EQ(built.counts, (HoleCounts{.tubes = 472, .tieRods = 1, .plugged = 1, .removed = 1}));
  EXPECT_EQ(built.layout.tubeCount, 474);
  int sum = 0;
  // The per-pass counts add up to the tubes only, without the plugged hole or the tie rod.
  for (const int n : built.passTubes.tubes) sum += n;
  EXPECT_EQ(sum, 472);

  const std::vector<int> unedited = DrillingOrder(base);
  const std::vector<int> edited = DrillingOrder(built.layout);
  // Holes 1 to 6 keep their numbers, 8 and on move up by one.
  for (int no : {1, 5, 6, 8, 9, 474}) {
    // From 7 on, new number no was no + 1 before, because the removed hole 7 leaves the drilling
    // order: new 474 was old 475.
    const int was = no < 7 ? no : no + 1;
    const CircleRecord& now = built.layout.Tube(edited[static_cast<size_t>(no) - 1]);
    const CircleRecord& then = base.Tube(unedited[static_cast<size_t>(was) - 1]);
    EXPECT_EQ(std::make_pair(now.x, now.y), std::make_pair(then.x, then.y)) << no;
  }
  // Index 4 is number 5, the plugged hole. Index 7 is number 8, which was old hole 9, the tie rod,
  // and its hole takes radius 8.
  EXPECT_EQ(built.Kind(edited[4]), HoleKind::Plugged);
  EXPECT_EQ(built.Kind(edited[7]), HoleKind::TieRod);
  EXPECT_EQ(built.layout.Tube(edited[7]).r, 8);
}

TEST(HoleEdits, KeptWhereTheirPositionsExistDroppedAndCountedElsewhere) {
  const LayoutResult first = test::LayOut(RequestTexts{});
  const TubeSheetEdits edits{{HoleEditOfNumber(first, 5, HoleKind::Plugged), HoleEditOfNumber(first, 7, HoleKind::Removed),
                              HoleEditOfNumber(first, 200, HoleKind::TieRod)},
                             {}};
  struct Case {
    const char* name;
    RequestTexts texts;
    int dropped;
  };
  // Edits are kept as positions, not numbers, so the new pitch leaves none of the three positions
  // in the layout. Each dropped edit is one edited hole fewer.
  const Case cases[] = {
      {"the same inputs", RequestTexts{}, 0},
      // A larger shell keeps every row and column of the smaller one.
      {"a larger shell", RequestTexts{.Ds = "900"}, 0},
      {"another pitch", RequestTexts{.Pt = "33"}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BuiltLayout built = test::Build(c.texts, edits);
    EXPECT_EQ(built.droppedEdits, c.dropped);
    EXPECT_EQ(built.counts.plugged + built.counts.removed + built.counts.tieRods, 3 - c.dropped);
  }
}

TEST(HoleEdits, ALaterEditOfAPositionReplacesTheEarlierOne) {
  const LayoutResult base = test::LayOut(RequestTexts{});
  const HoleEdit removed = HoleEditOfNumber(base, 12, HoleKind::Removed);
  // The second edit at the same position sets it back to a tube, so all 475 holes are tubes and
  // none is counted as removed.
  const BuiltLayout built = BuildTubeSheet(BaseLayout(base), {{removed, {removed.x, removed.y, HoleKind::Tube}}, {}});
  EXPECT_EQ(built.counts, (HoleCounts{.tubes = 475}));
}

TEST(HoleEdits, SettingKindsKeepsOneEditPerPosition) {
  TubeSheetEdits edits;
  const HolePosition a{10, 20}, b{-10, 20};
  SetHoleKinds(edits, std::vector<HolePosition>{a, b}, HoleKind::Plugged);
  SetHoleKinds(edits, std::vector<HolePosition>{a}, HoleKind::Removed);
  // Setting a again drops its old edit and appends the new one, so a's Removed comes after b's
  // Plugged and a keeps a single edit.
  EXPECT_EQ(edits.holes, (std::vector<HoleEdit>{{-10, 20, HoleKind::Plugged}, {10, 20, HoleKind::Removed}}));
}

TEST(HoleEdits, APairedHoleFollowsItsPartner) {
  BaseLayout base(test::LayOut(RequestTexts{}));
  // Pair every hole with its mirror image across the horizontal axis, as U-tube legs are.
  std::vector<int> partners(static_cast<size_t>(base.holeCount()));
  // Each hole's partner is the index that Find gives for its mirror across the horizontal axis.
  for (int i = 0; i < base.holeCount(); ++i) partners[static_cast<size_t>(i)] = base.Find(base.hole(i).x, -base.hole(i).y);
  base.SetPartners(partners);
  const HoleEdit top = HoleEditOfNumber(base.layout(), 1, HoleKind::Plugged);
  const BuiltLayout built = BuildTubeSheet(base, {{top}, {}});
  // Plugging hole 1 plugs its partner too, so the plugged set equals its own mirror image.
  EXPECT_EQ(built.counts.plugged, 2);
  const std::set<test::Position> plugged = test::HolesOf(built, HoleKind::Plugged);
  EXPECT_EQ(plugged, test::Mirrored(plugged, false, true));
}

TEST(HoleEdits, AHandEditOverridesTheRules) {
  // The plate clears the top rows; a tube kept there by hand stays.
  const LayoutResult base = test::LayOut(RequestTexts{});
  const HoleEdit top = HoleEditOfNumber(base, 3, HoleKind::Tube);
  const TubeSheetComponents plate{.impingement = ImpingementRequest{200}};
  const BuiltLayout cleared = BuildTubeSheet(BaseLayout(base), {{}, plate});
  const BuiltLayout kept = BuildTubeSheet(BaseLayout(base), {{top}, plate});
  // The plate's rules clear hole 3, so keeping it by hand gives exactly one tube more than the
  // cleared sheet.
  EXPECT_EQ(kept.counts.tubes, cleared.counts.tubes + 1);
}

TEST(AddedHoles, OnlyAtAFreeLatticePositionInsideTheLimit) {
  const BaseLayout base(test::LayOut(RequestTexts{}));
  const CircleRecord& hole = base.hole(0);
  const double Pt = 32;
  struct Case {
    const char* name;
    double x, y;
    AddedHoleFault fault;
  };
  // With Pt = 32, 400 / 32 = 12.5 floors to 12, so outside is x = 384, twelve pitches out.
  const double outside = std::floor(400 / Pt) * Pt;  // on the centre row, beyond the limit circle
  const Case cases[] = {
      {"a hole of the layout", hole.x, hole.y, AddedHoleFault::Taken},
      {"between two columns", hole.x + Pt / 3, hole.y, AddedHoleFault::OffLattice},
      {"between two rows", 0, Pt / 4, AddedHoleFault::OffLattice},
      {"the centre row beyond the limit circle", outside, 0, AddedHoleFault::OutsideLimit},
  };
  // Each position meets one fault: taken by a layout hole, a third of a pitch off its column, a
  // quarter pitch off the centre row, or out at x = 384.
  for (const Case& c : cases) EXPECT_EQ(CheckAddedHole(base, nullptr, {}, c.x, c.y), c.fault) << c.name;

  // The same outside position given as an edit is dropped and counted, and no hole is added, so
  // the count stays 475.
  const BuiltLayout built = BuildTubeSheet(base, {{{outside, 0, HoleKind::Tube}}, {}});
  EXPECT_EQ(built.droppedEdits, 1);
  EXPECT_EQ(built.layout.tubeCount, 475);
}

TEST(AddedHoles, ThousandsAddedAndEditedAgainGiveTheLayoutBack) {
  // Half of a layout's holes taken out, then added back by hand and every other one plugged after:
  // thousands of edits, each added hole found again among the ones added before it.
  const LayoutResult full = test::LayOut(RequestTexts{.Ds = "2000", .d0 = "19", .Pt = "25"});
  const test::Thinned thinned = test::Thin(full);
  ASSERT_GT(thinned.taken.size(), 2000u);
  TubeSheetEdits edits;
  std::set<test::Position> plugged;
  for (const CircleRecord& hole : thinned.taken) edits.holes.push_back({hole.x, hole.y, HoleKind::Tube});
  // Every taken hole is first added as a tube. Then every second one gets a later Plugged edit,
  // which applies to the hole added before it.
  for (size_t i = 0; i < thinned.taken.size(); i += 2) {
    edits.holes.push_back({thinned.taken[i].x, thinned.taken[i].y, HoleKind::Plugged});
    plugged.insert(test::At(thinned.taken[i].x, thinned.taken[i].y));
  }
  // One off the lattice among them is dropped.
  const CircleRecord& first = thinned.taken.front();
  edits.holes.push_back({first.x + full.request.Pt / 3, first.y, HoleKind::Tube});

  const BuiltLayout built = BuildTubeSheet(BaseLayout(thinned.layout), edits);
  // Only the last edit, the off-lattice one, is dropped, and its index in edits.holes is the one
  // reported.
  EXPECT_EQ(built.droppedEditIndices, std::vector<size_t>{edits.holes.size() - 1});
  EXPECT_EQ(built.layout.tubeCount, full.tubeCount);
  EXPECT_EQ(built.counts.plugged, static_cast<int>(plugged.size()));
  EXPECT_EQ(test::HolesOf(built, HoleKind::Plugged), plugged);
  // The built tubes and plugged holes together must be exactly the full layout's hole positions,
  // compared after At rounds them to a thousandth of a mm.
  std::set<test::Position> all = test::HolesOf(built, HoleKind::Tube);
  all.insert(plugged.begin(), plugged.end());
  std::set<test::Position> laidOut;
  for (int k = 1; k <= full.tubeCount; ++k) laidOut.insert(test::At(full.Tube(k).x, full.Tube(k).y));
  EXPECT_EQ(all, laidOut);
}

TEST(HoleNumbers, ANumberBeyondTheListIsRefused) {
  const LayoutResult base = test::LayOut(RequestTexts{});
  EXPECT_NO_THROW(HoleEditOfNumber(base, 475, HoleKind::Plugged));
  // Numbers run from 1 to the hole count, 475 here; 0, negatives and 476 throw UserError.
  for (const int no : {0, -1, 476}) EXPECT_THROW(HoleEditOfNumber(base, no, HoleKind::Plugged), UserError) << no;
}

}  // namespace
}  // namespace ruvo

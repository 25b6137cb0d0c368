// Properties of the release sheet over a table of layouts: every dimension writes the distance it
// draws, the pitch dimension measures two lattice neighbours, every partition lane is dimensioned
// where it runs, texts are large enough, inside their cells and clear of the lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/messages.h"
#include "base/user_error.h"
#include "built/built_layout.h"
#include "drawing/sheet.h"
#include "export/release_sheet.h"
#include "export/release_sheet_parts.h"
#include "support/layout_fixture.h"

namespace ruvo {
namespace {

struct Named {
  const char* name;
  RequestTexts texts;
};

const std::vector<Named>& Layouts() {
  static const std::vector<Named> layouts = {
      {"defaults", RequestTexts{}},
      {"1200, 4 passes", RequestTexts{.Ds = "1200", .pass = "4"}},
      {"Pt 48", RequestTexts{.Ds = "1000", .d0 = "38", .Pt = "48", .pass = "2"}},
      {"Pt 25, 4 passes", RequestTexts{.Ds = "1200", .d0 = "19", .Pt = "25", .pass = "4"}},
      {"12 passes", RequestTexts{.Ds = "1200", .d0 = "19", .Pt = "25", .pass = "12"}},
      {"6-2 square", RequestTexts{.Ds = "1600", .d0 = "19", .Pt = "25", .pass = "6-2", .pattern = 1}},
      {"8-2", RequestTexts{.pass = "8-2"}},
      {"turned triangles", RequestTexts{.pass = "4", .rotated = true}},
      {"turned squares", RequestTexts{.pass = "2", .pattern = 1, .rotated = true}},
      {"straddled, 6", RequestTexts{.Ds = "1000", .pass = "6", .centred = false}},
      {"exact limit", RequestTexts{.Ds = "1800", .ss = "16.25", .pass = "2", .exactLimit = true}},
      {"small", RequestTexts{.Ds = "300", .pass = "2"}},
  };
  return layouts;
}

double Distance(const PaperDimension& d) {
  if (d.direction == DimensionDirection::Horizontal) return std::fabs(d.x2 - d.x1);
  if (d.direction == DimensionDirection::Vertical) return std::fabs(d.y2 - d.y1);
  return std::hypot(d.x2 - d.x1, d.y2 - d.y1);
}

bool IsHoleCentre(const ReleaseSheet& sheet, const LayoutResult& result, double x, double y) {
  for (int k = 1; k <= result.tubeCount; ++k) {
    if (std::hypot(sheet.PaperX(result.Tube(k).x) - x, sheet.PaperY(result.Tube(k).y) - y) < 1e-6) return true;
  }
  return false;
}

TEST(ReleaseSheetProperties, DimensionsWriteWhatTheyDraw) {
  for (const Named& c : Layouts()) {
    SCOPED_TRACE(c.name);
    const LayoutResult result = test::LayOut(c.texts);
    const ReleaseSheet sheet = ComposeReleaseSheet(UneditedTubeSheet(result));
    std::vector<std::string> diameters;
    int pitches = 0;
    for (const PaperDimension& d : sheet.dimensions) {
      const std::string& text = sheet.texts.at(d.text).text;
      const std::string prefix = d.kind == DimensionKind::Diameter ? "Ø" : "";
      EXPECT_EQ(text, prefix + DimensionNumber(Distance(d) * sheet.scale));
      if (d.kind == DimensionKind::Diameter) diameters.push_back(text);
      if (d.kind == DimensionKind::Pitch) {
        ++pitches;
        EXPECT_EQ(text, DimensionNumber(result.request.Pt));
        EXPECT_TRUE(IsHoleCentre(sheet, result, d.x1, d.y1) && IsHoleCentre(sheet, result, d.x2, d.y2));
      }
    }
    EXPECT_EQ(pitches, 1);
    // The limit circle's label is the diameter of the circle drawn.
    EXPECT_EQ(diameters, (std::vector<std::string>{"Ø" + DimensionNumber(2 * result.LimitCircle().r),
                                                   "Ø" + DimensionNumber(2 * result.Shell().r)}));
  }
  const LayoutResult exact = test::LayOut(RequestTexts{.Ds = "1800", .ss = "16.25", .pass = "2", .exactLimit = true});
  EXPECT_EQ(DimensionNumber(2 * exact.LimitCircle().r), "1767.5");
}

// A lane dimension measures two holes across a lane, and between its measured holes and its line no
// hole lies: it stands where the lane runs.
TEST(ReleaseSheetProperties, LanesDimensionedWhereTheyRun) {
  for (const Named& c : Layouts()) {
    SCOPED_TRACE(c.name);
    const LayoutResult result = test::LayOut(c.texts);
    const ReleaseSheet sheet = ComposeReleaseSheet(UneditedTubeSheet(result));
    int vertical = 0;
    for (const PaperDimension& d : sheet.dimensions) {
      if (d.kind != DimensionKind::Lane) continue;
      EXPECT_TRUE(IsHoleCentre(sheet, result, d.x1, d.y1) && IsHoleCentre(sheet, result, d.x2, d.y2));
      EXPECT_GT(Distance(d) * sheet.scale, result.request.Pt);
      const bool acrossX = d.direction == DimensionDirection::Horizontal;
      vertical += acrossX ? 1 : 0;
      for (int k = 1; k <= result.tubeCount; ++k) {
        const double x = sheet.PaperX(result.Tube(k).x);
        const double y = sheet.PaperY(result.Tube(k).y);
        const double a = acrossX ? x : y;  // across the lane
        const double b = acrossX ? y : x;  // along it
        const double lo = acrossX ? std::min(d.x1, d.x2) : std::min(d.y1, d.y2);
        const double hi = acrossX ? std::max(d.x1, d.x2) : std::max(d.y1, d.y2);
        const double from = acrossX ? std::max(d.y1, d.y2) : std::max(d.x1, d.x2);
        const double to = d.lineAt;
        const bool between = from < to ? b > from + 1e-6 && b < to : b < std::min(d.y1, d.y2) - 1e-6 && b > to;
        EXPECT_FALSE(a > lo + 1e-6 && a < hi - 1e-6 && between) << "hole " << k << " under the lane dimension";
      }
    }
    if (std::string(c.name) == "12 passes") {
      EXPECT_GE(vertical, 1);
    }
  }
}

bool Inside(const PaperBox& inner, const PaperBox& outer) {
  return inner.left >= outer.left - 1e-9 && inner.right <= outer.right + 1e-9 && inner.bottom >= outer.bottom - 1e-9 &&
         inner.top <= outer.top + 1e-9;
}

// Texts of at least 2.5 mm capitals, the title block's and the table's inside their cells, and none
// that a line crosses unless it stands on a white ground; paper and scale from the standards' lists.
TEST(ReleaseSheetProperties, TextsReadableInTheirCellsAndClearOfLines) {
  for (const Named& c : Layouts()) {
    SCOPED_TRACE(c.name);
    const LayoutResult result = test::LayOut(c.texts);
    const BuiltLayout built = UneditedTubeSheet(result);
    const ReleaseSheet sheet = ComposeReleaseSheet(built);
    EXPECT_TRUE(IsStandardScale(sheet.scale)) << sheet.scale;
    EXPECT_NE(std::find(PaperNames().begin(), PaperNames().end(), sheet.paper.name), PaperNames().end());
    for (const PaperText& t : sheet.texts) EXPECT_GE(t.height, kSmallestTextHeight) << t.text;
    for (const auto& [index, cell] : sheet.cellTexts) {
      EXPECT_TRUE(Inside(TextBox(sheet.texts.at(index)), cell)) << sheet.texts[index].text;
    }
    std::vector<PaperLine> lines = sheet.lines;
    for (const PaperLine& l : LayoutLinesOnPaper(sheet, SheetOf(built))) lines.push_back(l);
    for (const PaperText& t : sheet.texts) {
      if (t.halo) continue;
      for (const PaperLine& l : lines) {
        ASSERT_FALSE(Crosses(l, TextBox(t))) << t.text << " crossed by " << l.x1 << "," << l.y1 << " " << l.x2 << "," << l.y2;
      }
    }
  }
}

// A long title-block text is made smaller, then wrapped, inside its cell; one that fits neither way
// is refused, naming its field.
TEST(ReleaseSheetProperties, TitleBlockTextsFittedOrRefused) {
  const BuiltLayout built = UneditedTubeSheet(test::LayOut(RequestTexts{}));
  const struct {
    const char* key;
    std::string value;
    const char* refusedField;  // nullptr: fitted
  } cases[] = {
      {"title", "管板布管图 BEM800-2.5/1.6-100-6/25-1 I 型换热器", nullptr},
      {"company", "某某市某某区化工机械设备有限公司研究院", nullptr},
      {"designer", "张建国", nullptr},
      {"designer", "Alexander Konstantinopolsky", "设计"},
      {"company", std::string(200, 'X'), "单位"},
      {"title", std::string(400, 'W'), "图名"},
      {"number", std::string(200, '9'), "图号"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    TitleBlockTexts texts;
    ASSERT_TRUE(SetTitleBlockField(texts, c.key, c.value));
    if (c.refusedField != nullptr) {
      try {
        ComposeReleaseSheet(built, {.titleBlock = texts});
        ADD_FAILURE() << "no refusal";
      } catch (const UserError& e) {
        EXPECT_EQ(e.shownText(), std::string(messages::kTitleBlockTextTooLong) + "：" + c.refusedField + ".");
      }
      continue;
    }
    const ReleaseSheet sheet = ComposeReleaseSheet(built, {.titleBlock = texts});
    std::string written;
    for (const auto& [index, cell] : sheet.cellTexts) {
      const PaperText& t = sheet.texts.at(index);
      if (c.value.find(t.text) != std::string::npos) written += t.text;
      EXPECT_TRUE(Inside(TextBox(t), cell)) << t.text;
      EXPECT_GE(t.height, kSmallestTextHeight);
    }
    EXPECT_EQ(written, c.value);  // every character, in order, over one or more lines
  }
}

// Only GB/T 14690's scales; a scale the paper holds is kept on the paper asked for.
TEST(ReleaseSheetProperties, StandardScalesOnly) {
  for (const double n : {1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 10.0, 15.0, 40.0, 600.0, 2500.0}) {
    EXPECT_TRUE(IsStandardScale(n)) << n;
  }
  for (const double n : {0.5, 7.0, 8.0, 12.0, 3.5, 70.0, 1.25}) EXPECT_FALSE(IsStandardScale(n)) << n;
  TubeSheetEdits edits;
  edits.components.tieRods = TieRodRequest{};
  edits.components.dummyTubes = DummyTubeRequest{};
  edits.components.impingement = ImpingementRequest{200, NozzleSide::Top};
  const BuiltLayout built = BuildTubeSheet(BaseLayout(test::LayOut(RequestTexts{.Ds = "1200", .pass = "4"})), edits);
  const ReleaseSheet asked = ComposeReleaseSheet(built, {.scale = 5, .paper = PaperRequest{"A3", std::nullopt}});
  EXPECT_EQ(asked.paper.name, "A3");
  EXPECT_EQ(asked.scale, 5);
  const ReleaseSheet chosen = ComposeReleaseSheet(built);
  EXPECT_EQ(chosen.paper.name, "A3");
  EXPECT_EQ(chosen.scale, 5);
}

}  // namespace
}  // namespace ruvo

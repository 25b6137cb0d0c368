// The release sheet as composed in millimetres of paper: the paper and scale, everything inside the
// frame and clear of the title block's column, readable text, the dimensions, pass labels clear of
// the holes, hole numbers in the drilling order, and the refusals.
#include "export/release_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "base/messages.h"
#include "base/user_error.h"
#include "built/built_layout.h"
#include "engine/heat_transfer_area.h"
#include "export/release_sheet_parts.h"
#include "support/layout_fixture.h"

namespace ruvo {
namespace {

bool HasText(const ReleaseSheet& sheet, const std::string& text) {
  return std::any_of(sheet.texts.begin(), sheet.texts.end(), [&](const PaperText& t) { return t.text == text; });
}

struct Case {
  const char* name;
  RequestTexts texts;
  const char* paper;  // the sheet chosen
  double scale;
  std::vector<std::string> dimensions;  // texts the dimensions write
};

TEST(ReleaseSheet, ChosenPaperHoldsEverythingReadably) {
  const Case cases[] = {
      {"defaults", RequestTexts{}, "A4", 6, {"Ø800", "Ø756", "32"}},
      {"12 passes, 1200/19/25", RequestTexts{.Ds = "1200", .d0 = "19", .Pt = "25", .pass = "12"}, "A2", 4, {"Ø1200", "Ø1152", "25"}},
      {"6 passes", RequestTexts{.pass = "6"}, "A4", 6, {"Ø800", "Ø756"}},
      {"largest shell", RequestTexts{.Ds = "4200", .d0 = "10", .Pt = "13", .pass = "6"}, "A0", 6, {"Ø4200"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LayoutResult result = test::LayOut(c.texts);
    const ReleaseSheet sheet = ComposeReleaseSheet(UneditedTubeSheet(result));
    EXPECT_EQ(sheet.paper.name, c.paper);
    EXPECT_EQ(sheet.scale, c.scale);
    for (const std::string& d : c.dimensions) EXPECT_TRUE(HasText(sheet, d)) << d;
    for (const char* field : {"管板布管图", "比例", "图样代号", "设计", "审核", "工艺", "标准化", "批准", "材料标记",
                              "阶段标记", "重量", "单位名称", "标记", "处数", "分区", "更改文件号", "签名", "年、月、日",
                              "共 1 张 第 1 张", "壳体内径 Ds", "换热管外径 d0", "管心距 Pt", "布管数"}) {
      EXPECT_TRUE(HasText(sheet, field)) << field;
    }
    std::string scale = "1:";
    scale += std::to_string(static_cast<int>(c.scale));
    EXPECT_TRUE(HasText(sheet, scale));
    EXPECT_TRUE(HasText(sheet, std::to_string(result.tubeCount)));

    // Inside the frame; the shell clear of the data table and title block's column.
    const double e = sheet.paper.border;
    auto inside = [&](double x, double y) {
      return x >= e - 1e-9 && x <= sheet.paper.width - e + 1e-9 && y >= e - 1e-9 && y <= sheet.paper.height - e + 1e-9;
    };
    // Inside the frame but the centring marks, which run from the paper's edges across it.
    int centringMarks = 0;
    for (const PaperLine& l : sheet.lines) {
      EXPECT_GE(l.width, kThinLine);
      if (inside(l.x1, l.y1) && inside(l.x2, l.y2)) continue;
      ++centringMarks;
      const bool vertical = l.x1 == sheet.paper.width / 2 && l.x2 == l.x1;
      const bool horizontal = l.y1 == sheet.paper.height / 2 && l.y2 == l.y1;
      ASSERT_TRUE(vertical || horizontal) << l.x1 << "," << l.y1 << " " << l.x2 << "," << l.y2;
    }
    EXPECT_EQ(centringMarks, 4);
    for (const PaperText& t : sheet.texts) {
      EXPECT_GE(t.height, kSmallestTextHeight) << t.text;
      const PaperBox box = TextBox(t);
      ASSERT_TRUE(inside(box.left, box.bottom) && inside(box.right, box.top)) << t.text;
    }
    const double R = result.LayoutShellDiameter / 2 / sheet.scale;
    const double columnLeft = sheet.paper.width - e - 180;
    double columnTop = 0;  // the highest horizontal line of the column
    for (const PaperLine& l : sheet.lines) {
      if (l.y1 == l.y2 && std::fabs(std::min(l.x1, l.x2) - columnLeft) < 1e-9 && l.y1 < sheet.paper.height - e - 1e-9) {
        columnTop = std::max(columnTop, l.y1);
      }
    }
    EXPECT_TRUE(sheet.centreX + R <= columnLeft || sheet.centreY - R >= columnTop)
        << "the shell runs into the column below " << columnTop;
    // Nor do the dimensions.
    for (const PaperDimension& d : sheet.dimensions) {
      const PaperBox box = TextBox(sheet.texts[d.text]);
      EXPECT_TRUE(box.right <= columnLeft || box.bottom >= columnTop) << sheet.texts[d.text].text;
    }
  }
}

// Each pass label lies where no hole lies under it, and nearest its own pass's holes.
TEST(ReleaseSheet, PassLabelsClearOfTheHoles) {
  for (const RequestTexts& texts : {RequestTexts{.pass = "6"}, RequestTexts{.Ds = "1200", .d0 = "19", .Pt = "25", .pass = "12"}, RequestTexts{.pass = "4-2"}, RequestTexts{.pass = "8-2"}}) {
    const LayoutResult result = test::LayOut(texts);
    const ReleaseSheet sheet = ComposeReleaseSheet(UneditedTubeSheet(result));
    int labels = 0;
    for (const PaperText& t : sheet.texts) {
      if (!t.halo || t.text[0] != 'P') continue;
      ++labels;
      const PaperBox box = TextBox(t);
      for (int k = 1; k <= result.tubeCount; ++k) {
        const double x = sheet.PaperX(result.Tube(k).x);
        const double y = sheet.PaperY(result.Tube(k).y);
        const double r = result.Tube(k).r / sheet.scale;
        const double dx = std::max({box.left - x, x - box.right, 0.0});
        const double dy = std::max({box.bottom - y, y - box.top, 0.0});
        ASSERT_GE(dx * dx + dy * dy, r * r) << t.text << " over hole " << k << " of " << result.request.passCode;
      }
    }
    EXPECT_EQ(labels, result.passes);
  }
}

// Where a scale leaves room, every hole carries its number in the drilling order asked for.
TEST(ReleaseSheet, HoleNumbersFollowTheDrillingOrder) {
  const LayoutResult result = test::LayOut(RequestTexts{.Ds = "300", .pass = "2"});
  for (const DrillingPath path : {DrillingPath::Rows, DrillingPath::Serpentine}) {
    const ReleaseSheet sheet = ComposeReleaseSheet(UneditedTubeSheet(result), {.scale = 1, .numbering = path});
    ASSERT_TRUE(sheet.holeNumbers);
    const std::vector<int> order = DrillingOrder(result, path);
    std::vector<bool> inCell(sheet.texts.size(), false);
    for (const auto& [index, cell] : sheet.cellTexts) inCell[index] = true;
    std::vector<const PaperText*> numbers;
    for (size_t i = 0; i < sheet.texts.size(); ++i) {
      if (sheet.texts[i].height == kHoleNumberHeight && !inCell[i]) numbers.push_back(&sheet.texts[i]);
    }
    ASSERT_EQ(numbers.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) {
      EXPECT_EQ(numbers[i]->text, std::to_string(i + 1));
      EXPECT_NEAR(numbers[i]->x, sheet.PaperX(result.Tube(order[i]).x), 1e-9);
    }
  }
  // The defaults at their 1 : 5: a 5 mm hole has no room for "475" 2.5 mm high.
  EXPECT_FALSE(ComposeReleaseSheet(UneditedTubeSheet(test::LayOut(RequestTexts{}))).holeNumbers);
}

TEST(ReleaseSheet, PaperAndScaleAsAskedOrRefused) {
  const LayoutResult result = test::LayOut(RequestTexts{});
  const ReleaseSheet a1 = ComposeReleaseSheet(UneditedTubeSheet(result), {.paper = PaperRequest{"A1", false}});
  EXPECT_EQ(a1.paper.name, "A1");
  EXPECT_FALSE(a1.paper.landscape);
  EXPECT_EQ(a1.paper.border, 20);
  EXPECT_EQ(ComposeReleaseSheet(UneditedTubeSheet(result), {.scale = 10}).paper.name, "A4");
  try {
    ComposeReleaseSheet(UneditedTubeSheet(result), {.scale = 1, .paper = PaperRequest{"A3", std::nullopt}});
    ADD_FAILURE() << "no refusal";
  } catch (const UserError& e) {
    EXPECT_EQ(e.shownText(), std::string(messages::kDrawingBeyondPaper) + ".");
  }
}

TEST(ReleaseSheet, TitleBlockFieldsAndPaperNames) {
  TitleBlockTexts texts;
  EXPECT_TRUE(SetTitleBlockField(texts, "number", "HX-01"));
  EXPECT_TRUE(SetTitleBlockField(texts, "设计", "张三"));
  EXPECT_TRUE(SetTitleBlockField(texts, "title", ""));
  EXPECT_FALSE(SetTitleBlockField(texts, "author", "x"));
  EXPECT_EQ(texts.number, "HX-01");
  EXPECT_EQ(texts.designer, "张三");
  EXPECT_EQ(texts.title, "");
  const LayoutResult result = test::LayOut(RequestTexts{});
  const ReleaseSheet sheet = ComposeReleaseSheet(UneditedTubeSheet(result), {.titleBlock = texts});
  EXPECT_TRUE(HasText(sheet, "HX-01"));
  EXPECT_TRUE(HasText(sheet, "张三"));
  EXPECT_TRUE(HasText(sheet, "图名"));  // an empty title leaves the field's name

  const struct {
    const char* text;
    const char* name;
    std::optional<bool> landscape;
  } papers[] = {{"A4", "A4", std::nullopt}, {"A3L", "A3", true}, {"A2-portrait", "A2", false}, {"A1P", "A1", false}};
  for (const auto& p : papers) {
    const std::optional<PaperRequest> read = ReadPaperRequest(p.text);
    ASSERT_TRUE(read) << p.text;
    EXPECT_EQ(read->name, p.name);
    EXPECT_EQ(read->landscape, p.landscape);
  }
  for (const char* bad : {"", "A5", "a4", "A3X", "Letter"}) EXPECT_FALSE(ReadPaperRequest(bad)) << bad;
  EXPECT_EQ(StandardScaleAtLeast(3), 3);
  EXPECT_EQ(StandardScaleAtLeast(0.5), 1);
  EXPECT_EQ(StandardScaleAtLeast(7), 10);
  EXPECT_EQ(StandardScaleAtLeast(11), 15);
  EXPECT_EQ(StandardScaleAtLeast(4100), 5000);
}

// The data table gives the tube length and the area when a length is given, and the failed checks.
TEST(ReleaseSheet, DataTableWithAreaAndFailedChecks) {
  RequestTexts texts = RequestTexts{};
  const ReleaseSheet plain = ComposeReleaseSheet(UneditedTubeSheet(test::LayOut(texts)));
  EXPECT_FALSE(HasText(plain, "换热面积"));
  EXPECT_FALSE(HasText(plain, "未通过的校核"));
  texts.tubeLength = "6000";
  const ReleaseSheet sheet =
      ComposeReleaseSheet(UneditedTubeSheet(test::LayOut(texts)), {.failedChecks = {"管心距 (40)", "分程通道 (8)"}});
  EXPECT_TRUE(HasText(sheet, "6000 mm"));
  EXPECT_TRUE(HasText(sheet, "223.84 m²"));  // π · 0.025 m · 6 m · 475 tubes
  EXPECT_TRUE(HasText(sheet, "未通过的校核"));
  EXPECT_TRUE(HasText(sheet, "管心距 (40)"));
  EXPECT_TRUE(HasText(sheet, "分程通道 (8)"));
}

// The sheet of a tube sheet as built counts its tubes as built and names its components; the
// unedited layout's sheet is the layout's own.
TEST(ReleaseSheet, TubeSheetAsBuiltInTheDataTable) {
  RequestTexts texts = RequestTexts{};
  texts.tubeLength = "6000";
  const LayoutResult layout = test::LayOut(texts);
  const CircleRecord& first = layout.Tube(DrillingOrder(layout).front());
  TubeSheetEdits edits;
  edits.holes.push_back({first.x, first.y, HoleKind::Plugged});
  edits.components.tieRods = TieRodRequest{};
  edits.components.impingement = ImpingementRequest{200, NozzleSide::Top};
  const BuiltLayout built = BuildTubeSheet(BaseLayout(layout), edits);
  const ReleaseSheet sheet = ComposeReleaseSheet(built);
  EXPECT_TRUE(HasText(sheet, std::to_string(built.counts.tubes)));
  EXPECT_FALSE(HasText(sheet, "475"));
  // The legend: each kind with its call-out as the shop drills it.
  EXPECT_TRUE(HasText(sheet, std::to_string(built.counts.tubes) + "-Ø25.25 +0.15/0"));
  EXPECT_TRUE(HasText(sheet, std::to_string(built.counts.tieRods) + "-M16 深 24"));
  EXPECT_TRUE(HasText(sheet, "1-Ø25.25 +0.15/0"));
  EXPECT_TRUE(HasText(sheet, "250 mm (接管 Ø200，上)"));
  for (const char* name : {"换热管孔", "拉杆孔", "堵管孔", "防冲板"}) EXPECT_TRUE(HasText(sheet, name)) << name;
  // The area of the tubes that carry fluid.
  const double area = std::numbers::pi * 0.025 * 6 * built.counts.tubes;
  EXPECT_TRUE(HasText(sheet, AreaText(area, '.') + " m²"));

  const ReleaseSheet unedited = ComposeReleaseSheet(UneditedTubeSheet(layout));
  EXPECT_TRUE(HasText(unedited, "475-Ø25.25 +0.15/0"));
  EXPECT_FALSE(HasText(unedited, "拉杆孔"));
}

}  // namespace
}  // namespace ruvo

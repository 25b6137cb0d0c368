// The baffle drawing: one baffle of the tube sheet as built, its holes, outline and notches, its
// drilling list, its DXF and its page of the release PDF, and ruvo-cli's --baffle-dxf and --baffle-csv.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/user_error.h"
#include "built/baffle_plate.h"
#include "built/base_layout.h"
#include "built/built_layout.h"
#include "drawing/baffle_sheet.h"
#include "export/baffle_drilling_list.h"
#include "export/baffle_release_sheet.h"
#include "export/drilling_list.h"
#include "export/dxf_writer.h"
#include "export/release_sheet.h"
#include "export/release_sheet_parts.h"
#include "export/shortest_number.h"
#include "export_test_support.h"
#include "support/cli_runner.h"
#include "support/layout_fixture.h"

#if RUVO_HAS_PICTURES
#include "picture/picture_writer.h"
#endif

namespace ruvo {
namespace {

using test::Fields;
using test::ScriptLines;

double Number(const std::string& text) {
  double value = NAN;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) throw std::runtime_error("not a number: " + text);
  return value;
}

BuiltLayout Built(const RequestTexts& texts, const TubeSheetComponents& components) {
  return BuildTubeSheet(BaseLayout(test::LayOut(texts)), TubeSheetEdits{{}, components});
}

TubeSheetComponents WithBaffles(double cut, BaffleCutOrientation orientation, double spacing = 0) {
  TubeSheetComponents c;
  c.baffles = BaffleRequest{.cutPercent = cut, .orientation = orientation, .spacing = spacing};
  return c;
}

// The coordinate across the cut lines.
double Across(const BafflePlate& plate, double x, double y) { return plate.Vertical() ? x : y; }

// Over random layouts and components: the baffle's holes are the tube sheet's positions (the drilling
// list's centres, to the micrometre) whose hole reaches onto the plate, and its dummy tubes' that do;
// none lies wholly in the window; a hole is partial exactly where the cut line crosses it; the
// outline stays on the plate's side of the cut within the outer diameter.
TEST(BafflePlate, HolesAreTheTubeSheetsPositionsOnThePlate) {
  std::mt19937 random(20261217);
  const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  const char* const shells[] = {"400", "600", "800", "1200", "1600"};
  const char* const passes[] = {"1", "2", "4", "6", "8", "4-2", "6-2"};
  int checked = 0;
  for (int round = 0; round < 60; ++round) {
    const RequestTexts texts{.Ds = shells[pick(5)], .pass = passes[pick(7)], .pattern = pick(2), .rotated = pick(2) == 1};
    TubeSheetComponents components = WithBaffles(15.0 + pick(31), pick(2) ? BaffleCutOrientation::Vertical
                                                                          : BaffleCutOrientation::Horizontal);
    if (pick(2)) components.tieRods = TieRodRequest{};
    if (pick(2)) components.dummyTubes = DummyTubeRequest{};
    if (pick(2)) components.sealingStrips = SealingStripRequest{};
    BuiltLayout built;
    try {
      built = Built(texts, components);
    } catch (const UserError&) {
      continue;
    }
    if (built.layout.tubeCount < 10) continue;
    ++checked;
    const BafflePlate plate = BafflePlateOf(built);
    SCOPED_TRACE(std::string("Ds ") + texts.Ds + " pass " + texts.pass + " cut " +
                 std::to_string(components.baffles->cutPercent) + (plate.Vertical() ? " vertical" : ""));

    // The tube sheet's holes (and dummy tubes) whose hole in the baffle reaches onto the plate.
    const auto position = [](double x, double y) {
      std::string text;
      AppendMicrometres(text, x);
      text += ',';
      AppendMicrometres(text, y);
      return text;
    };
    std::multiset<std::string> expected;
    const auto expect = [&](double x, double y, HoleKind kind) {
      const double r = (kind == HoleKind::TieRod ? plate.tieRodHole : plate.tubeHole.diameter) / 2;
      if (Across(plate, x, y) - r < plate.cutAt - 1e-9) expected.insert(position(x, y) + "," + std::string(HoleKindName(kind)));
    };
    for (int k = 1; k <= built.layout.tubeCount; ++k) expect(built.layout.Tube(k).x, built.layout.Tube(k).y, built.Kind(k));
    for (const CircleRecord& d : built.dummyTubes) expect(d.x, d.y, HoleKind::DummyTube);
    // Every drilled one at a centre of the tube sheet's drilling list.
    std::set<std::string> drilled;
    for (const std::string& line : ScriptLines(FormatDrillingList(built))) {
      const std::vector<std::string> f = Fields(line);
      drilled.insert(f[1] + "," + f[2]);
    }
    std::multiset<std::string> listed;
    const std::vector<std::string> lines = ScriptLines(FormatBaffleDrillingList(plate));
    ASSERT_EQ(lines.front(), "no,x_c,y_c,kind,diameter,tolerance,partial");
    for (size_t i = 1; i < lines.size(); ++i) {
      const std::vector<std::string> f = Fields(lines[i]);
      ASSERT_EQ(f.size(), 7u) << lines[i];
      listed.insert(f[1] + "," + f[2] + "," + f[3]);
      if (f[3] != "dummy-tube") {
        EXPECT_TRUE(drilled.contains(f[1] + "," + f[2])) << lines[i];
      }
    }
    EXPECT_EQ(listed, expected);

    ASSERT_EQ(plate.holes.size(), plate.circles.size());
    for (size_t i = 0; i < plate.holes.size(); ++i) {
      const CircleRecord& c = plate.circles[i];
      const double u = Across(plate, c.x, c.y);
      EXPECT_LT(u - c.r, plate.cutAt) << c.x << ", " << c.y;
      EXPECT_EQ(plate.holes[i].partial, u + c.r > plate.cutAt + 1e-9) << c.x << ", " << c.y;
      for (const WorldPoint& p : plate.HoleArc(i)) EXPECT_LE(Across(plate, p.x, p.y), plate.cutAt + 1e-6);
    }
    // No notch cuts into a hole.
    for (const SealingStrip& n : plate.notches) {
      for (const CircleRecord& c : plate.circles) {
        const double dx = std::max({n.left - c.x, 0.0, c.x - n.right});
        const double dy = std::max({n.bottom - c.y, 0.0, c.y - n.top});
        EXPECT_GE(std::hypot(dx, dy), c.r - 1e-6) << "notch " << n.left << " " << n.bottom << ", hole " << c.x << " " << c.y;
      }
    }
    for (const WorldPoint& p : plate.Outline()) {
      EXPECT_LE(Across(plate, p.x, p.y), plate.cutAt + 1e-6);
      EXPECT_LE(std::hypot(p.x, p.y), plate.OuterRadius() + 1e-6);
    }
  }
  EXPECT_GT(checked, 40);
}

// The tube holes by the span they were sized for (GB 151's d0 + 0.4 up to 900 mm, d0 + 0.7 beyond;
// the first rule, said to be assumed, without a spacing), the tie rods' through holes 1 mm over the
// rod, and the outer diameter of the standard's table (Ds where it has none).
TEST(BafflePlate, HoleSizesBySpanAndTheOuterDiameterByTable) {
  const struct {
    const char* Ds;
    double spacing;
    double tubeHole;
    bool assumed;
    double outer;
    bool fromTable;
  } cases[] = {
      {"800", 0, 25.4, true, 795.5, true},     {"800", 900, 25.4, false, 795.5, true},
      {"800", 901, 25.7, false, 795.5, true},  {"1200", 1500, 25.7, false, 1194, true},
      {"4200", 600, 38.4, false, 4200, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Ds) + " " + std::to_string(c.spacing));
    const bool large = std::string(c.Ds) == "4200";
    RequestTexts texts{.Ds = c.Ds, .pass = "2"};
    if (large) texts = RequestTexts{.Ds = c.Ds, .d0 = "38", .Pt = "48", .pass = "2"};
    TubeSheetComponents components = WithBaffles(25, BaffleCutOrientation::Horizontal, c.spacing);
    components.tieRods = TieRodRequest{};
    const BuiltLayout built = Built(texts, components);
    const BafflePlate plate = BafflePlateOf(built);
    EXPECT_DOUBLE_EQ(plate.tubeHole.diameter, c.tubeHole);
    EXPECT_EQ(plate.spanAssumed, c.assumed);
    EXPECT_DOUBLE_EQ(plate.outerDiameter, c.outer);
    EXPECT_EQ(plate.outerDiameterFromTable, c.fromTable);
    EXPECT_DOUBLE_EQ(plate.tieRodHole, built.tieRodDiameter + 1);
    const std::vector<std::string> notes = BaffleNotes(plate);
    const auto says = [&](const std::string& part) {
      return std::any_of(notes.begin(), notes.end(), [&](const std::string& n) { return n.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(says("相邻折流板缺口交替"));
    EXPECT_EQ(says("取 Ds"), !c.fromTable);
    EXPECT_EQ(says("未给折流板间距"), c.assumed);
    std::ostringstream size;
    size << "-Ø" << c.tubeHole << " +0.3/0";
    EXPECT_TRUE(says(size.str())) << size.str();
  }
}

// Each sealing strip cuts a notch into the outline: its inner corners are corners of the outline,
// and the outline turns into the notch and out again at the plate's edge.
TEST(BafflePlate, SealingStripsNotchTheOutline) {
  for (const BaffleCutOrientation orientation : {BaffleCutOrientation::Horizontal, BaffleCutOrientation::Vertical}) {
    TubeSheetComponents components = WithBaffles(25, orientation);
    components.sealingStrips = SealingStripRequest{.pairs = 2};
    const BafflePlate plate = BafflePlateOf(Built(RequestTexts{.Ds = "1200", .pass = "2"}, components));
    ASSERT_EQ(plate.notches.size(), 4u);
    const std::vector<WorldPoint> outline = plate.Outline();
    const auto corner = [&](double x, double y) {
      return std::any_of(outline.begin(), outline.end(),
                         [&](const WorldPoint& p) { return std::fabs(p.x - x) < 1e-9 && std::fabs(p.y - y) < 1e-9; });
    };
    for (const SealingStrip& s : plate.notches) {
      const bool vertical = orientation == BaffleCutOrientation::Vertical;
      if (!vertical) {
        const double inner = std::fabs(s.left) < std::fabs(s.right) ? s.left : s.right;
        EXPECT_TRUE(corner(inner, s.bottom) && corner(inner, s.top)) << s.left << " " << s.bottom;
      } else {
        const double inner = std::fabs(s.bottom) < std::fabs(s.top) ? s.bottom : s.top;
        EXPECT_TRUE(corner(s.left, inner) && corner(s.right, inner)) << s.left << " " << s.bottom;
      }
    }
  }
}

// The list's conventions: the origin named in the columns, micrometres, CR LF, a tie rod's through
// hole without tolerance, a serpentine path reversing every second row.
TEST(BaffleDrillingList, ColumnsOriginsAndPaths) {
  TubeSheetComponents components = WithBaffles(25, BaffleCutOrientation::Horizontal, 600);
  components.tieRods = TieRodRequest{};
  const BafflePlate plate = BafflePlateOf(Built(RequestTexts{.pass = "2"}, components));
  const std::string rows = FormatBaffleDrillingList(plate);
  EXPECT_EQ(rows.substr(0, rows.find('\n') + 1), "no,x_c,y_c,kind,diameter,tolerance,partial\r\n");
  EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), std::count(rows.begin(), rows.end(), '\r'));
  int tieRods = 0, partial = 0;
  std::vector<std::vector<std::string>> lines;
  for (const std::string& line : ScriptLines(rows)) lines.push_back(Fields(line));
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string>& f = lines[i];
    EXPECT_EQ(f[0], std::to_string(i));
    for (const size_t c : {1u, 2u}) EXPECT_EQ(f[c].size() - f[c].find('.'), 4u) << f[c];
    if (f[3] == "tie-rod") {
      ++tieRods;
      EXPECT_EQ(f[5], "");
    } else {
      EXPECT_EQ(f[4], "25.4");
      EXPECT_EQ(f[5], "+0.3/0");
    }
    partial += f[6] == "1";
  }
  EXPECT_GT(tieRods, 0);
  EXPECT_GT(partial, 0) << "a 25 % cut of the defaults crosses a row of holes";

  const std::vector<std::string> lowerLeft = ScriptLines(FormatBaffleDrillingList(plate, {.origin = DrillingOrigin::LowerLeft}));
  EXPECT_EQ(lowerLeft.front(), "no,x_ll,y_ll,kind,diameter,tolerance,partial");
  EXPECT_DOUBLE_EQ(Number(Fields(lowerLeft[1])[1]), Number(lines[1][1]) + 400);

  // The second row runs right to left on a serpentine path.
  const std::vector<std::string> serpentine = ScriptLines(FormatBaffleDrillingList(plate, {.path = DrillingPath::Serpentine}));
  ASSERT_EQ(serpentine.size(), lines.size());
  size_t second = 1;
  while (lines[second][2] == lines[1][2]) ++second;
  size_t end = second;
  while (end < lines.size() && lines[end][2] == lines[second][2]) ++end;
  for (size_t i = second; i < end; ++i) EXPECT_EQ(Fields(serpentine[i])[1], lines[second + end - 1 - i][1]);
}

// The DXF of the baffle: the tube sheet's layers, one circle per whole hole (the partial ones are
// arcs of lines), no shell or limit circle.
TEST(BaffleDxf, OneCirclePerWholeHoleOnTheLayersOfItsKind) {
  TubeSheetComponents components = WithBaffles(25, BaffleCutOrientation::Horizontal, 600);
  components.tieRods = TieRodRequest{};
  components.sealingStrips = SealingStripRequest{};
  const BafflePlate plate = BafflePlateOf(Built(RequestTexts{.pass = "4"}, components));
  const Sheet sheet = BaffleSheetOf(plate);
  const std::string dxf = FormatDxf(sheet);
  std::map<std::string, int> circles;
  const std::vector<std::string> lines = ScriptLines(dxf);
  for (size_t i = 0; i + 2 < lines.size(); ++i) {
    if (lines[i] == "0" && lines[i + 1] == "CIRCLE") ++circles[lines[i + 3]];
  }
  int whole = 0, tieRods = 0;
  for (const BaffleHole& h : plate.holes) {
    whole += !h.partial;
    tieRods += !h.partial && h.kind == HoleKind::TieRod;
  }
  int drawn = 0;
  for (const auto& [layer, count] : circles) drawn += count;
  EXPECT_EQ(drawn, whole);
  EXPECT_EQ(circles["TIE-RODS"], tieRods);
  EXPECT_EQ(circles.count("SHELL") + circles.count("LIMIT"), 0u);
  for (const char* layer : {"SHELL", "TUBES-P1", "TUBES-P4", "CENTER", "BAFFLES", "TEXT", "SEALING-STRIPS", "TIE-RODS"}) {
    EXPECT_NE(dxf.find(std::string("\r\n2\r\n") + layer + "\r\n"), std::string::npos) << layer;
  }
}

TEST(BaffleReleaseSheet, SameScaleAndPaperAsThePagesOfTheTubeSheetAndTwoSheetCounts) {
  TubeSheetComponents components = WithBaffles(25, BaffleCutOrientation::Horizontal, 600);
  const BuiltLayout built = Built(RequestTexts{.Ds = "1200", .pass = "4"}, components);
  const TwoPageTitles titles = TwoPageTitlesOf(TitleBlockTexts{});
  EXPECT_EQ(titles.tubeSheet.sheet, "共 2 张 第 1 张");
  EXPECT_EQ(titles.baffle.sheet, "共 2 张 第 2 张");
  EXPECT_EQ(titles.baffle.title, "管板布管图 折流板");
  TitleBlockTexts own;
  own.sheet = "共 5 张 第 3 张";
  EXPECT_EQ(TwoPageTitlesOf(own).baffle.sheet, own.sheet);
  own.title.clear();
  EXPECT_EQ(TwoPageTitlesOf(own).baffle.title, "折流板");

  const ReleaseSheet first = ComposeReleaseSheet(built, {.titleBlock = titles.tubeSheet});
  const BafflePlate plate = BafflePlateOf(built);
  const ReleaseSheet page = ComposeBaffleSheet(plate, first, titles.baffle);
  EXPECT_EQ(page.paper.name, first.paper.name);
  EXPECT_EQ(page.scale, first.scale);
  const auto has = [&](const std::string& text) {
    return std::any_of(page.texts.begin(), page.texts.end(), [&](const PaperText& t) { return t.text == text; });
  };
  EXPECT_TRUE(has("共 2 张 第 2 张"));
  EXPECT_TRUE(has("管板布管图 折流板"));
  EXPECT_TRUE(has("Ø" + DimensionNumber(plate.outerDiameter)));
  // The plate lies within the frame, clear of the column of notes and title block.
  const double r = plate.OuterRadius() / page.scale;
  EXPECT_GE(page.centreX - r, page.paper.border);
  EXPECT_LE(page.centreY + r, page.paper.height - page.paper.border);
}

#if RUVO_HAS_PICTURES
int Pages(const std::string& pdf) {
  int pages = 0;
  for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1)) {
    pages += pdf.compare(at, 12, "/Type /Pages") != 0;
  }
  return pages;
}

// Only where the baffles were asked for does the release PDF have the baffle's page.
TEST(BaffleReleaseSheet, ThePdfHasTheBafflesPageOnlyWhenBafflesWereAskedFor) {
  EXPECT_EQ(Pages(picture::PdfOf(Built(RequestTexts{.pass = "2"}, {}))), 1);
  EXPECT_EQ(Pages(picture::PdfOf(Built(RequestTexts{.pass = "2"}, WithBaffles(25, BaffleCutOrientation::Vertical)))), 2);
}
#endif

// ruvo-cli writes the baffle's DXF and list; without --baffle-cut they are of the default cut.
TEST(CliBaffle, WritesTheBafflesDxfAndListAlsoOfTheDefaultCut) {
  for (const bool asked : {true, false}) {
    test::ScratchFolder folder;
    std::vector<std::string> args = {"--pass", "2", "--tie-rods", "auto", "--csv", folder / "t.csv", "--baffle-dxf",
                                     folder / "b.dxf", "--baffle-csv", folder / "b.csv"};
    if (asked) args.insert(args.end(), {"--baffle-cut", "30", "--baffle-spacing", "1000"});
    const test::CliRun run = test::RunCli(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> list = ScriptLines(test::ReadBytes(folder / "b.csv"));
    ASSERT_GT(list.size(), 10u);
    EXPECT_EQ(Fields(list[1])[4], asked ? "25.7" : "25.4");
    EXPECT_EQ(test::ReadBytes(folder / "b.dxf").rfind("0\r\nSECTION\r\n", 0), 0u);
    // The tube sheet's list holds every position of the baffle's.
    const std::string sheet = test::ReadBytes(folder / "t.csv");
    for (size_t i = 1; i < list.size(); ++i) {
      const std::vector<std::string> f = Fields(list[i]);
      EXPECT_NE(sheet.find("," + f[1] + "," + f[2] + ","), std::string::npos) << list[i];
    }
  }
}

}  // namespace
}  // namespace ruvo

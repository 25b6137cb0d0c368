// The release sheet: paper and scale, frame, title block and data table.
#include "export/release_sheet.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/messages.h"
#include "base/user_error.h"
#include "built/bundle_figures.h"
#include "engine/arrangement.h"
#include "engine/compartments.h"
#include "engine/heat_transfer_area.h"
#include "export/release_sheet_parts.h"
#include "export/shortest_number.h"

namespace ruvo {
namespace {

constexpr double kColumnWidth = 180;  // the title block's width, and the data table's
constexpr double kRowHeight = 8;      // a row of the title block or the table: 3.5 mm text and room
constexpr double kDimensionRoom = 24;  // mm kept around the shell for the dimensions
constexpr double kHoleOnPaper = 3;     // mm: a hole smaller than this asks for a larger sheet

std::string Number(double value) {
  std::string out;
  AppendShortest(out, value);
  return out;
}

std::string Millimetres(double value) { return Number(value) + " mm"; }

struct TableRow {
  std::string label1, value1, label2, value2;  // no second pair: the first value takes the row
};

// What the tube sheet as built holds besides its tubes, one text each.
std::vector<std::string> ComponentTexts(const BuiltLayout& built) {
  std::vector<std::string> texts;
  const HoleCounts& c = built.counts;
  if (c.tieRods > 0) texts.push_back("拉杆 " + std::to_string(c.tieRods) + " 根 Ø" + Number(built.tieRodDiameter));
  if (c.plugged > 0) texts.push_back("堵管 " + std::to_string(c.plugged) + " 根");
  if (c.dummyTubes > 0) texts.push_back("挡管 " + std::to_string(c.dummyTubes) + " 根");
  if (!built.sealingStrips.empty()) texts.push_back("旁路挡板 " + std::to_string(built.sealingStrips.size() / 2) + " 对");
  if (built.plate) {
    texts.push_back("防冲板 " + Number(built.plate->side) + " mm (接管 Ø" + Number(built.plate->nozzle.nozzle) +
                    (built.plate->nozzle.side == NozzleSide::Top ? "，上)" : "，下)"));
  }
  return texts;
}

// The baffles asked for and the bundle's figures over them (built/bundle_figures.h), for the shell
// side's thermal design.
void AddBundleRows(const BuiltLayout& built, std::vector<TableRow>& rows) {
  const Baffles& b = built.baffles;
  const BundleFigures f = BundleFiguresOf(built);
  std::string cut = Number(b.request.cutPercent) + "% Ds，";
  cut += b.Vertical() ? "竖直" : "水平";
  std::string count = b.count ? std::to_string(*b.count) + " 块" : "";
  if (b.request.spacing > 0) count = "间距 " + Number(b.request.spacing) + (count.empty() ? "" : "，" + count);
  rows.push_back({"折流板缺口", cut, "折流板", count.empty() ? "-" : count});
  std::string windows = std::to_string(f.windows[0].tubes);
  windows += " / ";
  windows += std::to_string(f.windows[1].tubes);
  rows.push_back({"缺口间管数", std::to_string(f.tubesBetweenCuts), "缺口内管数", windows});
  rows.push_back({"错流管比例", Number(std::round(f.crossFlowFraction * 1000) / 1000), "缺口间管排数",
                  std::to_string(f.rowsBetweenCuts)});
  std::string gaps = Number(std::round(f.shellBundleGap * 10) / 10);
  if (f.baffleShellGap) gaps += " / " + Number(*f.baffleShellGap);
  rows.push_back({"管束外径", "Ø" + Number(std::round(f.bundleDiameter * 10) / 10), "壳体间隙 (管束/板)", gaps});
}

std::vector<TableRow> DataRows(const BuiltLayout& built, const ReleaseSheetOptions& options) {
  const LayoutResult& result = built.layout;
  const LayoutRequest& r = result.request;
  const ArrangementInfo* info = FindArrangement(r.passCode);
  std::string pattern = r.pattern == 0 ? "正三角形" : "正方形";
  if (r.rotated) pattern = "转角" + pattern;
  std::string passes = info != nullptr ? std::string(info->text) : std::to_string(result.passes);
  passes += result.centred ? " (管排对中)" : " (管排跨中)";
  const double limit = std::nearbyint(result.LayoutShellDiameter - 2 * result.ss);
  std::vector<TableRow> rows = {
      {"壳体内径 Ds", Millimetres(result.LayoutShellDiameter), "换热管外径 d0", Millimetres(r.d0)},
      {"管心距 Pt", Millimetres(r.Pt), "排列方式", pattern},
      {"壳壁间隙 ss", Millimetres(result.ss), "隔板间隙 bs", Millimetres(result.bs)},
      {"管程", passes, "布管限定圆", "Ø" + Number(limit)},
      {"布管数", std::to_string(built.counts.tubes), "中心排管数", std::to_string(result.centreRowCount)},
  };
  std::string perPass;
  for (const int tubes : built.passTubes.tubes) {
    // Separator and number appended one by one: GCC 12 at -O3 warns falsely (-Wrestrict) about the
    // temporary string of separator + number.
    if (!perPass.empty()) perPass += '/';
    perPass += std::to_string(tubes);
  }
  rows.push_back({"各管程管数", perPass, "", ""});
  if (const std::optional<HeatTransferArea> area = HeatTransferAreaOf(built)) {
    rows.push_back({"管长 L", Millimetres(area->tubeLength), "换热面积", AreaText(area->total, '.') + " m²"});
  }
  if (!result.bandLabels.empty()) {
    // The numbers the window writes beside the shell: each pass's tubes estimated from the bands
    // between the main partition lanes.
    std::string bands;
    for (const PlacedText& t : result.bandLabels) bands += (bands.empty() ? "" : " / ") + t.text;
    rows.push_back({"隔板带估算每程", bands + " 根 (示意图右侧数字)", "", ""});
  }
  if (built.baffles.asked) AddBundleRows(built, rows);
  auto joined = [](const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : "；") + item;
    return out;
  };
  std::vector<std::string> components = options.components;
  for (std::string& text : ComponentTexts(built)) components.push_back(std::move(text));
  if (!components.empty()) rows.push_back({"零部件", joined(components), "", ""});
  // One row each: the table keeps its width however many fail.
  for (size_t i = 0; i < options.failedChecks.size(); ++i) {
    rows.push_back({i == 0 ? "未通过的校核" : "", options.failedChecks[i], "", ""});
  }
  rows.push_back({"单位", "尺寸 mm，管数 根", "", ""});
  return rows;
}

// Where the layout may go on a sheet: the frame less the column of the data table and title block,
// to its left or above it, whichever is larger.
struct Area {
  double left = 0, bottom = 0, width = 0, height = 0;
  double Side() const { return std::min(width, height); }
};

Area DrawingArea(const PaperSheet& paper, double columnHeight) {
  const double frameWidth = paper.width - 2 * paper.border;
  const double frameHeight = paper.height - 2 * paper.border;
  const Area left{paper.border, paper.border, frameWidth - kColumnWidth, frameHeight};
  const Area above{paper.border, paper.border + columnHeight, frameWidth, frameHeight - columnHeight};
  return left.Side() >= above.Side() ? left : above;
}

struct Choice {
  PaperSheet paper;
  double scale = 1;
  Area area;
};

// The scale at which the shell and its dimensions fit `area`, if any may (a given scale must fit).
std::optional<double> ScaleFor(double Ds, const Area& area, std::optional<double> scale) {
  const double room = area.Side() - 2 * kDimensionRoom;
  if (!(room > 0)) return std::nullopt;
  const double n = scale ? *scale : PreferredScaleAtLeast(Ds / room);
  if (DrawingRoom(Ds, n) > area.Side()) return std::nullopt;
  return n;
}

Choice ChooseSheet(const LayoutResult& result, const ReleaseSheetOptions& options, double columnHeight) {
  const double Ds = result.LayoutShellDiameter;
  const std::vector<std::string> names =
      options.paper ? std::vector<std::string>{options.paper->name} : std::vector<std::string>{"A4", "A3", "A2", "A1"};
  std::optional<Choice> best;
  for (const std::string& name : names) {
    std::optional<Choice> here;
    for (const bool landscape : {true, false}) {
      if (options.paper && options.paper->landscape && *options.paper->landscape != landscape) continue;
      const PaperSheet paper = *PaperNamed(name, landscape);
      const Area area = DrawingArea(paper, columnHeight);
      const std::optional<double> n = ScaleFor(Ds, area, options.scale);
      // Of the two ways round, the one with the larger scale (then the larger area).
      if (n && (!here || *n < here->scale || (*n == here->scale && area.Side() > here->area.Side()))) {
        here = Choice{paper, *n, area};
      }
    }
    if (!here) continue;
    best = here;
    // A sheet on which the holes are large enough to read, or the one asked for; else a larger one.
    if (options.paper || options.scale || result.request.d0 / here->scale >= kHoleOnPaper) break;
  }
  if (!best) throw UserError(messages::kDrawingBeyondPaper);
  return *best;
}

void Box(std::vector<PaperLine>& lines, double left, double bottom, double right, double top, double width) {
  lines.push_back({left, bottom, right, bottom, width});
  lines.push_back({right, bottom, right, top, width});
  lines.push_back({right, top, left, top, width});
  lines.push_back({left, top, left, bottom, width});
}

// A text in the middle of a cell, vertically centred (its characters' height).
PaperText CellText(const std::string& text, double left, double right, double bottom, double top,
                   double height = kTextHeight, TextAlign align = TextAlign::Centre) {
  const double x = align == TextAlign::Left ? left + 1.5 : (left + right) / 2;
  return {text, x, (bottom + top) / 2 - height / 2, height, align, false};
}

void AddTitleBlock(ReleaseSheet& sheet, const TitleBlockTexts& t, double right, double bottom) {
  const double left = right - kColumnWidth;
  const double top = bottom + 3 * kRowHeight;
  Box(sheet.lines, left, bottom, right, top, kThickLine);
  const double split = left + 100;  // the signatures to the left, the title to the right
  sheet.lines.push_back({split, bottom, split, top, kThickLine});
  for (int row = 1; row < 3; ++row) {
    const double y = bottom + row * kRowHeight;
    sheet.lines.push_back({left, y, split, y, kThinLine});
  }
  sheet.lines.push_back({split, bottom + kRowHeight, right, bottom + kRowHeight, kThinLine});
  for (const double x : {left + 15, left + 50, left + 65}) sheet.lines.push_back({x, bottom, x, top, kThinLine});
  sheet.lines.push_back({split + 15, bottom, split + 15, bottom + kRowHeight, kThinLine});

  const std::string scale = "1:" + Number(sheet.scale);
  const struct {
    const char* label;
    const std::string& value;
    int row;  // from the top
    double x;
  } cells[] = {
      {"设计", t.designer, 0, left},       {"日期", t.date, 0, left + 50},
      {"审核", t.checker, 1, left},        {"张次", t.sheet, 1, left + 50},
      {"比例", scale, 2, left},            {"图号", t.number, 2, left + 50},
  };
  for (const auto& c : cells) {
    const double cellTop = top - c.row * kRowHeight;
    sheet.texts.push_back(CellText(c.label, c.x, c.x + 15, cellTop - kRowHeight, cellTop));
    if (!c.value.empty()) sheet.texts.push_back(CellText(c.value, c.x + 15, c.x + 50, cellTop - kRowHeight, cellTop));
  }
  sheet.texts.push_back(CellText("单位", split, split + 15, bottom, bottom + kRowHeight));
  if (!t.company.empty()) sheet.texts.push_back(CellText(t.company, split + 15, right, bottom, bottom + kRowHeight));
  sheet.texts.push_back(CellText(t.title.empty() ? "图名" : t.title, split, right, bottom + kRowHeight, top, kTitleHeight));
}

void AddDataTable(ReleaseSheet& sheet, const std::vector<TableRow>& rows, double right, double bottom) {
  const double left = right - kColumnWidth;
  const double top = bottom + static_cast<double>(rows.size()) * kRowHeight;
  Box(sheet.lines, left, bottom, right, top, kThickLine);
  for (size_t i = 0; i < rows.size(); ++i) {
    const double rowTop = top - static_cast<double>(i) * kRowHeight;
    const double rowBottom = rowTop - kRowHeight;
    if (i > 0) sheet.lines.push_back({left, rowTop, right, rowTop, kThinLine});
    const TableRow& row = rows[i];
    const bool pairs = !row.label2.empty();
    sheet.lines.push_back({left + 40, rowBottom, left + 40, rowTop, kThinLine});
    sheet.texts.push_back(CellText(row.label1, left, left + 40, rowBottom, rowTop, kTextHeight, TextAlign::Left));
    const double valueRight = pairs ? left + 90 : right;
    sheet.texts.push_back(CellText(row.value1, left + 40, valueRight, rowBottom, rowTop, kTextHeight, TextAlign::Left));
    if (pairs) {
      sheet.lines.push_back({left + 90, rowBottom, left + 90, rowTop, kThinLine});
      sheet.lines.push_back({left + 130, rowBottom, left + 130, rowTop, kThinLine});
      sheet.texts.push_back(CellText(row.label2, left + 90, left + 130, rowBottom, rowTop, kTextHeight, TextAlign::Left));
      sheet.texts.push_back(CellText(row.value2, left + 130, right, rowBottom, rowTop, kTextHeight, TextAlign::Left));
    }
  }
}

}  // namespace

double DrawingRoom(double Ds, double scale) { return Ds / scale + 2 * kDimensionRoom; }

ReleaseSheet ComposeReleaseSheet(const BuiltLayout& built, const ReleaseSheetOptions& options) {
  const LayoutResult& result = built.layout;
  // Not `<`: a scale that is not a number is refused too.
  if (options.scale && !(result.LayoutShellDiameter / *options.scale >= kSmallestShellOnPaper)) {
    throw UserError(messages::kShellBelowOneMillimetre);
  }
  const std::vector<TableRow> rows = DataRows(built, options);
  const double columnHeight = (3 + static_cast<double>(rows.size())) * kRowHeight;
  const Choice choice = ChooseSheet(result, options, columnHeight);

  ReleaseSheet sheet;
  sheet.paper = choice.paper;
  sheet.scale = choice.scale;
  sheet.centreX = choice.area.left + choice.area.width / 2;
  sheet.centreY = choice.area.bottom + choice.area.height / 2;
  const double e = sheet.paper.border;
  Box(sheet.lines, e, e, sheet.paper.width - e, sheet.paper.height - e, kFrameLine);
  AddTitleBlock(sheet, options.titleBlock, sheet.paper.width - e, e);
  AddDataTable(sheet, rows, sheet.paper.width - e, e + 3 * kRowHeight);
  AddDimensions(sheet, result);
  AddPassLabels(sheet, result, built.compartments);
  AddHoleNumbers(sheet, result, options.numbering);
  return sheet;
}

}  // namespace ruvo

// The release sheet: paper and scale, frame, title block and data table.
#include "export/release_sheet.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/messages.h"
#include "base/unit_messages.h"
#include "base/user_error.h"
#include "built/bundle_figures.h"
#include "engine/arrangement.h"
#include "engine/compartments.h"
#include "engine/heat_transfer_area.h"
#include "export/release_sheet_legend.h"
#include "export/release_frame.h"
#include "export/release_sheet_parts.h"
#include "export/shortest_number.h"
#include "drawing/segment_clip.h"
#include "drawing/sheet_texts.h"
#include "drawing/sheet.h"

namespace ruvo {
namespace {

constexpr double kColumnWidth = 180;  // the title block's width, and the data table's
constexpr double kRowHeight = 7;      // a row of the data table, mm: the title block's
constexpr double kTitleBlockHeight = 56;  // GB/T 10609.1's title block, mm
constexpr double kCellMargin = 0.5;  // mm between a cell's lines and its text
constexpr double kHoleOnPaper = 3;     // mm: a hole smaller than this asks for a larger sheet

// A length of the data table with its unit: "800 mm", "23.25 in".
std::string Millimetres(double value, LengthUnit unit) { return SheetLength(value, unit) + " " + UnitName(unit); }

struct TableRow {
  std::string label1, value1, label2, value2;  // no second pair: the first value takes the row
  // Legend entries: each pair's symbol before its label.
  std::optional<LegendSymbol> symbol1{}, symbol2{};
};

// The baffles asked for and the bundle's figures over them (built/bundle_figures.h), for the shell
// side's thermal design.
void AddBundleRows(const BuiltLayout& built, LengthUnit unit, std::vector<TableRow>& rows) {
  using namespace sheet_texts::table;
  const Baffles& b = built.baffles;
  const BundleFigures f = BundleFiguresOf(built);
  const std::string cut =
      FormatText(kCut, {ShortestText(b.request.cutPercent), b.Vertical() ? kVertical.text() : kHorizontal.text()});
  const std::string pieces = b.count ? FormatText(kBaffleCount, {std::to_string(*b.count)}) : "";
  std::string count = pieces;
  if (b.request.spacing > 0) {
    const std::string spacing = SheetLength(b.request.spacing, unit);
    count = pieces.empty() ? FormatText(kSpacing, {spacing}) : FormatText(kSpacingAndCount, {spacing, pieces});
  }
  rows.push_back({kBaffleCut.text(), cut, kBaffles.text(), count.empty() ? "-" : count});
  std::string windows = std::to_string(f.windows[0].tubes);
  windows += " / ";
  windows += std::to_string(f.windows[1].tubes);
  rows.push_back({kTubesBetweenCuts.text(), std::to_string(f.tubesBetweenCuts), kTubesInWindows.text(), windows});
  rows.push_back({kCrossFlowFraction.text(), ShortestText(std::round(f.crossFlowFraction * 1000) / 1000),
                  kRowsBetweenCuts.text(), std::to_string(f.rowsBetweenCuts)});
  // To 0.1 mm in mm; inches to kInchDecimals.
  const auto tenths = [unit](double mm) { return LengthText(mm, unit, [](double v) { return ShortestText(std::round(v * 10) / 10); }); };
  std::string gaps = tenths(f.shellBundleGap);
  if (f.baffleShellGap) gaps += " / " + SheetLength(*f.baffleShellGap, unit);
  rows.push_back({kBundleDiameter.text(), "Ø" + tenths(f.bundleDiameter), kShellGaps.text(), gaps});
}

std::vector<TableRow> DataRows(const BuiltLayout& built, const ReleaseSheetOptions& options) {
  const LayoutResult& result = built.layout;
  const LayoutRequest& r = result.request;
  const ArrangementInfo* info = FindArrangement(r.passCode);
  const LengthUnit unit = options.unit;
  using namespace sheet_texts::table;
  std::string pattern = r.pattern == 0 ? kTriangular.text() : kSquare.text();
  if (r.rotated) pattern = FormatText(kRotated, {pattern});
  const std::string arrangement = info != nullptr ? std::string(info->text) : std::to_string(result.passes);
  const std::string passes = FormatText(result.centred ? kRowOnAxis.text() : kRowsStraddleAxis.text(), {arrangement});
  std::vector<TableRow> rows = {
      {kShellDiameter.text(), Millimetres(result.LayoutShellDiameter, unit), kTubeDiameter.text(), Millimetres(r.d0, unit)},
      {kPitch.text(), Millimetres(r.Pt, unit), kPattern.text(), pattern},
      {kShellClearance.text(), Millimetres(result.ss, unit), kPlateClearance.text(), Millimetres(result.bs, unit)},
      {kPasses.text(), passes, kLimitCircle.text(), "Ø" + SheetLength(LimitDiameter(result), unit)},
      {kTubes.text(), std::to_string(built.counts.tubes), kCentreRow.text(), std::to_string(result.centreRowCount)},
  };
  std::string perPass;
  for (const int tubes : built.passTubes.tubes) {
    // Separator and number appended one by one: GCC 12 at -O3 warns falsely (-Wrestrict) about the
    // temporary string of separator + number.
    if (!perPass.empty()) perPass += '/';
    perPass += std::to_string(tubes);
  }
  rows.push_back({kTubesPerPass.text(), perPass, "", ""});
  // The legend takes the free second half of the rows that have one, where their value still fits
  // half a row, then rows of two entries.
  const std::vector<LegendEntry> legend = LegendOf(built, unit);
  size_t next = 0;
  const auto share = [&](TableRow& row) {
    const double half = 50 - 2 * kCellMargin;
    if (next >= legend.size() || !row.label2.empty() || TextWidth(row.value1, kSmallestTextHeight) * kNarrowWidth > half) return;
    row.label2 = legend[next].name;
    row.value2 = legend[next].callOut;
    row.symbol2 = legend[next].symbol;
    ++next;
  };
  share(rows.back());
  if (const std::optional<HeatTransferArea> area = HeatTransferAreaOf(built)) {
    rows.push_back({kTubeLength.text(), Millimetres(area->tubeLength, unit), kArea.text(), AreaText(area->total, '.') + " m²"});
  }
  if (built.baffles.asked) AddBundleRows(built, unit, rows);
  auto joined = [](const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : kListSeparator.text()) + item;
    return out;
  };
  while (legend.size() - next >= 2) {
    TableRow row{legend[next].name, legend[next].callOut, "", "", legend[next].symbol};
    ++next;
    share(row);
    rows.push_back(std::move(row));
  }
  if (!options.components.empty()) rows.push_back({kComponents.text(), joined(options.components), "", ""});
  // One row each: the table keeps its width however many fail.
  for (size_t i = 0; i < options.failedChecks.size(); ++i) {
    rows.push_back({i == 0 ? kFailedChecks.text() : "", options.failedChecks[i], "", ""});
  }
  rows.push_back({kUnits.text(),
                  unit == LengthUnit::Millimetre ? std::string(kUnitsValue.text())
                                                 : FormatText(messages::kSizesInUnit, {UnitName(unit)}),
                  "", ""});
  share(rows.back());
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

// The box of the layout's drawing about its shell centre at 1 : n, mm of paper: the shell, its
// dimensions, the labels of its lines and their texts, `textHeight` high.
PaperBox DrawingBox(const BuiltLayout& built, double n, double textHeight) {
  const LayoutResult& result = built.layout;
  ReleaseSheet trial;
  trial.scale = n;
  trial.textHeight = textHeight;
  AddDimensions(trial, result);
  AddLineLabels(trial, built);
  const double R = result.LayoutShellDiameter / 2 / n;
  PaperBox box{-R, -R, R, R};
  for (const PaperLine& l : trial.lines) box = box.Including(l.x1, l.y1).Including(l.x2, l.y2);
  for (const PaperText& t : trial.texts) {
    const PaperBox b = TextBox(t);
    box = box.Including(b.left, b.bottom).Including(b.right, b.top);
  }
  return box;
}

struct Choice {
  PaperSheet paper;
  double scale = 1;
  Area area;
  PaperBox drawing;  // the drawing's box about the shell centre
};

// Whether the drawing's box fits the area.
bool Fits(const PaperBox& box, const Area& area) {
  return box.right - box.left <= area.width + 1e-9 && box.top - box.bottom <= area.height + 1e-9;
}

// Of the sheets asked for (all, smallest first, each way round), the first on which the layout fits at
// a scale whose holes are large enough to read (kHoleOnPaper), at the largest standard scale that fits
// there; else the largest scale on the largest sheet. A scale asked for is kept.
Choice ChooseSheet(const BuiltLayout& built, const ReleaseSheetOptions& options, double columnHeight,
                   size_t firstPaper) {
  const LayoutResult& result = built.layout;
  const double Ds = result.LayoutShellDiameter;
  std::vector<std::string> names = options.paper ? std::vector<std::string>{options.paper->name} : PaperNames();
  names.erase(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(std::min(firstPaper, names.size() - 1)));
  std::optional<Choice> best;
  for (const std::string& name : names) {
    std::optional<Choice> here;
    for (const bool landscape : {true, false}) {
      if (options.paper && options.paper->landscape && *options.paper->landscape != landscape) continue;
      const PaperSheet paper = *PaperNamed(name, landscape);
      const Area area = DrawingArea(paper, columnHeight);
      if (!(area.Side() > 0)) continue;
      double n = options.scale ? *options.scale : StandardScaleAtLeast(Ds / area.Side());
      // Larger standard scales until the drawing and its dimensions fit (a scale asked for, once).
      for (int tries = 0; tries < 40; ++tries) {
        const PaperBox box = DrawingBox(built, n, TextHeightOn(paper));
        if (Fits(box, area)) {
          // Of the two ways round, the one with the larger scale (then the larger area).
          if (!here || n < here->scale || (n == here->scale && area.Side() > here->area.Side())) {
            here = Choice{paper, n, area, box};
          }
          break;
        }
        if (options.scale) break;
        n = StandardScaleAtLeast(n * (1 + 1e-9));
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


// The UTF-8 characters of a text, each as its bytes.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> out;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) == 0x80 && !out.empty()) {
      out.back() += c;
    } else {
      out.emplace_back(1, c);
    }
  }
  return out;
}

// `text` broken into lines no wider than `width` mm at `height`, between characters (a word of
// Latin letters may break: a cell's text is a name or a number, rarely prose).
std::vector<std::string> Wrapped(const std::string& text, double width, double height) {
  std::vector<std::string> lines(1);
  for (const std::string& c : Characters(text)) {
    if (!lines.back().empty() && TextWidth(lines.back() + c, height) > width) lines.emplace_back();
    if (lines.back().empty() && c == " ") continue;
    lines.back() += c;
  }
  return lines;
}

// The line pitch of wrapped text, mm: an em and a little.
double LinePitch(double height) { return 1.15 * height * kEmPerCapHeight; }

// `text` in its cell, vertically centred, as large as `height` or smaller to fit its width, down to
// kSmallestTextHeight; then wrapped at that height. Nothing when it fits neither way.
std::optional<std::vector<PaperText>> FitInCell(const std::string& text, const PaperBox& cell, double height,
                                                TextAlign align) {
  const double width = cell.right - cell.left - 2 * kCellMargin;
  const double room = cell.top - cell.bottom - 2 * kCellMargin;
  const double x = align == TextAlign::Left ? cell.left + kCellMargin : (cell.left + cell.right) / 2;
  const double middle = (cell.bottom + cell.top) / 2;
  const double natural = TextWidth(text, 1);  // per mm of cap height
  // One line: as large as asked, or as the width and the height of the cell allow.
  const double h = std::min({height, natural > 0 ? width / natural : height, room / kEmPerCapHeight});
  if (h >= kSmallestTextHeight - 1e-9) {
    return std::vector<PaperText>{{text, x, middle - 0.4 * h * kEmPerCapHeight, h, align, false}};
  }
  const double small = kSmallestTextHeight;
  // Narrowed to the long Fangsong proportion before it is wrapped.
  if (natural * small * kNarrowWidth <= width && room >= small * kEmPerCapHeight) {
    return std::vector<PaperText>{{text, x, middle - 0.4 * small * kEmPerCapHeight, small, align, false, kNarrowWidth}};
  }
  const std::vector<std::string> lines = Wrapped(text, width, small);
  const double em = small * kEmPerCapHeight;
  const double block = em + LinePitch(small) * static_cast<double>(lines.size() - 1);
  const bool wraps = block <= room && std::all_of(lines.begin(), lines.end(), [&](const std::string& line) {
    return TextWidth(line, small) <= width;  // no character wider than the cell
  });
  if (!wraps) {
    // A cell one line high (a signature's name of four characters): narrower still on one line, down
    // to half width, before the text is refused.
    const double factor = natural > 0 ? width / (natural * small) : 1;
    if (factor >= kNarrowestWidth && room >= em) {
      return std::vector<PaperText>{{text, x, middle - 0.4 * em, small, align, false, factor}};
    }
    return std::nullopt;
  }
  std::vector<PaperText> out;
  double baseline = middle + block / 2 - 0.9 * em;
  for (const std::string& line : lines) {
    out.push_back({line, x, baseline, small, align, false});
    baseline -= LinePitch(small);
  }
  return out;
}

// Adds `text` fitted to its cell (FitInCell) to the sheet, recording the cell; refused with the
// title block's message naming `field` when it does not fit.
void AddCellText(ReleaseSheet& sheet, const std::string& text, const PaperBox& cell, double height,
                 TextAlign align, const char* field) {
  const std::optional<std::vector<PaperText>> fitted = FitInCell(text, cell, height, align);
  if (!fitted) {
    throw UserError(FormatText(sheet_texts::title_block::kTooLong, {messages::kTitleBlockTextTooLong.text(), field}));
  }
  for (const PaperText& t : *fitted) {
    sheet.cellTexts.push_back({sheet.texts.size(), cell});
    sheet.texts.push_back(t);
  }
}

// A data-table text: fitted like a title block's, or at the smallest height on one line when even
// wrapped it does not fit (a table's text is the program's own, never refused).
void AddTableText(ReleaseSheet& sheet, const std::string& text, const PaperBox& cell, double height) {
  if (const auto fitted = FitInCell(text, cell, height, TextAlign::Left)) {
    for (const PaperText& t : *fitted) {
      sheet.cellTexts.push_back({sheet.texts.size(), cell});
      sheet.texts.push_back(t);
    }
    return;
  }
  const double em = kSmallestTextHeight * kEmPerCapHeight;
  sheet.texts.push_back({text, cell.left + kCellMargin, (cell.bottom + cell.top) / 2 - 0.4 * em,
                         kSmallestTextHeight, TextAlign::Left, false});
}

}  // namespace

namespace {

// GB/T 10609.1's title block, 180 x 56 mm in rows of 7: to the left the revision area above the
// signatures (设计, 审核, 工艺; 标准化, 批准), in the middle the material above the stage marks, weight,
// scale and the sheet count, to the right the company, the title and the drawing's number. Drawn in
// the Chinese edition only, its words are the standard's own.
void AddChineseTitleBlock(ReleaseSheet& sheet, const TitleBlockTexts& t, double right, double bottom) {
  const double left = right - kColumnWidth;
  const double top = bottom + kTitleBlockHeight;
  constexpr double row = 7;
  std::vector<PaperLine>& lines = sheet.lines;
  Box(lines, left, bottom, right, top, kThickLine);
  const double middle = left + 80;
  const double names = left + 130;
  lines.push_back({middle, bottom, middle, top, kThickLine});
  lines.push_back({names, bottom, names, top, kThickLine});
  const double h = sheet.textHeight;
  const auto cell = [&](const std::string& text, double x1, double y1, double x2, double y2, const char* field) {
    if (!text.empty()) AddCellText(sheet, text, {x1, y1, x2, y2}, h, TextAlign::Centre, field);
  };
  const auto rowY = [&](int r) { return bottom + r * row; };  // the bottom of row r, 0 the lowest

  // The revision area: three rows for changes over their header; the signatures below.
  const double revision[] = {0, 10, 20, 36, 52, 64, 80};
  const char* revisionHeads[] = {"标记", "处数", "分区", "更改文件号", "签名", "年、月、日"};
  for (int r = 4; r < 8; ++r) lines.push_back({left, rowY(r), middle, rowY(r), r == 4 ? kThickLine : kThinLine});
  for (int c = 1; c < 6; ++c) lines.push_back({left + revision[c], rowY(4), left + revision[c], top, kThinLine});
  for (int c = 0; c < 6; ++c) {
    cell(revisionHeads[c], left + revision[c], rowY(4), left + revision[c + 1], rowY(5), revisionHeads[c]);
  }
  const double signature[] = {0, 12, 24, 40, 52, 64, 80};
  for (int r = 1; r < 4; ++r) lines.push_back({left, rowY(r), middle, rowY(r), kThinLine});
  for (int c = 1; c < 6; ++c) lines.push_back({left + signature[c], bottom, left + signature[c], rowY(4), kThinLine});
  const struct {
    const char* label;
    const std::string* name;
    const std::string* date;
    int row;
    int column;  // 0 the left three cells, 3 the right three
  } signatures[] = {
      {"设计", &t.designer, &t.date, 3, 0}, {"标准化", &t.standardizer, nullptr, 3, 3},
      {"审核", &t.checker, nullptr, 1, 0},  {"工艺", &t.process, nullptr, 0, 0},
      {"批准", &t.approver, nullptr, 0, 3},
  };
  for (const auto& s : signatures) {
    const double* x = signature + s.column;
    cell(s.label, left + x[0], rowY(s.row), left + x[1], rowY(s.row + 1), s.label);
    cell(*s.name, left + x[1], rowY(s.row), left + x[2], rowY(s.row + 1), s.label);
    if (s.date != nullptr) cell(*s.date, left + x[2], rowY(s.row), left + x[3], rowY(s.row + 1), "日期");
  }

  // The middle: material (four rows), the heads of the stage marks, weight and scale, their values
  // (two rows, the stage in four cells), the sheet count.
  lines.push_back({middle, rowY(4), names, rowY(4), kThinLine});
  lines.push_back({middle, rowY(3), names, rowY(3), kThinLine});
  lines.push_back({middle, rowY(1), names, rowY(1), kThinLine});
  for (const double x : {26.0, 38.0}) lines.push_back({middle + x, rowY(1), middle + x, rowY(4), kThinLine});
  for (const double x : {6.5, 13.0, 19.5}) lines.push_back({middle + x, rowY(1), middle + x, rowY(3), kThinLine});
  cell(t.material.empty() ? "材料标记" : t.material, middle, rowY(4), names, top, "材料");
  cell("阶段标记", middle, rowY(3), middle + 26, rowY(4), "阶段标记");
  cell("重量", middle + 26, rowY(3), middle + 38, rowY(4), "重量");
  cell("比例", middle + 38, rowY(3), names, rowY(4), "比例");
  cell(t.stage, middle, rowY(1), middle + 6.5, rowY(3), "阶段标记");
  cell(t.weight, middle + 26, rowY(1), middle + 38, rowY(3), "重量");
  cell("1:" + ShortestText(sheet.scale), middle + 38, rowY(1), names, rowY(3), "比例");
  cell(t.sheet, middle, bottom, names, rowY(1), "张次");

  // The names: company, title, number.
  lines.push_back({names, top - 18, right, top - 18, kThinLine});
  lines.push_back({names, bottom + 18, right, bottom + 18, kThinLine});
  cell(t.company.empty() ? "单位名称" : t.company, names, top - 18, right, top, "单位");
  AddCellText(sheet, t.title.empty() ? "图名" : t.title, {names, bottom + 18, right, top - 18}, h + 1.5,
              TextAlign::Centre, "图名");
  cell(t.number.empty() ? "图样代号" : t.number, names, bottom, right, bottom + 18, "图号");
}

// ISO 7200's title block in the frame of GB/T 10609.1's (180 x 56 mm), in four rows of 14 mm. Each
// field is named in small letters at its top left, its value below. The names' column to the right
// holds the legal owner, the title and the identification number where GB/T 10609.1 has company,
// title and number; the people to the left, the document's data between. The drafter's fields that
// ISO 7200 lacks (standardization, process) keep a cell each, so nothing filled in is lost.
void AddEnglishTitleBlock(ReleaseSheet& sheet, const TitleBlockTexts& t, double right, double bottom) {
  using namespace sheet_texts::title_block;
  constexpr double row = 14;
  const double left = right - kColumnWidth;
  const double top = bottom + kTitleBlockHeight;
  const double names = 100;  // mm from the left: the names' column
  Box(sheet.lines, left, bottom, right, top, kThickLine);
  sheet.lines.push_back({left + names, bottom, left + names, top, kThickLine});
  for (int r = 1; r < 4; ++r) sheet.lines.push_back({left, bottom + r * row, right, bottom + r * row, kThinLine});

  const double h = sheet.textHeight;
  const struct {
    const char* name;
    std::string value;
    double from, to;  // mm from the left
    int row;          // 0 the lowest
    double height;    // of the value's capitals, mm
  } fields[] = {
      {kTechnicalReference, t.checker, 0, 34, 3, h},
      {kCreatedBy, t.designer, 34, 67, 3, h},
      {kApprovedBy, t.approver, 67, names, 3, h},
      {kLegalOwner, t.company, names, kColumnWidth, 3, h},
      {kStandardizedBy, t.standardizer, 0, 34, 2, h},
      {kProcess, t.process, 34, 67, 2, h},
      {kDocumentType, kDocumentTypeValue.text(), 67, names, 2, h},
      {kTitle, TitleInLanguage(t.title), names, kColumnWidth, 2, h + 1.5},
      {kMaterial, t.material, 0, 67, 1, h},
      {kMass, t.weight, 67, names, 1, h},
      {kSupplementaryTitle, "", names, kColumnWidth, 1, h},
      {kScale, "1:" + ShortestText(sheet.scale), 0, 20, 0, h},
      {kDocumentStatus, t.stage, 20, 52, 0, h},
      {kDateOfIssue, t.date, 52, 80, 0, h},
      {kSheet, SheetCountInLanguage(t.sheet), 80, names, 0, h},
      {kNumber, t.number, names, 150, 0, h},
      {kRevision, "", 150, 165, 0, h},
      {kLanguage, "en", 165, kColumnWidth, 0, h},
  };
  const double nameEm = kFieldNameHeight * kEmPerCapHeight;
  for (const auto& f : fields) {
    const double x1 = left + f.from, x2 = left + f.to;
    const double y1 = bottom + f.row * row, y2 = y1 + row;
    if (f.from != 0 && f.from != names) sheet.lines.push_back({x1, y1, x1, y2, kThinLine});
    const double nameBaseline = y2 - kCellMargin - 0.9 * nameEm;
    sheet.cellTexts.push_back({sheet.texts.size(), {x1, y1, x2, y2}});
    sheet.texts.push_back({f.name, x1 + kCellMargin, nameBaseline, kFieldNameHeight, TextAlign::Left, false});
    if (f.value.empty()) continue;
    AddCellText(sheet, f.value, {x1, y1, x2, nameBaseline - 0.1 * nameEm}, f.height, TextAlign::Left, f.name);
  }
}

}  // namespace

std::string TitleInLanguage(const std::string& title) {
  return title == sheet_texts::title_block::kDefaultTitle.source ? sheet_texts::title_block::kDefaultTitle.text() : title;
}

std::string SheetCountInLanguage(const std::string& sheet) {
  return sheet == TitleBlockTexts{}.sheet ? FormatText(sheet_texts::title_block::kSheetOf, {"1", "1"}) : sheet;
}

void AddTitleBlock(ReleaseSheet& sheet, const TitleBlockTexts& texts, double right, double bottom) {
  if (CurrentLanguage() == Language::kEnglish) {
    AddEnglishTitleBlock(sheet, texts, right, bottom);
  } else {
    AddChineseTitleBlock(sheet, texts, right, bottom);
  }
}

// GB/T 14689's centring marks: thick lines from the middle of each edge of the paper into the frame.
// Where one meets the column of the title block and table (`columnLeft`, `columnTop`), it stops at
// the frame.
void AddCentringMarks(ReleaseSheet& sheet, double columnLeft, double columnTop) {
  const PaperSheet& p = sheet.paper;
  const double into = p.border + 5;
  const double bottomInto = p.width / 2 >= columnLeft ? p.border : into;
  const double rightInto = p.height / 2 <= columnTop ? p.border : into;
  sheet.lines.push_back({p.width / 2, 0, p.width / 2, bottomInto, kFrameLine});
  sheet.lines.push_back({p.width / 2, p.height, p.width / 2, p.height - into, kFrameLine});
  sheet.lines.push_back({0, p.height / 2, into, p.height / 2, kFrameLine});
  sheet.lines.push_back({p.width, p.height / 2, p.width - rightInto, p.height / 2, kFrameLine});
}

namespace {

void AddDataTable(ReleaseSheet& sheet, const BuiltLayout& built, const std::vector<TableRow>& rows, double right,
                  double bottom) {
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
    const double h = sheet.textHeight;
    // A legend entry's symbol in its label cell's first 12 mm, its name after it.
    const auto label = [&](const std::string& text, const std::optional<LegendSymbol>& symbol, double x1, double x2) {
      const double textLeft = symbol ? x1 + 12 : x1;
      if (symbol) DrawLegendSymbol(sheet, built, *symbol, {x1, rowBottom, textLeft, rowTop});
      AddTableText(sheet, text, {textLeft, rowBottom, x2, rowTop}, h);
    };
    label(row.label1, row.symbol1, left, left + 40);
    const double valueRight = pairs ? left + 90 : right;
    AddTableText(sheet, row.value1, {left + 40, rowBottom, valueRight, rowTop}, h);
    if (pairs) {
      sheet.lines.push_back({left + 90, rowBottom, left + 90, rowTop, kThinLine});
      sheet.lines.push_back({left + 130, rowBottom, left + 130, rowTop, kThinLine});
      label(row.label2, row.symbol2, left + 90, left + 130);
      AddTableText(sheet, row.value2, {left + 130, rowBottom, right, rowTop}, h);
    }
  }
}

// "流动方向" beside the flow arrow's tail, above the shell and left of the vertical centre line, as
// the layout's other drawings label it.
void AddFlowLabel(ReleaseSheet& sheet, const LayoutResult& result) {
  const FlowArrow& arrow = result.decorations.arrow;
  sheet.texts.push_back({sheet_texts::kFlowDirection.text(), sheet.PaperX(arrow.top.x) - 8,
                         sheet.PaperY(arrow.top.y) + 1.5, sheet.textHeight,
                         TextAlign::Right, false});
}

// A text that a line of the sheet or of the layout crosses (a centre line through a dimension's
// text or a hole number, the flow arrow, an extension line) is set on a white ground: the PDF and
// the printed page break the line there.
void KeepTextsClearOfLines(ReleaseSheet& sheet, const BuiltLayout& built) {
  std::vector<PaperLine> lines = sheet.lines;
  for (const PaperLine& l : LayoutLinesOnPaper(sheet, SheetOf(built))) lines.push_back(l);
  std::vector<bool> inCell(sheet.texts.size(), false);
  for (const auto& [index, cell] : sheet.cellTexts) inCell[index] = true;
  for (size_t i = 0; i < sheet.texts.size(); ++i) {
    PaperText& t = sheet.texts[i];
    if (inCell[i] || t.halo) continue;
    const PaperBox box = TextBox(t);
    t.halo = std::any_of(lines.begin(), lines.end(), [&](const PaperLine& l) { return Crosses(l, box); });
  }
}

// The sheet of `choice` with its frame, title block, data table and dimensions.
ReleaseSheet Compose(const BuiltLayout& built, const ReleaseSheetOptions& options, const std::vector<TableRow>& rows,
                     const Choice& choice);

}  // namespace

std::vector<PaperLine> LayoutLinesOnPaper(const ReleaseSheet& sheet, const Sheet& layout) {
  std::vector<PaperLine> lines;
  const auto add = [&](double x1, double y1, double x2, double y2) {
    lines.push_back({sheet.PaperX(x1), sheet.PaperY(y1), sheet.PaperX(x2), sheet.PaperY(y2), kThinLine});
  };
  for (const LineRecord* l : {&layout.horizontalAxis, &layout.verticalAxis, &layout.upperBaffle, &layout.lowerBaffle}) {
    add(l->x1, l->y1, l->x2, l->y2);
  }
  for (const LineRecord& l : layout.plates) add(l.x1, l.y1, l.x2, l.y2);
  const auto polyline = [&](const SheetShape& shape) {
    for (size_t i = 0; i + 1 < shape.points.size(); ++i) {
      add(shape.points[i].x, shape.points[i].y, shape.points[i + 1].x, shape.points[i + 1].y);
    }
    if (shape.closed && shape.points.size() > 2) {
      add(shape.points.back().x, shape.points.back().y, shape.points.front().x, shape.points.front().y);
    }
  };
  polyline(layout.flowArrow);
  for (const SheetShape& shape : layout.shapes) polyline(shape);
  return lines;
}

bool Crosses(const PaperLine& l, const PaperBox& box) {
  return ClipToBox({l.x1, l.y1, l.x2, l.y2}, box.left, box.bottom, box.right, box.top).has_value();
}

ReleaseSheet ComposeReleaseSheet(const BuiltLayout& built, const ReleaseSheetOptions& options) {
  const LayoutResult& result = built.layout;
  // Not `<`: a scale that is not a number is refused too.
  if (options.scale && !(result.LayoutShellDiameter / *options.scale >= kSmallestShellOnPaper)) {
    throw UserError(messages::kShellBelowOneMillimetre);
  }
  const std::vector<TableRow> rows = DataRows(built, options);
  const double columnHeight = kTitleBlockHeight + static_cast<double>(rows.size()) * kRowHeight;
  // A sheet on which a pass label finds no place clear of the holes gives way to the next larger.
  const bool chosen = !options.paper && !options.scale;
  for (size_t first = 0;;) {
    ReleaseSheet sheet = Compose(built, options, rows, ChooseSheet(built, options, columnHeight, first));
    const auto& names = PaperNames();
    first = static_cast<size_t>(std::find(names.begin(), names.end(), sheet.paper.name) - names.begin()) + 1;
    if (AddPassLabels(sheet, result, built.compartments) || !chosen || first >= names.size()) {
      AddHoleNumbers(sheet, result, options.numbering);
      KeepTextsClearOfLines(sheet, built);
      return sheet;
    }
  }
}

namespace {

ReleaseSheet Compose(const BuiltLayout& built, const ReleaseSheetOptions& options, const std::vector<TableRow>& rows,
                     const Choice& choice) {
  ReleaseSheet sheet;
  sheet.unit = options.unit;
  sheet.paper = choice.paper;
  sheet.scale = choice.scale;
  sheet.textHeight = TextHeightOn(choice.paper);
  // The drawing's box in the middle of the area.
  const PaperBox& box = choice.drawing;
  sheet.centreX = choice.area.left + (choice.area.width - (box.right - box.left)) / 2 - box.left;
  sheet.centreY = choice.area.bottom + (choice.area.height - (box.top - box.bottom)) / 2 - box.bottom;
  const double e = sheet.paper.border;
  Box(sheet.lines, e, e, sheet.paper.width - e, sheet.paper.height - e, kFrameLine);
  AddCentringMarks(sheet, sheet.paper.width - e - kColumnWidth,
                   e + kTitleBlockHeight + static_cast<double>(rows.size()) * kRowHeight);
  AddTitleBlock(sheet, options.titleBlock, sheet.paper.width - e, e);
  AddDataTable(sheet, built, rows, sheet.paper.width - e, e + kTitleBlockHeight);
  AddDimensions(sheet, built.layout);
  AddFlowLabel(sheet, built.layout);
  AddLineLabels(sheet, built);
  return sheet;
}

}  // namespace

}  // namespace ruvo

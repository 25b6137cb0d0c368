// The baffle's page of the release drawing.
#include "export/baffle_release_sheet.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <string>
#include <vector>

#include "drawing/baffle_sheet.h"
#include "drawing/sheet_texts.h"
#include "export/release_frame.h"
#include "export/release_paper.h"
#include "export/release_sheet_parts.h"

namespace ruvo {
namespace {

constexpr double kArrowLength = 3;  // mm on paper, as the tube sheet's dimensions
constexpr double kArrowHalfWidth = 0.5;
constexpr double kDimensionOffset = 10;  // from the plate's outline to a dimension line, mm of paper
constexpr double kExtensionBeyond = 2;

void Arrow(ReleaseSheet& sheet, double tipX, double tipY, double dx, double dy) {
  const double backX = tipX - dx * kArrowLength, backY = tipY - dy * kArrowLength;
  sheet.arrows.push_back({tipX, tipY, backX - dy * kArrowHalfWidth, backY + dx * kArrowHalfWidth,
                          backX + dy * kArrowHalfWidth, backY - dx * kArrowHalfWidth});
}

// A dimension from a to b (paper, along x when `horizontal`, else along y, a before b), its line at
// `lineAt` (y of a horizontal one, x of a vertical one), its extension lines from the points and its
// text on a white ground beside the line's middle.
void Dimension(ReleaseSheet& sheet, bool horizontal, double ax, double ay, double bx, double by, double lineAt,
               const std::string& text) {
  const double h = sheet.textHeight;
  if (horizontal) {
    for (const auto& [x, y] : {std::pair{ax, ay}, std::pair{bx, by}}) {
      sheet.lines.push_back({x, y, x, lineAt + (lineAt > y ? 1 : -1) * kExtensionBeyond, kThinLine});
    }
    sheet.lines.push_back({ax, lineAt, bx, lineAt, kThinLine});
    Arrow(sheet, ax, lineAt, -1, 0);
    Arrow(sheet, bx, lineAt, 1, 0);
    sheet.texts.push_back({text, (ax + bx) / 2, lineAt + 1, h, TextAlign::Centre, true});
    sheet.dimensions.push_back({DimensionKind::Diameter, DimensionDirection::Horizontal, ax, ay, bx, by, lineAt,
                                sheet.texts.size() - 1});
  } else {
    const double side = lineAt > ax ? 1 : -1;
    for (const auto& [x, y] : {std::pair{ax, ay}, std::pair{bx, by}}) {
      sheet.lines.push_back({x, y, lineAt + side * kExtensionBeyond, y, kThinLine});
    }
    sheet.lines.push_back({lineAt, ay, lineAt, by, kThinLine});
    Arrow(sheet, lineAt, ay, 0, -1);
    Arrow(sheet, lineAt, by, 0, 1);
    sheet.texts.push_back({text, lineAt + side * 1.5, (ay + by) / 2 - h / 2, h, side > 0 ? TextAlign::Left : TextAlign::Right,
                           true});
    sheet.dimensions.push_back({DimensionKind::Lane, DimensionDirection::Vertical, ax, ay, bx, by, lineAt,
                                sheet.texts.size() - 1});
  }
}

struct Area {
  double left = 0, bottom = 0, width = 0, height = 0;
};

// Left of the column of notes and title block, or above it, whichever holds the larger square.
Area DrawingArea(const PaperSheet& paper, double columnHeight) {
  const double frameWidth = paper.width - 2 * paper.border;
  const double frameHeight = paper.height - 2 * paper.border;
  const Area left{paper.border, paper.border, frameWidth - kReleaseTitleBlockWidth, frameHeight};
  const Area above{paper.border, paper.border + columnHeight, frameWidth, frameHeight - columnHeight};
  return std::min(left.width, left.height) >= std::min(above.width, above.height) ? left : above;
}

void Box(ReleaseSheet& sheet, double left, double bottom, double right, double top, double width) {
  sheet.lines.push_back({left, bottom, right, bottom, width});
  sheet.lines.push_back({right, bottom, right, top, width});
  sheet.lines.push_back({right, top, left, top, width});
  sheet.lines.push_back({left, top, left, bottom, width});
}

}  // namespace

ReleaseSheet ComposeBaffleSheet(const BafflePlate& plate, const ReleaseSheet& first, const TitleBlockTexts& titleBlock) {
  ReleaseSheet sheet;
  sheet.paper = first.paper;
  sheet.textHeight = first.textHeight;
  sheet.holeLine = first.holeLine;
  sheet.unit = first.unit;
  const double h = sheet.textHeight;
  const double pitch = 1.6 * h * kEmPerCapHeight / 1.15;  // the notes' line pitch, mm

  // The notes, numbered, under their heading; each as large as the column's width allows.
  std::vector<std::string> notes;
  notes.emplace_back(sheet_texts::baffle::kNotesHeading.text());
  int number = 0;
  for (const std::string& note : BaffleNotes(plate)) {
    std::string line = std::to_string(++number);
    line += ". ";
    line += note;
    notes.push_back(std::move(line));
  }
  const double notesHeight = pitch * static_cast<double>(notes.size()) + 2;
  const double columnHeight = kReleaseTitleBlockHeight + notesHeight;
  const Area area = DrawingArea(sheet.paper, columnHeight);

  // The plate and its two dimensions with their texts: a box about the centre, mm of paper.
  const double R = plate.OuterRadius();
  const auto halfBox = [&](double n) { return R / n + kDimensionOffset + kExtensionBeyond + 2 * h * kEmPerCapHeight; };
  double n = first.scale;
  for (int tries = 0; tries < 40 && 2 * halfBox(n) > std::min(area.width, area.height); ++tries) {
    n = StandardScaleAtLeast(n * (1 + 1e-9));
  }
  sheet.scale = n;
  sheet.centreX = area.left + area.width / 2;
  sheet.centreY = area.bottom + area.height / 2;

  const double e = sheet.paper.border;
  const double right = sheet.paper.width - e;
  Box(sheet, e, e, right, sheet.paper.height - e, kFrameLine);
  AddCentringMarks(sheet, right - kReleaseTitleBlockWidth, e + columnHeight);
  AddTitleBlock(sheet, titleBlock, right, e);
  const double notesLeft = right - kReleaseTitleBlockWidth + 1;
  double baseline = e + columnHeight - pitch;
  for (const std::string& note : notes) {
    const double fitted = (kReleaseTitleBlockWidth - 2) / TextWidth(note, 1);
    sheet.texts.push_back({note, notesLeft, baseline, std::max(std::min(h, fitted), kSmallestTextHeight), TextAlign::Left,
                           false});
    baseline -= pitch;
  }

  // The outer diameter along the cut, on the side away from the window; the plate's height across the
  // cut, from its far edge to the cut line, beside it.
  const double r = R / n;
  const double cut = plate.cutAt / n;
  const double cx = sheet.centreX, cy = sheet.centreY;
  std::string diameter = "Ø";
  diameter += DimensionNumber(plate.outerDiameter, sheet.unit);
  const std::string height = DimensionNumber(R + plate.cutAt, sheet.unit);
  const double chordEnd = std::sqrt(std::max(r * r - cut * cut, 0.0));  // half the cut line on paper
  if (!plate.Vertical()) {
    Dimension(sheet, true, cx - r, cy, cx + r, cy, cy - r - kDimensionOffset, diameter);
    Dimension(sheet, false, cx, cy - r, cx + chordEnd, cy + cut, cx + r + kDimensionOffset, height);
  } else {
    Dimension(sheet, false, cx, cy - r, cx, cy + r, cx - r - kDimensionOffset, diameter);
    Dimension(sheet, true, cx - r, cy, cx + cut, cy - chordEnd, cy - r - kDimensionOffset, height);
  }
  return sheet;
}

TwoPageTitles TwoPageTitlesOf(const TitleBlockTexts& titleBlock) {
  TwoPageTitles titles{titleBlock, titleBlock};
  if (titleBlock.sheet == TitleBlockTexts{}.sheet) {
    titles.tubeSheet.sheet = FormatText(sheet_texts::title_block::kSheetOf, {"2", "1"});
    titles.baffle.sheet = FormatText(sheet_texts::title_block::kSheetOf, {"2", "2"});
  }
  const std::string title = TitleInLanguage(titleBlock.title);
  titles.baffle.title = title.empty() ? std::string(sheet_texts::baffle::kTitleAlone.text())
                                      : FormatText(sheet_texts::baffle::kTitle, {title});
  return titles;
}

}  // namespace ruvo

// One page of a layout, the same drawing for the PDF file and the printer: the sheet at 1 : N centred
// on the page, and in the bottom margin the tubes per pass (left) and the scale (right).
#pragma once

#include <QPainter>
#include <QString>

#include "drawing/sheet.h"
#include "engine/layout_result.h"

namespace ruvo::picture {

inline constexpr double kNoteHeight = 3.5;  // mm on paper, a standard lettering height

struct PageFrame {
  double width = 0;   // mm of the page (or of a printer's printable area)
  double height = 0;  // mm
  double unitsPerMm = 1;  // device units
  double scale = 1;   // N of 1 : N
};

// "各管程管数 71, 71, 75, ..." for the compartments of `result`, in reading order.
QString PassCountsNote(const LayoutResult& result);
// "比例 1:N".
QString ScaleNote(double scale);

// Paints the page; the page must hold the sheet at its scale with kPaperMargin free on every side.
void PaintLayoutPage(QPainter& painter, const LayoutResult& result, const Sheet& sheet, const PageFrame& page);

}  // namespace ruvo::picture

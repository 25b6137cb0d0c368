// Printing the last layout: the release sheet of the PDF file (frame, title block, data table,
// dimensions) on the printer's page. Through Qt Print Support, with its preview.
#pragma once

#include <QPagedPaintDevice>
#include <QWidget>

#include "app/layout_scene.h"
#include "export/release_sheet.h"

namespace ruvo::app {

// The standard N for a `sheetWidth` x `sheetHeight` mm drawing on a page of that many mm, margins
// and the notes' line kept free.
double PageScale(double sheetWidth, double sheetHeight, double pageWidth, double pageHeight);

// Paints the release sheet of `scene` (its title block, paper and scale from `options`, its hole
// numbers in the scene's drilling order) on one page of `device` (a printer or a PDF writer), on the
// page's own sheet when it is one of A4 ... A1, reduced to the page when the sheet is larger.
void PaintLayoutPage(QPagedPaintDevice& device, const LayoutScene& scene, const ReleaseSheetOptions& options = {});

// The print preview over `owner`, printing from its print button.
void PrintWithPreview(QWidget* owner, const LayoutScene& scene, const ReleaseSheetOptions& options = {});

}  // namespace ruvo::app

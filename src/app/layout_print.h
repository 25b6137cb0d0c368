// Printing the last layout: the drawing of the PDF file (the window's diagram in mm, captions and
// legend included) at the largest standard scale 1 : N the page holds, centred, with the tubes per
// pass and the scale below it. Through Qt Print Support, with its preview.
#pragma once

#include <QPagedPaintDevice>
#include <QWidget>

#include "app/layout_scene.h"

namespace ruvo::app {

// The standard N for a `sheetWidth` x `sheetHeight` mm drawing on a page of that many mm, margins
// and the notes' line kept free.
double PageScale(double sheetWidth, double sheetHeight, double pageWidth, double pageHeight);

// Paints `scene` on one page of `device` (a printer or a PDF writer).
void PaintLayoutPage(QPagedPaintDevice& device, const LayoutScene& scene);

// The print preview over `owner`, printing from its print button.
void PrintWithPreview(QWidget* owner, const LayoutScene& scene);

}  // namespace ruvo::app

// Printing the last layout: one page with the drawing as large as it fits, the legend and the
// tubes per pass beside or below it. Through Qt Print Support, with its preview.
#pragma once

#include <QPagedPaintDevice>
#include <QWidget>

#include "app/layout_scene.h"

namespace ruvo::app {

// Paints `scene` on one page of `device` (a printer or a PDF writer), every tube a circle.
void PaintLayoutPage(QPagedPaintDevice& device, const LayoutScene& scene);

// The print preview over `owner`, printing from its print button.
void PrintWithPreview(QWidget* owner, const LayoutScene& scene);

}  // namespace ruvo::app

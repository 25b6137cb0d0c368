// One layout as the window shows it: drawn on a fresh picture of the paint box's size, logo stamped.
#pragma once

#include <QFont>
#include <QImage>
#include <QSize>

#include "engine/layout_result.h"

namespace ruvo::app {

// Draws `result` (laid out in the frame of a `size` picture, in pixels) on a new picture in the panel
// colour, texts in `font`, then stamps `logo` eight times. Throws PixelRangeError.
QImage RenderDiagramPicture(const LayoutResult& result, QSize size, const QFont& font, const QImage& logo);

}  // namespace ruvo::app

// One layout as the window shows it: drawn on a fresh picture of the paint box's size, logo stamped.
#pragma once

#include <QFont>
#include <QImage>
#include <QSize>

#include "engine/layout_engine.h"

namespace ruvo::app {

// Lays out `request` with `engine` on a new `size` picture (pixels) in the panel colour, texts in
// `font`, then stamps `logo` eight times. request.surface is set to the picture's canvas for the
// call only. Throws what LayoutTubes throws; the engine then keeps its previous result.
QImage DrawDiagram(LayoutEngine& engine, LayoutRequest& request, QSize size, const QFont& font,
                   const QImage& logo);

}  // namespace ruvo::app

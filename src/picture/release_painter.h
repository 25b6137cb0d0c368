// Painting a release sheet with a QPainter: the PDF page and the printed page.
#pragma once

#include <QPainter>

#include "drawing/sheet.h"
#include "export/release_sheet.h"

namespace ruvo::picture {

// Paints `sheet` (composed for the layout that `layout` is the sheet of: SheetOf) on the painter,
// `unitsPerMm` device units per mm of paper, the paper's top-left corner at the device's origin: the
// layout (DrawSheet: shell, limit circle, holes, centre and baffle lines, plates, flow arrow, further
// shapes such as the impingement plate; not its texts) at the sheet's scale with the lines' widths on
// paper by their layers, then the frame, tables, dimensions and texts. Texts use a Song face, their
// characters `height` mm high.
void PaintReleaseSheet(QPainter& painter, const Sheet& layout, const ReleaseSheet& sheet, double unitsPerMm);

}  // namespace ruvo::picture

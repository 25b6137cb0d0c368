// The DXF drawing of a layout: layered, in millimetres, for drafters on any CAD program.
#pragma once

#include <string>

#include "drawing/sheet.h"
#include "engine/layout_result.h"

namespace ruvo {

// The DXF text of `result` (laid out with its texts), in the layout's own millimetres: shell centre at
// the origin, y up, nothing shifted or scaled.
//
// Release 12 ASCII (AC1009), the version every reader we tried opens without repair; a file that
// claims a later version needs complete tables with owner handles. Pure ASCII, lines ended by CR LF;
// Chinese texts as \U+XXXX, the escape R12 readers decode. Layers:
//   SHELL, LIMIT                 the shell and the limit circle
//   TUBES-P1 ... TUBES-Pn        the tube holes of each pass (compartment), one CIRCLE each
//   PLATES                       the partition plate centre lines
//   CENTER                       the axis lines, line type CENTER
//   BAFFLES                      the baffle lines, line type DASHDOT as in the window
//   TEXT                         legend, band labels, captions and the flow arrow
//   any further layer of the sheet, in the sheet's order: of a tube sheet as built TIE-RODS and
//   PLUGGED (their holes), DUMMY-TUBES, IMPINGEMENT (the plate's outline), each where it has any
// Removed holes are absent.
// Texts are TEXT entities aligned by their top-left corner; see Sheet for their size and place.
// Polylines are written as their LINE segments.
std::string FormatDxf(const Sheet& sheet);
std::string FormatDxf(const BuiltLayout& built);

// Writes FormatDxf's bytes to `path` through WriteFileReplacing: a failure leaves an earlier file as
// it was. Throws FileWriteError.
void WriteDxf(const std::string& path, const BuiltLayout& built);

}  // namespace ruvo

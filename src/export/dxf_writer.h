// The DXF drawing of a layout: layered, in millimetres, for drafters on any CAD program.
#pragma once

#include <string>

#include "built/built_layout.h"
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
// and of a tube sheet as built, each only where it has elements:
//   TIE-RODS, PLUGGED            the holes of the tie rods (of their diameter) and the plugged tubes
//   DUMMY-TUBES                  the dummy tubes in the lanes
//   IMPINGEMENT                  the impingement plate's outline
// Removed holes are absent; the legend adds the counts of tie rods, plugged and dummy tubes.
// Texts are TEXT entities aligned by their top-left corner; see Sheet for their size and place.
std::string FormatDxf(const BuiltLayout& built);
std::string FormatDxf(const LayoutResult& result);

// Writes FormatDxf's bytes to `path` through WriteFileReplacing: a failure leaves an earlier file as
// it was. Throws FileWriteError.
void WriteDxf(const std::string& path, const BuiltLayout& built);
void WriteDxf(const std::string& path, const LayoutResult& result);

}  // namespace ruvo

// The AutoCAD script (.scr) of a layout: one circle per table record and the axis and baffle lines.
#pragma once

#include <string>

#include "built/built_layout.h"
#include "engine/layout_result.h"

namespace ruvo {

// The shift of the export command, in mm: half the shell diameter of the layout on both axes, so that
// the shell touches the axes of the drawing.
inline double ScriptOffset(const LayoutResult& result) { return result.LayoutShellDiameter / 2; }

// The script of the tube sheet as built: "osmode 16399", one "_circle X,Y,0.00 R" line per circle of
// its layout's CircleTable (records 0 ... tubeCount + 1: the shell, the limit circle, the holes as
// drilled, removed ones absent and tie rods of their diameter), then one per dummy tube; one
// "_Line X1,Y1,0.00 X2,Y2,0.00 " line per LineTable record 0 ... 3, then the impingement plate's
// outline. Each line ended by CR LF. X = (x + offsetX) / scale and Y = (y + offsetY) / scale from
// millimetres, R = r / scale, each formed in long double and written with at most 15 significant
// digits and '.' as the decimal separator. An unedited layout gives the bytes of the layout's own
// script. Empty when the layout has no holes; when it has, throws UserError(messages::kZeroScale) for a
// zero scale and UserError(messages::kScaleTooSmall) when a number of the script would be beyond the
// largest double.
std::string FormatScript(const BuiltLayout& built, double offsetX, double offsetY, double scale);

// Writes FormatScript's bytes to `path` (used as given) with WriteFileReplacing, and returns true.
// Returns false at once, touching no file, when the layout has no holes; refuses a scale that
// FormatScript refuses before the file is touched. Throws UserError, or FileWriteError (a UserError)
// with the system's I/O message ("Disk full", ...).
bool WriteScript(const std::string& path, const BuiltLayout& built, double offsetX, double offsetY, double scale);

}  // namespace ruvo

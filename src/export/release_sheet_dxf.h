// The release sheet as elements of a layout's Sheet, for the DXF file (--dxf-sheet).
#pragma once

#include <string>

#include "drawing/sheet.h"
#include "engine/layout_result.h"
#include "export/release_sheet.h"

namespace ruvo {

// The release sheet's layers by line weight: the thin lines, dimensions and texts; the frame, the
// title block's and the table's outlines and the centring marks.
inline constexpr std::string_view kReleaseSheetLayer = "SHEET";
inline constexpr std::string_view kReleaseSheetThickLayer = "SHEET-THICK";
// The legend's dashed symbols (a dummy tube's).
inline constexpr std::string_view kReleaseSheetDashedLayer = "SHEET-DASHED";

// Adds `release` (composed for the sheet's layout) to `sheet` at true size, the paper scaled by N
// about the shell centre: its lines and arrowheads as shapes, its texts as notes, on the layer SHEET
// (the thick lines on SHEET-THICK). The legend's symbols go there too, never on the layers of the
// holes they show, so that a program reading the holes by layer finds only the holes (a dashed
// symbol on SHEET-DASHED). The window's captions, legend, band labels and pass numbers give
// way to its title block, data table and pass labels.
void AddReleaseSheet(Sheet& sheet, const ReleaseSheet& release);

// The DXF of the tube sheet as built (its own layers, TIE-RODS, ..., beside SHEET) with its release
// sheet of `options`, through WriteFileReplacing. Throws what ComposeReleaseSheet throws, or
// FileWriteError.
void WriteDxfSheet(const std::string& path, const BuiltLayout& built, const ReleaseSheetOptions& options);

}  // namespace ruvo

// The diagram of a layout as a PDF page, an SVG drawing and a PNG picture, at true scale.
#pragma once

#include <string>

#include "base/length_unit.h"
#include "built/built_layout.h"
#include "engine/layout_result.h"
#include "export/release_sheet.h"

namespace ruvo::picture {

inline constexpr int kDefaultPngWidth = 2000;  // pixels
inline constexpr int kMaxPngWidth = 16384;     // about 1 GB of pixels at that width

// Each draws the Sheet of a tube sheet as built (its layout laid out with its texts,
// LayoutDetail::Full: the holes as drilled, tie rods, dummy tubes, the impingement plate, the counts by
// kind) through PaintSheet; the sheet is the window's 740 x 688 diagram frame in mm. They make the
// process's QGuiApplication if it has none (EnsureGuiApplication).

// One PDF page: the release sheet (ComposeReleaseSheet: frame, title block, data table with the
// components, dimensions, pass labels, hole numbers where they fit) on its paper, A4 ... A1. Where
// the baffles were asked for (built.baffles.asked), a second page: the baffle (BafflePlateOf,
// ComposeBaffleSheet) on the same paper at the same scale, the title blocks counting two sheets
// (TwoPageTitlesOf). Throws what BafflePlateOf throws too.
// Throws UserError(messages::kDrawingBeyondPaper) when the scale asked for does not fit, and
// UserError(messages::kShellBelowOneMillimetre) when it would draw the shell smaller than
// kSmallestShellOnPaper.
std::string PdfOf(const BuiltLayout& built, const ReleaseSheetOptions& options = {});

// An SVG drawing at 1 : 1: width and height in mm, the viewBox in mm (x right from the sheet's left
// edge, y down from its top edge). The texts that give a length give it in `unit` (SheetOf).
std::string SvgOf(const BuiltLayout& built, LengthUnit unit = LengthUnit::Millimetre);

// A PNG picture `width` pixels wide (1 ... kMaxPngWidth), its height in the sheet's proportion,
// anti-aliased on white, its texts' lengths in `unit`. Throws UserError(messages::kPictureFailed) when
// Qt cannot make it.
std::string PngOf(const BuiltLayout& built, int width = kDefaultPngWidth, LengthUnit unit = LengthUnit::Millimetre);

// The same bytes written through WriteFileReplacing: a failure leaves an earlier file as it was.
// Throw what the functions above throw, or FileWriteError.
void WritePdf(const std::string& path, const BuiltLayout& built, const ReleaseSheetOptions& options);
void WriteSvg(const std::string& path, const BuiltLayout& built, LengthUnit unit = LengthUnit::Millimetre);
void WritePng(const std::string& path, const BuiltLayout& built, int width, LengthUnit unit = LengthUnit::Millimetre);

}  // namespace ruvo::picture

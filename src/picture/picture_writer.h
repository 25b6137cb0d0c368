// The diagram of a layout as a PDF page, an SVG drawing and a PNG picture, at true scale.
#pragma once

#include <optional>
#include <string>

#include "engine/layout_result.h"

namespace ruvo::picture {

inline constexpr int kDefaultPngWidth = 2000;  // pixels
inline constexpr int kMaxPngWidth = 16384;     // about 1 GB of pixels at that width

// Each takes a result laid out with its texts (LayoutDetail::Full) and draws its Sheet through
// PaintSheet; the sheet is the window's 740 x 688 diagram frame in mm. They make the process's
// QGuiApplication if it has none (EnsureGuiApplication).

// One PDF page, A4 or A3 as ChoosePaper picks it for the sheet at 1 : `scale` (default: the largest
// standard scale that fits), the drawing centred, "比例 1:N" written in the bottom margin.
// Throws UserError(messages::kDrawingBeyondA3) when the given scale does not fit on A3, and
// UserError(messages::kShellBelowOneMillimetre) when it would draw the shell smaller than
// kSmallestShellOnPaper.
inline constexpr double kSmallestShellOnPaper = 1;  // mm
std::string PdfOf(const LayoutResult& result, std::optional<double> scale = std::nullopt);

// An SVG drawing at 1 : 1: width and height in mm, the viewBox in mm (x right from the sheet's left
// edge, y down from its top edge).
std::string SvgOf(const LayoutResult& result);

// A PNG picture `width` pixels wide (1 ... kMaxPngWidth), its height in the sheet's proportion,
// anti-aliased on white. Throws UserError(messages::kPictureFailed) when Qt cannot make it.
std::string PngOf(const LayoutResult& result, int width = kDefaultPngWidth);

// The same bytes written through WriteFileReplacing: a failure leaves an earlier file as it was.
// Throw what the functions above throw, or FileWriteError.
void WritePdf(const std::string& path, const LayoutResult& result, std::optional<double> scale);
void WriteSvg(const std::string& path, const LayoutResult& result);
void WritePng(const std::string& path, const LayoutResult& result, int width);

}  // namespace ruvo::picture

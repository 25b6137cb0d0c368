// Formatting the AutoCAD script of a layout into one buffer, and writing it safely.
#include "export/script_writer.h"

#include <cmath>
#include <limits>
#include <span>
#include <stdexcept>

#include "base/messages.h"
#include "base/number_text.h"
#include "base/user_error.h"
#include "base/safe_file_writer.h"

namespace ruvo {
namespace {

// AutoCAD reads ',' inside a point as the separator of its coordinates, so the script keeps '.'
// whatever the user's locale: "12,5" for twelve and a half would shift every point of the drawing.
constexpr char kScriptDecimalSeparator = '.';

constexpr int kExportedLines = 4;      // the axis lines and the baffle lines
constexpr size_t kCircleLineGuess = 56;  // bytes; only sizes the buffer
constexpr size_t kLineLineGuess = 96;

// The sums and quotients stay in long double up to the formatting: rounding them to double first
// changes the last written digit of about one line in fifty at scales such as 7 or 0.3.
struct ScriptCoordinates {
  long double offsetX;
  long double offsetY;
  long double scale;

  void AppendPoint(std::string& out, double x, double y) const {
    AppendCoordinate(out, (x + offsetX) / scale);
    out += ',';
    AppendCoordinate(out, (y + offsetY) / scale);
    out += ",0.00 ";
  }

  void AppendLength(std::string& out, double length) const { AppendCoordinate(out, length / scale); }

  // long double reaches far beyond double: a tiny scale would write numbers such as 4E310, which no
  // CAD program reads as a coordinate.
  static void AppendCoordinate(std::string& out, long double value) {
    if (!(std::fabs(value) <= std::numeric_limits<double>::max())) throw UserError(messages::kScaleTooSmall);
    AppendNumber(out, value, kScriptDecimalSeparator);
  }
};

}  // namespace

namespace {

// The script of `result`, with `extraCircles` after its circles and `extraLines` after its lines.
std::string FormatScript(const LayoutResult& result, std::span<const CircleRecord> extraCircles,
                         std::span<const LineRecord> extraLines, double offsetX, double offsetY, double scale) {
  std::string out;
  if (result.tubeCount < 1) return out;
  if (scale == 0) throw UserError(messages::kZeroScale);
  const size_t circles = static_cast<size_t>(result.tubeCount) + 2;
  if (result.CircleTable.size() < circles) {
    throw std::logic_error("FormatScript: the circle table is shorter than its tube count");
  }

  const ScriptCoordinates at{offsetX, offsetY, scale};
  out.reserve(16 + circles * kCircleLineGuess + kExportedLines * kLineLineGuess);
  out += "osmode 16399\r\n";
  auto circle = [&](const CircleRecord& c) {
    out += "_circle ";
    at.AppendPoint(out, c.x, c.y);
    at.AppendLength(out, c.r);
    out += "\r\n";
  };
  auto line = [&](const LineRecord& l) {
    out += "_Line ";
    at.AppendPoint(out, l.x1, l.y1);
    at.AppendPoint(out, l.x2, l.y2);
    out += "\r\n";
  };
  for (size_t k = 0; k < circles; ++k) circle(result.CircleTable[k]);
  for (const CircleRecord& c : extraCircles) circle(c);
  for (int j = 0; j < kExportedLines; ++j) line(result.LineTable[static_cast<size_t>(j)]);
  for (const LineRecord& l : extraLines) line(l);
  return out;
}

}  // namespace

std::string FormatScript(const BuiltLayout& built, double offsetX, double offsetY, double scale) {
  LineRecord plate[4];
  std::span<const LineRecord> plateLines;
  if (built.plate) {
    ImpingementPlateOutline(*built.plate, plate);
    plateLines = plate;
  }
  return FormatScript(built.layout, built.dummyTubes, plateLines, offsetX, offsetY, scale);
}

bool WriteScript(const std::string& path, const BuiltLayout& built, double offsetX, double offsetY, double scale) {
  if (built.layout.tubeCount < 1) return false;
  WriteFileReplacing(path, FormatScript(built, offsetX, offsetY, scale));
  return true;
}

}  // namespace ruvo

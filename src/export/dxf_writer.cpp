// Formatting a layout as DXF (Release 12) into one buffer, and writing it safely.
#include "export/dxf_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <span>
#include <string_view>

#include "base/safe_file_writer.h"
#include "drawing/sheet.h"
#include "drawing/sheet_walk.h"
#include "export/shortest_number.h"

namespace ruvo {
namespace {

const char* LineTypeName(LineType type) {
  switch (type) {
    case LineType::Center: return "CENTER";
    case LineType::DashDot: return "DASHDOT";
    case LineType::Dashed: return "DASHED";
    case LineType::Continuous: break;
  }
  return "CONTINUOUS";
}

class DxfBuffer {
 public:
  explicit DxfBuffer(std::string& out) : out_(out) {}

  void Tag(int code, std::string_view value) {
    Code(code);
    out_ += value;
    out_ += "\r\n";
  }
  void Tag(int code, int value) { Tag(code, std::string_view(std::to_string(value))); }
  void Number(int code, double value) {
    Code(code);
    AppendShortest(out_, value);
    out_ += "\r\n";
  }
  // A point: x, y under `code`, code + 10, and z = 0 under code + 20.
  void Point(int code, double x, double y) {
    Number(code, x);
    Number(code + 10, y);
    Tag(code + 20, "0");
  }

 private:
  void Code(int code) {
    char text[8];
    const auto [end, error] = std::to_chars(text, text + sizeof text, code);
    // By pointer and length: GCC 12 at -O3 sees a false overlap (-Wrestrict) in append by iterators.
    out_.append(text, static_cast<std::size_t>(end - text));
    out_ += "\r\n";
  }

  std::string& out_;
};

// UTF-8 to the ASCII of an R12 string: code points beyond ASCII as \U+XXXX; a malformed sequence or a
// code point beyond the four digits as '?'.
std::string DxfText(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      out += static_cast<char>(lead);
      ++i;
      continue;
    }
    const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    unsigned codePoint = lead & (0x7Fu >> length);
    bool valid = length > 1 && i + static_cast<size_t>(length) <= text.size();
    for (int j = 1; valid && j < length; ++j) {
      const unsigned char next = static_cast<unsigned char>(text[i + static_cast<size_t>(j)]);
      valid = (next & 0xC0) == 0x80;
      codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    i += valid ? static_cast<size_t>(length) : 1;
    if (!valid || codePoint > 0xFFFF) {
      out += '?';
      continue;
    }
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\U+%04X", codePoint);
    out += escape;
  }
  return out;
}

void Header(DxfBuffer& dxf, const Sheet& sheet) {
  dxf.Tag(0, "SECTION");
  dxf.Tag(2, "HEADER");
  dxf.Tag(9, "$ACADVER");
  dxf.Tag(1, "AC1009");
  // Simplified Chinese: the code page that Chinese CAD set-ups pair with their big fonts.
  dxf.Tag(9, "$DWGCODEPAGE");
  dxf.Tag(3, "ANSI_936");
  // Millimetres. R12 itself has no $INSUNITS; the readers that know the variable take it from an R12
  // file, and ezdxf's audit and LibreCAD accept it without a word.
  dxf.Tag(9, "$INSUNITS");
  dxf.Tag(70, 4);
  dxf.Tag(9, "$EXTMIN");
  dxf.Point(10, sheet.extent.left, sheet.extent.bottom);
  dxf.Tag(9, "$EXTMAX");
  dxf.Point(10, sheet.extent.right, sheet.extent.top);
  dxf.Tag(0, "ENDSEC");
}

void LineType(DxfBuffer& dxf, const char* name, const char* description, std::initializer_list<double> dashes) {
  double length = 0;
  for (double dash : dashes) length += dash < 0 ? -dash : dash;
  length = std::round(length * 1e6) / 1e6;  // 50.8, not the sum's 50.800000000000004
  dxf.Tag(0, "LTYPE");
  dxf.Tag(2, name);
  dxf.Tag(70, 0);
  dxf.Tag(3, description);
  dxf.Tag(72, 65);  // 'A': the pattern is aligned to both ends
  dxf.Tag(73, static_cast<int>(dashes.size()));
  dxf.Number(40, length);
  for (double dash : dashes) dxf.Number(49, dash);
}

void Layer(DxfBuffer& dxf, std::string_view name, int colour, const char* lineType) {
  dxf.Tag(0, "LAYER");
  dxf.Tag(2, name);
  dxf.Tag(70, 0);
  dxf.Tag(62, colour);
  dxf.Tag(6, lineType);
}

void Tables(DxfBuffer& dxf, const Sheet& sheet) {
  dxf.Tag(0, "SECTION");
  dxf.Tag(2, "TABLES");

  // The view a reader opens with: the whole sheet.
  dxf.Tag(0, "TABLE");
  dxf.Tag(2, "VPORT");
  dxf.Tag(70, 1);
  dxf.Tag(0, "VPORT");
  dxf.Tag(2, "*ACTIVE");
  dxf.Tag(70, 0);
  dxf.Number(10, 0);
  dxf.Number(20, 0);
  dxf.Number(11, 1);
  dxf.Number(21, 1);
  dxf.Number(12, (sheet.extent.left + sheet.extent.right) / 2);
  dxf.Number(22, (sheet.extent.bottom + sheet.extent.top) / 2);
  dxf.Number(40, sheet.extent.height());
  dxf.Number(41, sheet.extent.width() / sheet.extent.height());
  dxf.Tag(0, "ENDTAB");

  // The patterns of the standard acad.lin, in mm.
  dxf.Tag(0, "TABLE");
  dxf.Tag(2, "LTYPE");
  // DASHED only in a sheet that uses it, so that a sheet without dummy tubes keeps its bytes.
  const bool dashed = std::any_of(sheet.layers.begin(), sheet.layers.end(),
                                  [](const SheetLayer& layer) { return layer.lineType == LineType::Dashed; });
  dxf.Tag(70, dashed ? 4 : 3);
  LineType(dxf, "CONTINUOUS", "Solid line", {});
  LineType(dxf, "CENTER", "Center ____ _ ____ _ ____ _ ____", {31.75, -6.35, 6.35, -6.35});
  LineType(dxf, "DASHDOT", "Dash dot __ . __ . __ . __ . __", {12.7, -6.35, 0, -6.35});
  if (dashed) LineType(dxf, "DASHED", "Dashed __ __ __ __ __ __ __ __", {12.7, -6.35});
  dxf.Tag(0, "ENDTAB");

  dxf.Tag(0, "TABLE");
  dxf.Tag(2, "LAYER");
  dxf.Tag(70, static_cast<int>(sheet.layers.size()) + 1);
  Layer(dxf, "0", 7, "CONTINUOUS");
  for (const SheetLayer& layer : sheet.layers) Layer(dxf, layer.name, layer.colour, LineTypeName(layer.lineType));
  dxf.Tag(0, "ENDTAB");

  // txt with the GB 2312 big font: what a Chinese CAD set-up draws Chinese texts with.
  dxf.Tag(0, "TABLE");
  dxf.Tag(2, "STYLE");
  dxf.Tag(70, 1);
  dxf.Tag(0, "STYLE");
  dxf.Tag(2, "STANDARD");
  dxf.Tag(70, 0);
  dxf.Number(40, 0);
  dxf.Number(41, 1);
  dxf.Number(50, 0);
  dxf.Tag(71, 0);
  dxf.Number(42, sheet.textHeight);
  dxf.Tag(3, "txt");
  dxf.Tag(4, "gbcbig.shx");
  dxf.Tag(0, "ENDTAB");

  dxf.Tag(0, "ENDSEC");
}

// The sheet's elements as DXF entities on their layers.
class DxfCanvas final : public SheetCanvas {
 public:
  explicit DxfCanvas(DxfBuffer& dxf) : dxf_(dxf) {}

  void Circle(const SheetLayer& layer, const CircleRecord& circle) override {
    dxf_.Tag(0, "CIRCLE");
    dxf_.Tag(8, layer.name);
    dxf_.Point(10, circle.x, circle.y);
    dxf_.Number(40, circle.r);
  }
  void Hole(const SheetLayer& layer, const HoleGroup& group, const CircleRecord& hole) override {
    Circle(layer, group.Drawn(hole));
  }
  void Arc(const SheetLayer& layer, const SheetArc& arc) override {
    if (arc.sweepDegrees >= 360) {
      Circle(layer, arc.circle);
      return;
    }
    dxf_.Tag(0, "ARC");
    dxf_.Tag(8, layer.name);
    dxf_.Point(10, arc.circle.x, arc.circle.y);
    dxf_.Number(40, arc.circle.r);
    dxf_.Number(50, arc.startDegrees);
    dxf_.Number(51, arc.startDegrees + arc.sweepDegrees);
  }
  void Line(const SheetLayer& layer, const LineRecord& line) override {
    dxf_.Tag(0, "LINE");
    dxf_.Tag(8, layer.name);
    dxf_.Point(10, line.x1, line.y1);
    dxf_.Point(11, line.x2, line.y2);
  }
  // A polyline as its segments: R12 readers all take LINEs, and a line stays one entity.
  void Polyline(const SheetLayer& layer, std::span<const WorldPoint> p, bool closed) override {
    for (size_t i = 1; i < p.size(); ++i) Line(layer, {p[i - 1].x, p[i - 1].y, p[i].x, p[i].y});
    if (closed && p.size() > 2) Line(layer, {p.back().x, p.back().y, p.front().x, p.front().y});
  }
  void Text(const SheetLayer& layer, const SheetText& t) override {
    dxf_.Tag(0, "TEXT");
    dxf_.Tag(8, layer.name);
    dxf_.Point(10, t.x, t.y);
    dxf_.Number(40, t.height);
    dxf_.Tag(1, DxfText(t.text));
    if (t.widthFactor != 1) dxf_.Number(41, t.widthFactor);
    dxf_.Tag(72, 0);  // left
    dxf_.Point(11, t.x, t.y);
    dxf_.Tag(73, 3);  // top
  }

 private:
  DxfBuffer& dxf_;
};

void Entities(DxfBuffer& dxf, const Sheet& sheet) {
  dxf.Tag(0, "SECTION");
  dxf.Tag(2, "ENTITIES");
  DxfCanvas canvas(dxf);
  DrawSheet(sheet, canvas);
  dxf.Tag(0, "ENDSEC");
}

}  // namespace

std::string FormatDxf(const Sheet& sheet) {
  size_t holes = 0;
  for (const HoleRun& run : sheet.holes) holes += run.circles.size();
  std::string out;
  // About 90 bytes per hole.
  out.reserve(4096 + holes * 96);
  DxfBuffer dxf(out);
  Header(dxf, sheet);
  Tables(dxf, sheet);
  Entities(dxf, sheet);
  dxf.Tag(0, "EOF");
  return out;
}

std::string FormatDxf(const BuiltLayout& built) { return FormatDxf(SheetOf(built)); }

void WriteDxf(const std::string& path, const BuiltLayout& built) { WriteFileReplacing(path, FormatDxf(built)); }

}  // namespace ruvo

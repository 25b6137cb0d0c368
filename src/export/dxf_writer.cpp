// Formatting a layout as DXF (Release 12) into one buffer, and writing it safely.
#include "export/dxf_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "drawing/sheet.h"
#include "engine/compartments.h"
#include "export/safe_file_writer.h"
#include "export/shortest_number.h"

namespace ruvo {
namespace {

// ACI colours and line types of the layers.
struct LayerStyle {
  const char* name;
  int colour;
  const char* lineType;
};

constexpr LayerStyle kShell{"SHELL", 7, "CONTINUOUS"};
constexpr LayerStyle kLimit{"LIMIT", 4, "CONTINUOUS"};
constexpr LayerStyle kPlates{"PLATES", 6, "CONTINUOUS"};
constexpr LayerStyle kCentre{"CENTER", 1, "CENTER"};
constexpr LayerStyle kBaffles{"BAFFLES", 5, "DASHDOT"};
constexpr LayerStyle kText{"TEXT", 7, "CONTINUOUS"};

// Passes take the standard colours in turn, so neighbouring compartments differ.
int PassColour(int pass) { return (pass + 1) % 6 + 1; }

const LayerStyle& LayerOf(SheetLayer layer) {
  switch (layer) {
    case SheetLayer::Shell: return kShell;
    case SheetLayer::Limit: return kLimit;
    case SheetLayer::Plates: return kPlates;
    case SheetLayer::Centre: return kCentre;
    case SheetLayer::Baffles: return kBaffles;
    case SheetLayer::Tubes:
    case SheetLayer::Notes: break;
  }
  return kText;
}

std::string TubeLayer(int pass) { return "TUBES-P" + std::to_string(pass); }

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
    out_.append(text, end);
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

constexpr LayerStyle kReleaseSheet{"SHEET", 7, "CONTINUOUS"};

void Tables(DxfBuffer& dxf, const Sheet& sheet, bool release) {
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
  dxf.Tag(70, 3);
  LineType(dxf, "CONTINUOUS", "Solid line", {});
  LineType(dxf, "CENTER", "Center ____ _ ____ _ ____ _ ____", {31.75, -6.35, 6.35, -6.35});
  LineType(dxf, "DASHDOT", "Dash dot __ . __ . __ . __ . __", {12.7, -6.35, 0, -6.35});
  dxf.Tag(0, "ENDTAB");

  dxf.Tag(0, "TABLE");
  dxf.Tag(2, "LAYER");
  dxf.Tag(70, 7 + sheet.compartments + (release ? 1 : 0));
  Layer(dxf, "0", 7, "CONTINUOUS");
  for (const LayerStyle* layer : {&kShell, &kLimit}) Layer(dxf, layer->name, layer->colour, layer->lineType);
  for (int pass = 1; pass <= sheet.compartments; ++pass) Layer(dxf, TubeLayer(pass), PassColour(pass), "CONTINUOUS");
  for (const LayerStyle* layer : {&kPlates, &kCentre, &kBaffles, &kText}) {
    Layer(dxf, layer->name, layer->colour, layer->lineType);
  }
  if (release) Layer(dxf, kReleaseSheet.name, kReleaseSheet.colour, kReleaseSheet.lineType);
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

void Circle(DxfBuffer& dxf, std::string_view layer, const CircleRecord& circle) {
  dxf.Tag(0, "CIRCLE");
  dxf.Tag(8, layer);
  dxf.Point(10, circle.x, circle.y);
  dxf.Number(40, circle.r);
}

// The release sheet's frame, tables, dimensions and texts at true size about the shell centre: the
// paper scaled by N, so the layout keeps its millimetres.
void ReleaseEntities(DxfBuffer& dxf, const ReleaseSheet& release) {
  const double N = release.scale;
  auto x = [&](double paperX) { return (paperX - release.centreX) * N; };
  auto y = [&](double paperY) { return (paperY - release.centreY) * N; };
  for (const PaperLine& l : release.lines) {
    dxf.Tag(0, "LINE");
    dxf.Tag(8, kReleaseSheet.name);
    dxf.Point(10, x(l.x1), y(l.y1));
    dxf.Point(11, x(l.x2), y(l.y2));
  }
  for (const PaperArrow& a : release.arrows) {
    dxf.Tag(0, "SOLID");
    dxf.Tag(8, kReleaseSheet.name);
    dxf.Point(10, x(a.tipX), y(a.tipY));
    dxf.Point(11, x(a.x1), y(a.y1));
    dxf.Point(12, x(a.x2), y(a.y2));
    dxf.Point(13, x(a.x2), y(a.y2));
  }
  for (const PaperText& t : release.texts) {
    dxf.Tag(0, "TEXT");
    dxf.Tag(8, kReleaseSheet.name);
    dxf.Point(10, x(t.x), y(t.y));
    dxf.Number(40, t.height * N);
    dxf.Tag(1, DxfText(t.text));
    if (t.align != TextAlign::Left) {
      dxf.Tag(72, t.align == TextAlign::Centre ? 1 : 2);
      dxf.Point(11, x(t.x), y(t.y));
    }
  }
}

void Entities(DxfBuffer& dxf, const LayoutResult& result, const Sheet& sheet, const ReleaseSheet* release) {
  dxf.Tag(0, "SECTION");
  dxf.Tag(2, "ENTITIES");
  Circle(dxf, kShell.name, sheet.shell);
  Circle(dxf, kLimit.name, sheet.limit);

  const std::vector<int> passes = TubeCompartments(result);
  std::vector<std::string> layers;
  for (int pass = 1; pass <= sheet.compartments; ++pass) layers.push_back(TubeLayer(pass));
  for (int k = 1; k <= result.tubeCount; ++k) {
    const int pass = passes.at(static_cast<size_t>(k) - 1);
    Circle(dxf, layers.at(static_cast<size_t>(pass) - 1), result.Tube(k));
  }

  for (const SheetLine& l : sheet.lines) {
    dxf.Tag(0, "LINE");
    dxf.Tag(8, LayerOf(l.layer).name);
    dxf.Point(10, l.line.x1, l.line.y1);
    dxf.Point(11, l.line.x2, l.line.y2);
  }

  // On a release sheet the data table and the pass labels say what the legend and labels say.
  for (const SheetText& t : release ? std::vector<SheetText>{} : sheet.texts) {
    dxf.Tag(0, "TEXT");
    dxf.Tag(8, kText.name);
    dxf.Point(10, t.x, t.y);
    dxf.Number(40, sheet.textHeight);
    dxf.Tag(1, DxfText(t.text));
    dxf.Tag(72, 0);  // left
    dxf.Point(11, t.x, t.y);
    dxf.Tag(73, 3);  // top
  }
  if (release) ReleaseEntities(dxf, *release);
  dxf.Tag(0, "ENDSEC");
}

}  // namespace

std::string FormatDxf(const LayoutResult& result, const ReleaseSheet* release) {
  const Sheet sheet = SheetOf(result);
  std::string out;
  // About 90 bytes per tube hole.
  out.reserve(4096 + static_cast<size_t>(result.tubeCount) * 96);
  DxfBuffer dxf(out);
  Header(dxf, sheet);
  Tables(dxf, sheet, release != nullptr);
  Entities(dxf, result, sheet, release);
  dxf.Tag(0, "EOF");
  return out;
}

void WriteDxf(const std::string& path, const LayoutResult& result) { WriteFileReplacing(path, FormatDxf(result)); }

void WriteDxfSheet(const std::string& path, const LayoutResult& result, const ReleaseSheetOptions& options) {
  const ReleaseSheet release = ComposeReleaseSheet(result, options);
  WriteFileReplacing(path, FormatDxf(result, &release));
}

}  // namespace ruvo

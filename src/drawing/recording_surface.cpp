// Recording surface: the trace of a layout's drawing, call by call.
#include "drawing/recording_surface.h"

namespace ruvo {

// Records each DrawingSurface call, in call order, as a SurfaceCall of plain integers and renders
// the list as trace lines. Each override stores its arguments in a through d through Push. TextOut
// first copies its text into texts_, so the call's string_view points at storage the surface owns.
// WriteTrace prints every call's ToTraceLine, one per line.
std::string SurfaceCall::ToTraceLine() const {
  auto pair = [](int x, int y) { return std::to_string(x) + ' ' + std::to_string(y); };
  switch (kind) {
    case Kind::Refresh: return "refresh";
    case Kind::PenWidth: return "pen_width " + std::to_string(a);
    case Kind::PenStyle:
      // The style is stored as an int, and any value other than DashDot's prints as solid.
      return a == static_cast<int>(PenStyle::DashDot) ? "pen_style dashdot" : "pen_style solid";
    case Kind::Ellipse: return "ellipse " + pair(a, b) + ' ' + pair(c, d);
    case Kind::MoveTo: return "move_to " + pair(a, b);
    case Kind::LineTo: return "line_to " + pair(a, b);
    case Kind::TextOut: return "text_out " + pair(a, b) + ' ' + std::string(text);
  }
  return {};
}

void RecordingSurface::Push(SurfaceCall::Kind kind, int a, int b, int c, int d, std::string_view text) {
  calls_.push_back(SurfaceCall{kind, a, b, c, d, text});
}

void RecordingSurface::Refresh() { Push(SurfaceCall::Kind::Refresh); }
void RecordingSurface::SetPenWidth(int width) { Push(SurfaceCall::Kind::PenWidth, width); }
void RecordingSurface::SetPenStyle(PenStyle style) { Push(SurfaceCall::Kind::PenStyle, static_cast<int>(style)); }
void RecordingSurface::Ellipse(int x1, int y1, int x2, int y2) {
  Push(SurfaceCall::Kind::Ellipse, x1, y1, x2, y2);
}
void RecordingSurface::MoveTo(int x, int y) { Push(SurfaceCall::Kind::MoveTo, x, y); }
void RecordingSurface::LineTo(int x, int y) { Push(SurfaceCall::Kind::LineTo, x, y); }
void RecordingSurface::TextOut(int x, int y, const std::string& text) {
  // The view refers to the string just added; growing a deque at its end keeps earlier strings in
  // place, so older calls' views stay valid.
  Push(SurfaceCall::Kind::TextOut, x, y, 0, 0, texts_.emplace_back(text));
}

void RecordingSurface::WriteTrace(std::ostream& out) const {
  for (const SurfaceCall& call : calls_) out << call.ToTraceLine() << '\n';
}

}  // namespace ruvo

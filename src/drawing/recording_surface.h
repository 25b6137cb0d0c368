// A drawing surface that draws nothing and remembers every call, for tests and `ruvo-cli --trace`.
#pragma once

#include <deque>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/drawing_surface.h"

namespace ruvo {

struct SurfaceCall {
  enum class Kind { Refresh, PenWidth, PenStyle, Ellipse, MoveTo, LineTo, TextOut };
  Kind kind;
  int a = 0, b = 0, c = 0, d = 0;  // pixels (or the width / style) in the order of the operation
  std::string_view text;           // TextOut only; held by the surface that recorded the call

  // One trace line without its line end: "ellipse 1 2 3 4", "text_out 50 609 布管数:475", ...
  std::string ToTraceLine() const;
  bool operator==(const SurfaceCall&) const = default;
};

class RecordingSurface : public DrawingSurface {
 public:
  // The client rectangle reported for a width x height pixel box.
  RecordingSurface(int width, int height) : rect_{0, 0, width, height} {}
  // Calls refer to texts the surface holds, so a recording moves but is not copied.
  RecordingSurface(RecordingSurface&&) = default;
  RecordingSurface& operator=(RecordingSurface&&) = default;
  RecordingSurface(const RecordingSurface&) = delete;
  RecordingSurface& operator=(const RecordingSurface&) = delete;

  ClientRect GetClientRect() const override { return rect_; }
  void Refresh() override;
  void SetPenWidth(int width) override;
  void SetPenStyle(PenStyle style) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void TextOut(int x, int y, const std::string& text) override;

  const std::vector<SurfaceCall>& calls() const { return calls_; }
  void Clear() {
    calls_.clear();
    texts_.clear();
  }
  // Every call as a trace line, LF-terminated.
  void WriteTrace(std::ostream& out) const;

 private:
  void Push(SurfaceCall::Kind kind, int a = 0, int b = 0, int c = 0, int d = 0, std::string_view text = {});

  ClientRect rect_;
  // Plain, trivially copied records: a large layout records one per tube.
  std::vector<SurfaceCall> calls_;
  std::deque<std::string> texts_;  // a deque keeps each text in place as more are added
};

}  // namespace ruvo

// The paper of a drawing for release: the GB/T 14689 sheet sizes A4 ... A1 with their borders (the
// form without a binding edge), and the paper and scale 1 : N chosen together for a drawing.
#pragma once

#include <optional>
#include <string>

namespace ruvo {

struct PaperSheet {
  std::string name;  // "A4" ... "A1"
  bool landscape = false;
  double width = 0;   // mm, as the page lies
  double height = 0;  // mm
  double border = 0;  // mm from the paper's edge to the frame: e = 10 (A4 ... A2) or 20 (A1)
};

// The sheet `name` ("A4", "A3", "A2", "A1"), turned as asked; nothing for another name.
std::optional<PaperSheet> PaperNamed(const std::string& name, bool landscape);

// The next reduction of GB/T 14690's preferred series at or above `n`: 1, 2, 5, 10, 20, 50, ...
// (1 for any n up to 1: a layout is never enlarged).
double PreferredScaleAtLeast(double n);

// Reads "A3", "A3L" / "A3-landscape", "A3P" / "A3-portrait" (case as written); a bare size leaves the
// orientation to the chooser. Nothing for anything else.
struct PaperRequest {
  std::string name{};
  std::optional<bool> landscape{};
};
std::optional<PaperRequest> ReadPaperRequest(const std::string& text);

}  // namespace ruvo

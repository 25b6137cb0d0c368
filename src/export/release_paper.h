// The paper of a drawing for release: the GB/T 14689 sheet sizes A4 ... A0 with their borders (the
// form without a binding edge), and the reduction scales of GB/T 14690.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ruvo {

struct PaperSheet {
  std::string name;  // "A4" ... "A0"
  bool landscape = false;
  double width = 0;   // mm, as the page lies
  double height = 0;  // mm
  double border = 0;  // mm from the paper's edge to the frame: e = 10 (A4 ... A2) or 20 (A1, A0)
};

// The sheet names from the smallest: A4, A3, A2, A1, A0.
const std::vector<std::string>& PaperNames();

// The sheet `name` ("A4" ... "A0"), turned as asked; nothing for another name.
std::optional<PaperSheet> PaperNamed(const std::string& name, bool landscape);

// GB/T 14690's reduction scales 1 : N: N = 1, 1.5, 2, 2.5, 3, 4, 5, 6 times 10^k (k >= 0), the
// preferred and the allowed series together. A layout is never enlarged.
bool IsStandardScale(double n);
// The smallest standard N at or above `n` (1 for any n up to 1): the largest scale no larger.
double StandardScaleAtLeast(double n);
// The list as a message writes it: "1:1, 1:1.5, ..., 1:10 and these times 10^n".
inline constexpr const char* kStandardScalesText =
    "1:1, 1:1.5, 1:2, 1:2.5, 1:3, 1:4, 1:5, 1:6, 1:10 and these times 10^n";

// Reads "A3", "A3L" / "A3-landscape", "A3P" / "A3-portrait" (case as written); a bare size leaves the
// orientation to the chooser. Nothing for anything else.
struct PaperRequest {
  std::string name{};
  std::optional<bool> landscape{};
};
std::optional<PaperRequest> ReadPaperRequest(const std::string& text);

}  // namespace ruvo

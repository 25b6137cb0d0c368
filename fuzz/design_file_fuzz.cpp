// Fuzz target: any bytes read as a design document. Each gives a design or a refusal with a message
// and a sane place, in bounded time and memory; a design that is read writes a document that reads
// back to the same design and the same bytes.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "document/design_file.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ruvo::Design design;
  try {
    design = ruvo::DesignFromText(text);
  } catch (const ruvo::DesignFormatError& e) {
    if (std::string_view(e.what()).empty()) Fail("refusal without a message");
    const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
    if (e.line() < 0 || e.line() > lines || e.column() < 0 || (e.line() == 0) != (e.column() == 0)) {
      Fail("refusal at an impossible place");
    }
    return 0;
  }
  std::string written;
  try {
    written = ruvo::DesignText(design);
  } catch (const ruvo::DesignFormatError&) {
    Fail("a design that was read cannot be written");
  }
  if (!(ruvo::DesignFromText(written) == design)) Fail("the written design reads back otherwise");
  if (ruvo::DesignText(ruvo::DesignFromText(written)) != written) Fail("the written design is not stable");
  return 0;
}

// For the end-to-end test: compares the diagram area of a screenshot of the window with the default
// layout drawn off-screen by the same code, and checks that the tube field is not blank.
//   diagram_reference SCREENSHOT.png LEFT TOP     (LEFT, TOP: the paint box's corner in the screenshot)
// Prints the share of matching pixels; exits 0 when the diagram matches, 1 when not, 2 on misuse.
#include <QApplication>
#include <QImage>
#include <cstdio>

#include "app/artwork.h"
#include "app/diagram_picture.h"
#include "app/form_vorn.h"
#include "app/qt_drawing_surface.h"
#include "base/number_text.h"
#include "engine/layout.h"
#include "engine/request_inputs.h"

namespace {

// Matching allows for a few text pixels that another font rasteriser set differently; the shapes
// themselves are compared pixel for pixel.
constexpr double kRequiredMatch = 0.995;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: diagram_reference SCREENSHOT.png LEFT TOP\n");
    return 2;
  }
  QApplication application(argc, argv);
  const QImage shot = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
  const int left = std::atoi(argv[2]);
  const int top = std::atoi(argv[3]);
  if (shot.isNull()) {
    std::fprintf(stderr, "diagram_reference: cannot read %s\n", argv[1]);
    return 2;
  }

  const ruvo::LayoutResult layout =
      ruvo::LayoutTubes(ruvo::ReadRequest(ruvo::RequestTexts{}, ruvo::LocaleDecimalSeparator()));
  const QImage expected =
      ruvo::app::RenderDiagramPicture(layout, QSize(ruvo::kDiagramWidth, ruvo::kDiagramHeight),
                                      ruvo::app::TFormVORN::WindowFont(), ruvo::app::LogoPicture());
  const QImage seen = shot.copy(left, top, expected.width(), expected.height());

  long matching = 0;
  long whiteInField = 0;
  long blackInField = 0;
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      const QRgb pixel = seen.pixel(x, y) | 0xFF000000;
      matching += pixel == expected.pixel(x, y) ? 1 : 0;
      // The tube field: a square well inside the shell around the centre pixel (370, 319).
      if (std::abs(x - 370) < 150 && std::abs(y - 319) < 150) {
        whiteInField += pixel == 0xFFFFFFFF ? 1 : 0;
        blackInField += pixel == 0xFF000000 ? 1 : 0;
      }
    }
  }
  const double share = static_cast<double>(matching) / (expected.width() * expected.height());
  std::printf(
      "diagram pixels matching the off-screen layout: %.4f; tube field: %ld white, %ld black (%d tubes)\n",
      share, whiteInField, blackInField, layout.tubeCount);
  const bool fieldDrawn = whiteInField > 20000 && blackInField > 5000;
  return share >= kRequiredMatch && fieldDrawn ? 0 : 1;
}

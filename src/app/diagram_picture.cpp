// Drawing one layout into a picture.
#include "app/diagram_picture.h"

#include "app/logo_stamp.h"
#include "app/qt_drawing_surface.h"

namespace ruvo::app {

QImage DrawDiagram(LayoutEngine& engine, LayoutRequest& request, QSize size, const QFont& font,
                   const QImage& logo) {
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(kPanelColour);
  {
    QtDrawingSurface surface(picture, font);
    request.surface = &surface;
    try {
      engine.LayoutTubes(request);
    } catch (...) {
      request.surface = nullptr;
      throw;
    }
    request.surface = nullptr;
  }
  StampLogo(picture, logo);
  return picture;
}

}  // namespace ruvo::app

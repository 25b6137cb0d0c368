// Drawing one layout into a picture.
#include "app/diagram_picture.h"

#include "app/logo_stamp.h"
#include "app/qt_drawing_surface.h"
#include "drawing/diagram.h"

namespace ruvo::app {

QImage RenderDiagramPicture(const LayoutResult& result, QSize size, const QFont& font, const QImage& logo) {
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(kPanelColour);
  {
    QtDrawingSurface surface(picture, font);
    DrawDiagram(result, DiagramView(surface.GetClientRect(), result.LayoutShellDiameter), surface);
  }
  StampLogo(picture, logo);
  return picture;
}

}  // namespace ruvo::app

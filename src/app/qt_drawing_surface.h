// The diagram's canvas in the window: the engine's DrawingSurface painted onto a QImage, with the
// conventions of a classic raster canvas (aliased, black pen, white fill, opaque text ground).
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>

#include "drawing/drawing_surface.h"

namespace ruvo::app {

// The panel's colour behind the diagram (money green): what a refresh erases to.
inline constexpr QRgb kPanelColour = qRgb(192, 220, 192);

class QtDrawingSurface : public DrawingSurface {
 public:
  // Paints on `image` (not owned; it must outlive the surface and stay the same size) until the
  // surface is destroyed. Texts use `font`, drawn without smoothing so pixels land where the engine
  // puts them.
  QtDrawingSurface(QImage& image, const QFont& font);
  ~QtDrawingSurface() override;
  QtDrawingSurface(const QtDrawingSurface&) = delete;
  QtDrawingSurface& operator=(const QtDrawingSurface&) = delete;

  // The image's size in pixels: {0, 0, width, height}.
  ClientRect GetClientRect() const override;
  void Refresh() override;
  void SetPenWidth(int width) override;
  void SetPenStyle(PenStyle style) override;
  // Covers the pixels x1 ... x2 - 1 and y1 ... y2 - 1 of the normalised box, outline included.
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  // (x, y) is the text's top-left corner in pixels.
  void TextOut(int x, int y, const std::string& text) override;

 private:
  void ApplyPen();
  // Sets the pixels x1 ... x2 - 1, y1 ... y2 - 1 inside the image to black.
  void FillBlack(int left, int top, int right, int bottom);

  QImage& image_;
  QPainter painter_;
  int penWidth_ = 1;
  PenStyle penStyle_ = PenStyle::Solid;
  QPen outlinePen_;
  QPen linePen_;
  QPoint current_;
  uchar* pixels_ = nullptr;
  qsizetype stride_ = 0;
};

}  // namespace ruvo::app

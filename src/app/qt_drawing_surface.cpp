// The QImage canvas of the diagram.
#include "app/qt_drawing_surface.h"

#include <QFontMetrics>
#include <QPen>
#include <QRect>
#include <QString>

#include <algorithm>

namespace ruvo::app {

QtDrawingSurface::QtDrawingSurface(QImage& image, const QFont& font) : image_(image), painter_(&image) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, false);
  QFont textFont = font;
  textFont.setStyleStrategy(QFont::NoAntialias);
  painter_.setFont(textFont);
  painter_.setBrush(Qt::white);
  painter_.setBackground(Qt::white);
  painter_.setBackgroundMode(Qt::OpaqueMode);
  ApplyPen();
}

QtDrawingSurface::~QtDrawingSurface() { painter_.end(); }

ClientRect QtDrawingSurface::GetClientRect() const { return {0, 0, image_.width(), image_.height()}; }

void QtDrawingSurface::Refresh() { painter_.fillRect(image_.rect(), QColor(kPanelColour)); }

void QtDrawingSurface::SetPenWidth(int width) {
  penWidth_ = width;
  ApplyPen();
}

void QtDrawingSurface::SetPenStyle(PenStyle style) {
  penStyle_ = style;
  ApplyPen();
}

void QtDrawingSurface::ApplyPen() {
  QPen pen(Qt::black);
  // A width below 1 still draws one pixel, as a raster canvas's thinnest pen does.
  pen.setWidth(std::max(penWidth_, 1));
  pen.setStyle(penStyle_ == PenStyle::DashDot ? Qt::DashDotLine : Qt::SolidLine);
  // Flat ends leave a line's last pixel to the next segment, like a canvas's line-to.
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  painter_.setPen(pen);
}

void QtDrawingSurface::Ellipse(int x1, int y1, int x2, int y2) {
  const int left = std::min(x1, x2);
  const int right = std::max(x1, x2);
  const int top = std::min(y1, y2);
  const int bottom = std::max(y1, y2);
  if (right <= left || bottom <= top) return;
  // An aliased outline of rect (l, t, w, h) covers l ... l + w, so the box's exclusive right and
  // bottom edges come off here.
  painter_.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
}

void QtDrawingSurface::MoveTo(int x, int y) { current_ = QPoint(x, y); }

void QtDrawingSurface::LineTo(int x, int y) {
  const QPoint to(x, y);
  painter_.drawLine(current_, to);
  current_ = to;
}

void QtDrawingSurface::TextOut(int x, int y, const std::string& text) {
  const QFontMetrics metrics(painter_.font());
  painter_.drawText(QPoint(x, y + metrics.ascent()), QString::fromStdString(text));
}

}  // namespace ruvo::app

// The QImage canvas of the diagram.
#include "app/qt_drawing_surface.h"

#include <QFontMetrics>
#include <QPen>
#include <QRect>
#include <QRectF>
#include <QString>
#include <algorithm>

namespace ruvo::app {
namespace {

constexpr QRgb kBlack = 0xFF000000;

bool HasOpaqueBlackPixels(const QImage& image) {
  const QImage::Format f = image.format();
  return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

QtDrawingSurface::QtDrawingSurface(QImage& image, const QFont& font) : image_(image), painter_(&image) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, false);
  QFont textFont = font;
  textFont.setStyleStrategy(QFont::NoAntialias);
  painter_.setFont(textFont);
  painter_.setBrush(Qt::white);
  painter_.setBackground(Qt::white);
  ApplyPen();
  // The painter draws straight into the image's own pixels (it holds no copy), so these are written
  // in the painter's order.
  if (HasOpaqueBlackPixels(image_)) {
    pixels_ = image_.bits();
    stride_ = image_.bytesPerLine();
  }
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
  pen.setJoinStyle(Qt::MiterJoin);
  pen.setCapStyle(Qt::SquareCap);
  outlinePen_ = pen;
  // Flat ends leave a line's last pixel to the next segment, like a canvas's line-to.
  pen.setCapStyle(Qt::FlatCap);
  linePen_ = pen;
}

void QtDrawingSurface::Ellipse(int x1, int y1, int x2, int y2) {
  const int left = std::min(x1, x2);
  const int right = std::max(x1, x2);
  const int top = std::min(y1, y2);
  const int bottom = std::max(y1, y2);
  if (right <= left || bottom <= top) return;
  // Unsmoothed, an ellipse in the real rect (l, t, w, h) covers pixels l ... l + w, so the box's
  // right and bottom edges come off here. (The integer QRect overload rounds differently by size.)
  if (right - left == 1 || bottom - top == 1) {
    // A box one pixel across is all outline; the stroker would draw nothing for it. Tens of
    // thousands of small tubes come this way, so the pixels are set directly: what the painter's
    // black fill of the box, clipped to the image, writes.
    FillBlack(left, top, right, bottom);
    return;
  }
  // The outline needs square caps: the unsmoothed stroker leaves a pixel out of a closed curve
  // drawn with flat ones.
  painter_.setPen(outlinePen_);
  painter_.drawEllipse(QRectF(left, top, right - left - 1, bottom - top - 1));
}

void QtDrawingSurface::FillBlack(int left, int top, int right, int bottom) {
  if (pixels_ == nullptr) {
    painter_.fillRect(QRect(left, top, right - left, bottom - top), Qt::black);
    return;
  }
  const int x1 = std::max(left, 0), x2 = std::min(right, image_.width());
  const int y1 = std::max(top, 0), y2 = std::min(bottom, image_.height());
  for (int y = y1; y < y2; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(pixels_ + static_cast<qsizetype>(y) * stride_);
    std::fill(line + x1, line + x2, kBlack);
  }
}

void QtDrawingSurface::MoveTo(int x, int y) { current_ = QPoint(x, y); }

void QtDrawingSurface::LineTo(int x, int y) {
  const QPoint to(x, y);
  painter_.setPen(linePen_);
  painter_.drawLine(current_, to);
  current_ = to;
}

void QtDrawingSurface::TextOut(int x, int y, const std::string& text) {
  painter_.setPen(linePen_);
  const QFontMetrics metrics(painter_.font());
  // An opaque ground for texts only: in opaque mode the unsmoothed ellipse comes out a pixel short.
  painter_.setBackgroundMode(Qt::OpaqueMode);
  painter_.drawText(QPoint(x, y + metrics.ascent()), QString::fromStdString(text));
  painter_.setBackgroundMode(Qt::TransparentMode);
}

}  // namespace ruvo::app

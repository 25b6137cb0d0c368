// The paint box widget.
#include "app/paint_box.h"

#include <QPainter>

#include "app/qt_drawing_surface.h"

namespace ruvo::app {

TPaintBox::TPaintBox(int width, int height, QWidget* parent) : QWidget(parent) {
  setFixedSize(width, height);
  setFocusPolicy(Qt::NoFocus);
  // The picture is drawn over the whole box, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Set here, so that a paint before the first layout shows the panel colour.
  picture_ = NewPicture();
}

QImage TPaintBox::NewPicture() const {
  QImage picture(width(), height(), QImage::Format_RGB32);
  picture.fill(kPanelColour);
  return picture;
}

void TPaintBox::ShowPicture(QImage picture) {
  picture_ = std::move(picture);
  // Only schedules a repaint; the kept picture is what later repaints draw.
  update();
}

void TPaintBox::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), picture_);
}

}  // namespace ruvo::app

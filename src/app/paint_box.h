// PaintBox1: shows the diagram. It keeps the last picture the layout command made, so covering and
// uncovering the window or closing a dialog over it does not lose the drawing.
#pragma once

#include <QImage>
#include <QWidget>

namespace ruvo::app {

class TPaintBox : public QWidget {
  Q_OBJECT

 public:
  // A `width` x `height` pixel box showing the panel colour until the first picture.
  TPaintBox(int width, int height, QWidget* parent);

  // A fresh picture of the box's size, in the panel colour, for a layout to draw on.
  QImage NewPicture() const;
  // Shows `picture` (of the box's size) from now on.
  void ShowPicture(QImage picture);
  const QImage& picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

}  // namespace ruvo::app

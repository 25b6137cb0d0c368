// The drawing area of the layout view: the last layout at any zoom. The wheel zooms about the
// cursor, dragging pans, and the tube under the cursor is reported for the status bar.
#pragma once

#include <QImage>
#include <QPointF>
#include <QWidget>
#include <vector>

#include "app/layout_painter.h"
#include "app/layout_scene.h"

namespace ruvo::app {

class LayoutCanvas : public QWidget {
  Q_OBJECT

 public:
  explicit LayoutCanvas(QWidget* parent = nullptr);

  // Shows `scene` from now on. The zoom and position stay when the shell keeps its size and the
  // user had moved away from the whole sheet; otherwise the whole sheet is shown.
  void SetScene(SharedScene scene);
  const SharedScene& scene() const { return scene_; }
  void SetPassColours(bool on);
  bool passColours() const { return style_.passColours; }

  const LayoutViewport& viewport() const { return view_; }
  // The whole sheet in the window (F, Home).
  void FitAll();
  // One mm of the layout on one mm of the screen, about the centre of the view.
  void ActualSize();
  // Multiplies the scale by `factor` (within the zoom limits), keeping the point under `pixel` fixed.
  void ZoomAt(QPointF pixel, double factor);
  void PanBy(QPointF pixels);
  // Pixels per mm of the whole sheet, and the zoom limits: half of it, and a few tubes across.
  double FitScale() const;
  double MinScale() const;
  double MaxScale() const;

  // Tubes (1 ... tubeCount) ringed in red above the picture, such as the holes a failed check names;
  // a new scene clears them.
  void SetMarkedTubes(std::vector<int> tubes);
  const std::vector<int>& markedTubes() const { return marked_; }

  // Tube k under the mouse (1 ... tubeCount), 0 for none.
  int hoveredTube() const { return hovered_; }
  // The tube at `pixel`: the nearest centre within its radius, or within a few pixels once tubes are
  // that small; 0 for none.
  int TubeAtPixel(QPointF pixel) const;
  // The picture shown now (rendered if it is not up to date), in device pixels.
  QImage Picture();

 signals:
  // The mouse moved: the tube under it (0 for none) and the point in mm.
  void hovered(int tube, QPointF world);
  void left();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void SetViewport(const LayoutViewport& view, bool fitted);
  void Hover(QPointF pixel);
  void Invalidate();

  SharedScene scene_;
  LayoutStyle style_;
  LayoutViewport view_;
  bool fitted_ = true;
  QImage cache_;
  bool cacheValid_ = false;
  int hovered_ = 0;
  std::vector<int> marked_;
  bool dragging_ = false;
  QPointF dragFrom_;
};

}  // namespace ruvo::app

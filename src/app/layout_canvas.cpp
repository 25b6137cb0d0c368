// The layout view's drawing area: zoom, pan, hover and a cached picture.
#include "app/layout_canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace ruvo::app {
namespace {

constexpr double kFitMargin = 16;        // pixels around the whole sheet
constexpr double kTubesAcross = 3;       // the closest zoom shows about this many pitches
constexpr double kMaxShellPixels = 4e5;  // radius in pixels: far inside what the rasteriser takes
constexpr double kWheelStep = 1.25;      // per notch
constexpr double kHoverReach = 4;        // pixels: small tubes are found this far off their centre

}  // namespace

LayoutCanvas::LayoutCanvas(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::OpenHandCursor);
  setMinimumSize(200, 200);
}

void LayoutCanvas::SetScene(SharedScene scene) {
  const bool keep = !fitted_ && scene_ && scene && !scene_->empty() &&
                    scene_->ShellRadius() == scene->ShellRadius();
  if (scene != scene_) marked_.clear();
  scene_ = std::move(scene);
  hovered_ = 0;
  if (keep) {
    Invalidate();
  } else {
    FitAll();
  }
}

void LayoutCanvas::SetMarkedTubes(std::vector<int> tubes) {
  marked_ = std::move(tubes);
  update();
}

void LayoutCanvas::SetPassColours(bool on) {
  style_.passColours = on;
  Invalidate();
}

double LayoutCanvas::FitScale() const {
  if (!scene_ || scene_->empty()) return 1;
  return LayoutViewport::Fit(scene_->ShellRadius(), QRectF(rect()), kFitMargin).scale;
}

double LayoutCanvas::MinScale() const { return FitScale() / 2; }

double LayoutCanvas::MaxScale() const {
  if (!scene_ || scene_->empty()) return 1;
  const double pitch = std::max(scene_->result.request.Pt, 1e-3);
  double closest = std::min(width(), height()) / (kTubesAcross * pitch);
  closest = std::min(closest, kMaxShellPixels / std::max(scene_->ShellRadius(), 1e-3));
  return std::max(closest, FitScale());
}

void LayoutCanvas::FitAll() {
  if (!scene_ || scene_->empty()) {
    SetViewport({1, QRectF(rect()).center()}, true);
    return;
  }
  SetViewport(LayoutViewport::Fit(scene_->ShellRadius(), QRectF(rect()), kFitMargin), true);
}

void LayoutCanvas::ActualSize() {
  const double pixelsPerMm = logicalDpiX() / 25.4;
  ZoomAt(QRectF(rect()).center(), pixelsPerMm / view_.scale);
}

void LayoutCanvas::ZoomAt(QPointF pixel, double factor) {
  const double scale = std::clamp(view_.scale * factor, MinScale(), MaxScale());
  const QPointF world = view_.ToWorld(pixel);
  SetViewport({scale, {pixel.x() - scale * world.x(), pixel.y() + scale * world.y()}}, false);
}

void LayoutCanvas::PanBy(QPointF pixels) { SetViewport({view_.scale, view_.origin + pixels}, false); }

void LayoutCanvas::SetViewport(const LayoutViewport& view, bool fitted) {
  view_ = view;
  fitted_ = fitted;
  Invalidate();
}

void LayoutCanvas::Invalidate() {
  cacheValid_ = false;
  update();
}

int LayoutCanvas::TubeAtPixel(QPointF pixel) const {
  if (!scene_ || scene_->empty() || scene_->result.tubeCount == 0) return 0;
  const QPointF world = view_.ToWorld(pixel);
  const double radius = scene_->result.Tube(1).r;
  const double reach = std::min(std::max(radius, kHoverReach / view_.scale), scene_->result.request.Pt / 2);
  return scene_->index.TubeNear(world.x(), world.y(), reach);
}

QImage LayoutCanvas::Picture() {
  const qreal ratio = devicePixelRatioF();
  if (cache_.size() != size() * ratio || cache_.devicePixelRatio() != ratio) {
    cache_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    cache_.setDevicePixelRatio(ratio);
    cacheValid_ = false;
  }
  if (!cacheValid_) {
    // Drawn into the same buffer each time: a fresh one of a large window costs page faults alone
    // as much as drawing the whole sheet.
    static const LayoutScene kEmpty{LayoutResult{}};
    RenderLayoutInto(cache_, scene_ ? *scene_ : kEmpty, view_, style_, font());
    cacheValid_ = true;
  }
  return cache_;
}

void LayoutCanvas::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.drawImage(QPointF(0, 0), Picture());
  if (!scene_ || scene_->empty()) {
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter, QString::fromUtf8("尚无布管：请在主窗口按 排管。"));
    return;
  }
  if (!marked_.empty()) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(208, 0, 0), 2));
    painter.setBrush(Qt::NoBrush);
    for (const int k : marked_) {
      const CircleRecord& tube = scene_->result.Tube(k);
      const double r = std::max(tube.r * view_.scale, 4.0) + 2.5;
      painter.drawEllipse(view_.ToPixel(tube.x, tube.y), r, r);
    }
  }
  if (hovered_ > 0) {
    const CircleRecord& tube = scene_->result.Tube(hovered_);
    const double r = std::max(tube.r * view_.scale, 3.0) + 1.5;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 90, 220), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(view_.ToPixel(tube.x, tube.y), r, r);
  }
}

void LayoutCanvas::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (fitted_ || !event->oldSize().isValid()) {
    FitAll();
  } else {
    // The point that was in the middle stays there.
    const QPointF middle = view_.ToWorld(QRectF(QPointF(0, 0), QSizeF(event->oldSize())).center());
    const QPointF centre = QRectF(rect()).center();
    SetViewport({view_.scale, {centre.x() - view_.scale * middle.x(), centre.y() + view_.scale * middle.y()}},
                false);
  }
}

void LayoutCanvas::wheelEvent(QWheelEvent* event) {
  const double notches = event->angleDelta().y() / 120.0;
  if (notches != 0) ZoomAt(event->position(), std::pow(kWheelStep, notches));
  Hover(event->position());
  event->accept();
}

void LayoutCanvas::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton || event->button() == Qt::MiddleButton) {
    dragging_ = true;
    dragFrom_ = event->position();
    setCursor(Qt::ClosedHandCursor);
    event->accept();
    return;
  }
  QWidget::mousePressEvent(event);
}

void LayoutCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_) {
    PanBy(event->position() - dragFrom_);
    dragFrom_ = event->position();
  }
  Hover(event->position());
}

void LayoutCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (dragging_) {
    dragging_ = false;
    setCursor(Qt::OpenHandCursor);
    event->accept();
    return;
  }
  QWidget::mouseReleaseEvent(event);
}

void LayoutCanvas::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  if (hovered_ != 0) {
    hovered_ = 0;
    update();
  }
  emit left();
}

void LayoutCanvas::Hover(QPointF pixel) {
  const int tube = TubeAtPixel(pixel);
  if (tube != hovered_) {
    hovered_ = tube;
    update();
  }
  emit hovered(tube, view_.ToWorld(pixel));
}

}  // namespace ruvo::app

// The layout view's drawing area: zoom, pan, hover and a cached picture.
#include "app/layout_canvas.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace ruvo::app {
namespace {

constexpr double kFitMargin = 16;        // pixels around the whole sheet
constexpr double kTubesAcross = 3;       // the closest zoom shows about this many pitches
// Caps the zoom so that coordinates handed to the painter stay moderate even for a large shell.
constexpr double kMaxShellPixels = 4e5;  // radius in pixels: far inside what the rasteriser takes
constexpr double kWheelStep = 1.25;      // per notch
constexpr double kHoverReach = 4;        // pixels: small tubes are found this far off their centre
constexpr double kClickSlop = 3;         // pixels a click may move and stay a click
// Positions that differ by no more than this on each axis count as one hole, which lets selections
// survive a rebuild that recomputes the coordinates.
constexpr double kSamePosition = 1e-3;   // mm

// Each axis is compared separately, so the match region is a square 2e-3 mm wide, not a circle.
bool SamePosition(const HolePosition& a, double x, double y) {
  return std::fabs(a.x - x) <= kSamePosition && std::fabs(a.y - y) <= kSamePosition;
}

}  // namespace

LayoutCanvas::LayoutCanvas(QWidget* parent) : QWidget(parent) {
  // The cached picture covers the whole widget, so Qt need not clear the background first; mouse
  // tracking gives hover events with no button held.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::OpenHandCursor);
  setMinimumSize(200, 200);
}

void LayoutCanvas::SetScene(SharedScene scene) {
  // The user's zoom and pan are kept only when they set it themselves (not fitted) and the new
  // scene has the same shell radius, e.g. after an edit rebuilds the same shell; otherwise the
  // whole sheet is fitted again.
  const bool keep = !fitted_ && scene_ && scene && !scene_->empty() &&
                    scene_->ShellRadius() == scene->ShellRadius();
  // Marks are tube numbers of the old scene, so a different scene object drops them.
  if (scene != scene_) marked_.clear();
  scene_ = std::move(scene);
  // Tube numbers may mean other holes in the new scene, so the hover is cleared until the mouse
  // moves again.
  hovered_ = 0;
  // A selected hole that is gone (removed) leaves the selection.
  const size_t before = selection_.size();
  // The selection holds positions, not numbers, so it outlives a rebuild; a position with no tube
  // within kSamePosition in the new scene, or any position when there is no scene, is dropped.
  std::erase_if(selection_, [this](const HolePosition& p) {
    return !scene_ || scene_->empty() || scene_->index.TubeNear(p.x, p.y, kSamePosition) == 0;
  });
  if (selection_.size() != before) emit selectionChanged();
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

// Lets the user zoom out to half the fitted scale, leaving room around the sheet.
double LayoutCanvas::MinScale() const { return FitScale() / 2; }

double LayoutCanvas::MaxScale() const {
  if (!scene_ || scene_->empty()) return 1;
  // Flooring the pitch and the radius at 1e-3 guards the divisions against zero.
  const double pitch = std::max(scene_->result.request.Pt, 1e-3);
  // The shorter side spans about kTubesAcross pitches at the closest zoom, e.g. 600 px with Pt 32
  // mm gives 600 / (3 × 32) = 6.25 px/mm.
  double closest = std::min(width(), height()) / (kTubesAcross * pitch);
  closest = std::min(closest, kMaxShellPixels / std::max(scene_->ShellRadius(), 1e-3));
  // Never below the fit scale, so the clamp in ZoomAt cannot get a range whose maximum is below
  // its minimum in a small window.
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
  // Logical DPI divided by 25.4 mm per inch gives pixels per mm; dividing by the current scale
  // turns it into the factor that ZoomAt multiplies by.
  const double pixelsPerMm = logicalDpiX() / 25.4;
  ZoomAt(QRectF(rect()).center(), pixelsPerMm / view_.scale);
}

void LayoutCanvas::ZoomAt(QPointF pixel, double factor) {
  const double scale = std::clamp(view_.scale * factor, MinScale(), MaxScale());
  const QPointF world = view_.ToWorld(pixel);
  // The origin is placed so that the world point under `pixel` stays under it; world y grows
  // upward and pixel y downward, hence the plus on y.
  SetViewport({scale, {pixel.x() - scale * world.x(), pixel.y() + scale * world.y()}}, false);
}

void LayoutCanvas::PanBy(QPointF pixels) { SetViewport({view_.scale, view_.origin + pixels}, false); }

void LayoutCanvas::SetViewport(const LayoutViewport& view, bool fitted) {
  view_ = view;
  // Records whether the view is a fit; a resize and SetScene read it to decide between refitting
  // and keeping the user's view.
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
  // The reach is the tube radius or kHoverReach pixels in mm, whichever is larger, capped at half
  // a pitch so a neighbour is never picked. With r 12.5, scale 0.5 and Pt 32, 4 / 0.5 = 8 mm, so
  // the reach is 12.5 mm. Tube 1's radius stands for every tube.
  const double reach = std::min(std::max(radius, kHoverReach / view_.scale), scene_->result.request.Pt / 2);
  return scene_->index.TubeNear(world.x(), world.y(), reach);
}

QImage LayoutCanvas::Picture() {
  const qreal ratio = devicePixelRatioF();
  // A change of widget size or device pixel ratio reallocates the buffer and forces a full redraw.
  if (cache_.size() != size() * ratio || cache_.devicePixelRatio() != ratio) {
    cache_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    cache_.setDevicePixelRatio(ratio);
    cacheValid_ = false;
  }
  if (!cacheValid_) {
    // Drawn into the same buffer each time: a fresh one of a large window costs page faults alone
    // as much as drawing the whole sheet.
    static const LayoutScene kEmpty{LayoutResult{}};
    // With no scene the empty static scene is drawn, so the buffer is still filled and the opaque
    // paint holds.
    RenderLayoutInto(cache_, scene_ ? *scene_ : kEmpty, view_, style_, font());
    cacheValid_ = true;
  }
  return cache_;
}

void LayoutCanvas::SetSelection(std::vector<HolePosition> positions) {
  selection_ = std::move(positions);
  update();
  // Emits on every call, even when the positions are unchanged.
  emit selectionChanged();
}

void LayoutCanvas::SelectAt(QPointF pixel, Qt::KeyboardModifiers modifiers) {
  const int tube = TubeAtPixel(pixel);
  // A plain click replaces the selection, Ctrl toggles the hole, and Shift only adds it; a click
  // on empty space clears the selection only when neither key is held.
  const bool toggle = modifiers & Qt::ControlModifier;
  const bool add = modifiers & Qt::ShiftModifier;
  if (tube == 0) {
    if (!toggle && !add) SetSelection({});
    return;
  }
  const CircleRecord& hole = scene_->result.Tube(tube);
  std::vector<HolePosition> next = toggle || add ? selection_ : std::vector<HolePosition>{};
  const auto found = std::find_if(next.begin(), next.end(), [&](const HolePosition& p) { return SamePosition(p, hole.x, hole.y); });
  if (found == next.end()) {
    next.push_back({hole.x, hole.y});
  } else if (toggle) {
    next.erase(found);
  }
  SetSelection(std::move(next));
}

void LayoutCanvas::SelectIn(const QRectF& pixels, bool add) {
  std::vector<HolePosition> next = add ? selection_ : std::vector<HolePosition>{};
  if (scene_ && !scene_->empty()) {
    const QPointF a = view_.ToWorld(pixels.topLeft());
    const QPointF b = view_.ToWorld(pixels.bottomRight());
    // The two corners are converted, then their minimum and maximum taken on each axis, because
    // the flip of y turns the pixel rectangle upside down in world coordinates.
    scene_->index.ForEachIn(std::min(a.x(), b.x()), std::max(a.x(), b.x()), std::min(a.y(), b.y()),
                            std::max(a.y(), b.y()), [&](int p) {
                              const double x = scene_->index.XAt(p), y = scene_->index.YAt(p);
                              // When adding, positions already selected are skipped so the list
                              // holds no duplicates; a fresh selection starts empty and needs no
                              // check.
                              const bool known = add && std::any_of(selection_.begin(), selection_.end(),
                                                                    [&](const HolePosition& h) { return SamePosition(h, x, y); });
                              if (!known) next.push_back({x, y});
                            });
  }
  SetSelection(std::move(next));
}

void LayoutCanvas::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.drawImage(QPointF(0, 0), Picture());
  // Selection, marks, band and hover are drawn over the cached picture on every paint, so changing
  // them needs only update(), not a new render.
  if (!scene_ || scene_->empty()) {
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter,
                     QCoreApplication::translate("LayoutView", "尚无布管：请在主窗口按 排管。"));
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
  if (!selection_.empty()) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(230, 120, 0), 2));
    painter.setBrush(Qt::NoBrush);
    const double r = std::max(scene_->result.request.d0 / 2 * view_.scale, 3.0) + 1;
    // The visible rectangle is widened by the ring radius, so rings whose centre lies just off
    // screen are still drawn.
    const QRectF shown = QRectF(rect()).adjusted(-r, -r, r, r);
    for (const HolePosition& p : selection_) {
      const QPointF centre = view_.ToPixel(p.x, p.y);
      if (shown.contains(centre)) painter.drawEllipse(centre, r, r);
    }
  }
  // The band appears only after the pointer has moved past kClickSlop, so a simple Ctrl or Shift
  // click draws no band.
  if (banding_ && moved_) {
    painter.setPen(QPen(QColor(0, 90, 220), 1, Qt::DashLine));
    painter.setBrush(QColor(0, 90, 220, 32));
    painter.drawRect(QRectF(pressedAt_, dragFrom_).normalized());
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
  // A fitted view, or the first resize with no valid old size, is fitted again; otherwise the
  // scale is kept and the old centre is recentred.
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
  // Qt reports 120 units per notch, so two notches zoom by 1.25² = 1.5625 and negative notches
  // zoom out.
  const double notches = event->angleDelta().y() / 120.0;
  if (notches != 0) ZoomAt(event->position(), std::pow(kWheelStep, notches));
  Hover(event->position());
  event->accept();
}

void LayoutCanvas::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton || event->button() == Qt::MiddleButton) {
    pressedAt_ = dragFrom_ = event->position();
    pressModifiers_ = event->modifiers();
    moved_ = false;
    // A left press with Ctrl or Shift starts a selection band; any other left or middle press
    // pans.
    banding_ = event->button() == Qt::LeftButton && (event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier));
    dragging_ = !banding_;
    if (dragging_) setCursor(Qt::ClosedHandCursor);
    event->accept();
    return;
  }
  QWidget::mousePressEvent(event);
}

void LayoutCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_ || banding_) {
    const QPointF travel = event->position() - pressedAt_;
    // moved_ stays true once the pointer has gone more than kClickSlop from the press point, even
    // if it comes back.
    moved_ = moved_ || std::hypot(travel.x(), travel.y()) > kClickSlop;
  }
  if (dragging_) {
    // Pans by the step since the last event, not since the press, so the sheet follows the pointer
    // without drift.
    PanBy(event->position() - dragFrom_);
    dragFrom_ = event->position();
  } else if (banding_) {
    dragFrom_ = event->position();
    update();
  }
  Hover(event->position());
}

void LayoutCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (dragging_ || banding_) {
    const bool left = event->button() == Qt::LeftButton;
    // A moved band adds the holes inside to the selection; a left press that did not move counts
    // as a click with the modifiers held at the press; a middle click that did not move selects
    // nothing.
    if (banding_ && moved_) {
      SelectIn(QRectF(pressedAt_, event->position()).normalized(), true);
    } else if (!moved_ && left) {
      SelectAt(event->position(), pressModifiers_);
    }
    dragging_ = banding_ = false;
    setCursor(Qt::OpenHandCursor);
    update();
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
  // left() is emitted on every leave, whether or not a tube was hovered.
  emit left();
}

void LayoutCanvas::Hover(QPointF pixel) {
  const int tube = TubeAtPixel(pixel);
  if (tube != hovered_) {
    hovered_ = tube;
    update();
  }
  // hovered() is emitted on every move, with the world position, even when the tube under the
  // pointer is unchanged or is 0.
  emit hovered(tube, view_.ToWorld(pixel));
}

}  // namespace ruvo::app

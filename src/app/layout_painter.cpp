// Painting a layout: decorations as vectors, tubes as vectors or stamps, drilling numbers.
#include "app/layout_painter.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace ruvo::app {
namespace {

// Twelve passes at most, one colour each, filling the tubes under dark numbers: Paul Tol's "light"
// qualitative palette (made for cells with black labels) and three more of the same lightness from
// Tol's muted and vibrant palettes and Okabe and Ito's. Any two differ by a CIEDE2000 distance of at
// least 7 in normal sight and in simulated protan, deutan and tritan sight; the grey comes last, after
// the colours that say "a pass" more plainly.
constexpr std::array<QRgb, 12> kPassColours = {
    qRgb(0x77, 0xAA, 0xDD), qRgb(0xEE, 0x88, 0x66), qRgb(0x44, 0xBB, 0x99), qRgb(0xEE, 0xDD, 0x88),
    qRgb(0xCC, 0x66, 0x77), qRgb(0x99, 0xDD, 0xFF), qRgb(0xBB, 0xCC, 0x33), qRgb(0xCC, 0x79, 0xA7),
    qRgb(0x00, 0x99, 0x88), qRgb(0xFF, 0xAA, 0xBB), qRgb(0xAA, 0xAA, 0x00), qRgb(0xDD, 0xDD, 0xDD),
};
constexpr QRgb kNeutralFill = qRgb(255, 255, 255);
constexpr QRgb kNeutralOutline = qRgb(64, 64, 64);
constexpr QRgb kGround = qRgb(255, 255, 255);
constexpr QRgb kNumberColour = qRgb(24, 24, 24);

// Below this diameter (device pixels) a tube is a plain dot without an outline.
constexpr double kDotDiameter = 4;

// Colour keys: 0 neutral, 1 ... 12 the passes, then the holes that carry no fluid.
constexpr int kTieRodKey = static_cast<int>(kPassColours.size()) + 1;
constexpr int kPluggedKey = kTieRodKey + 1;
constexpr size_t kColourKeys = kPassColours.size() + 3;

int ColourKey(const LayoutScene& scene, const LayoutStyle& style, int tube) {
  switch (scene.Kind(tube)) {
    case HoleKind::TieRod: return kTieRodKey;
    case HoleKind::Plugged: return kPluggedKey;
    default: break;
  }
  return style.passColours ? scene.compartments[static_cast<size_t>(tube - 1)] : 0;
}

// Tie rods dark, plugged tubes grey: both stand out from every pass colour.
QColor KeyFill(int key) {
  if (key == kTieRodKey) return QColor(qRgb(70, 70, 70));
  if (key == kPluggedKey) return QColor(qRgb(205, 205, 205));
  return PassFill(key);
}
QColor KeyOutline(int key) {
  if (key == kTieRodKey) return QColor(qRgb(0, 0, 0));
  if (key == kPluggedKey) return QColor(qRgb(110, 110, 110));
  return PassOutline(key);
}

// The device's pixels per pixel of a 96 dpi screen: line widths and fonts scale by it.
double DeviceFactor(const QPainter& painter) {
  const QPaintDevice* device = painter.device();
  return device != nullptr && device->logicalDpiX() > 0 ? device->logicalDpiX() / 96.0 : 1.0;
}

struct WorldBox {
  double xMin, xMax, yMin, yMax;
};

// The box in mm that `area` shows, widened by `margin` mm.
WorldBox VisibleBox(const LayoutViewport& view, const QRectF& area, double margin) {
  const QPointF topLeft = view.ToWorld(area.topLeft());
  const QPointF bottomRight = view.ToWorld(area.bottomRight());
  return {topLeft.x() - margin, bottomRight.x() + margin, bottomRight.y() - margin, topLeft.y() + margin};
}

// The tubes' radius: a tie rod's hole may be smaller, but the view draws every hole at the tubes' size.
double TubeRadius(const LayoutScene& scene) {
  return scene.result.tubeCount > 0 ? scene.result.request.d0 / 2 : 0;
}

QPen LinePen(QRgb colour, double width, Qt::PenStyle style = Qt::SolidLine) {
  QPen pen{QColor(colour), width, style, Qt::RoundCap, Qt::RoundJoin};
  return pen;
}

bool IsBlank(const LineRecord& line) { return line == LineRecord{}; }

// The part of a-b inside `area` (Liang-Barsky); false when nothing is left. A dashed pen is then
// dashed over what shows only, not over a line thousands of screens long at a close zoom.
bool ClipSegment(QPointF& a, QPointF& b, const QRectF& area) {
  double t0 = 0;
  double t1 = 1;
  const double dx = b.x() - a.x();
  const double dy = b.y() - a.y();
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x() - area.left(), area.right() - a.x(), a.y() - area.top(), area.bottom() - a.y()};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  const QPointF from = a;
  a = from + t0 * QPointF(dx, dy);
  b = from + t1 * QPointF(dx, dy);
  return true;
}

void DrawLine(QPainter& painter, const LayoutViewport& view, const LineRecord& line, const QRectF& area) {
  QPointF a = view.ToPixel(line.x1, line.y1);
  QPointF b = view.ToPixel(line.x2, line.y2);
  if (ClipSegment(a, b, area)) painter.drawLine(a, b);
}

// A circle much larger than `area` as the runs of a fine polygon that cross it: Qt would flatten
// and dash the whole circumference.
void DrawCircle(QPainter& painter, const LayoutViewport& view, const CircleRecord& circle, const QRectF& area) {
  const QPointF centre = view.ToPixel(circle.x, circle.y);
  const double r = circle.r * view.scale;
  if (r <= 0) return;
  if (r < 2 * std::max(area.width(), area.height())) {
    painter.drawEllipse(centre, r, r);
    return;
  }
  const double nearX = std::clamp(centre.x(), area.left(), area.right());
  const double nearY = std::clamp(centre.y(), area.top(), area.bottom());
  if (std::hypot(nearX - centre.x(), nearY - centre.y()) > r) return;  // the area lies outside
  bool inside = true;  // every corner inside: the circle runs around the area
  for (const QPointF& corner : {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()}) {
    inside = inside && std::hypot(corner.x() - centre.x(), corner.y() - centre.y()) < r;
  }
  if (inside) return;
  // Chords that leave the true circle by at most a fifth of a pixel.
  const double step = 2 * std::acos(1 - 0.2 / r);
  const int count = static_cast<int>(std::ceil(2 * M_PI / step));
  QPolygonF run;
  QPointF previous = centre + QPointF(r, 0);
  for (int i = 1; i <= count; ++i) {
    const double angle = 2 * M_PI * i / count;
    const QPointF next = centre + QPointF(r * std::cos(angle), -r * std::sin(angle));
    if (QRectF(previous, next).normalized().intersects(area)) {
      if (run.isEmpty()) run << previous;
      run << next;
    } else if (!run.isEmpty()) {
      painter.drawPolyline(run);
      run.clear();
    }
    previous = next;
  }
  if (!run.isEmpty()) painter.drawPolyline(run);
}

void DrawShape(QPainter& painter, const LayoutViewport& view, const SheetShape& shape, const QRectF& area) {
  const std::vector<WorldPoint>& p = shape.points;
  for (size_t i = 1; i < p.size(); ++i) DrawLine(painter, view, {p[i - 1].x, p[i - 1].y, p[i].x, p[i].y}, area);
  if (shape.closed && p.size() > 2) DrawLine(painter, view, {p.back().x, p.back().y, p.front().x, p.front().y}, area);
}

// The sheet's circles and lines. `dashWidth`: the width of the dashed lines; on a raster one pixel,
// which Qt dashes quickly (a wider dashed circle costs it more than all the tubes). The view leaves
// out the sheet's texts and its flow arrow: they belong to the diagram's fixed frame, not to a zoom.
void PaintDecorations(QPainter& painter, const LayoutScene& scene, const LayoutViewport& view, const QRectF& shown,
                      double f, double dashWidth) {
  const Sheet& sheet = scene.sheet;
  const QRectF area = shown.adjusted(-4 * f, -4 * f, 4 * f, 4 * f);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(LinePen(qRgb(176, 176, 176), dashWidth, Qt::DashDotLine));
  for (const LineRecord* axis : {&sheet.horizontalAxis, &sheet.verticalAxis}) {
    if (!IsBlank(*axis)) DrawLine(painter, view, *axis, area);
  }
  painter.setPen(LinePen(qRgb(112, 112, 112), f));
  for (const LineRecord* baffle : {&sheet.upperBaffle, &sheet.lowerBaffle}) {
    if (!IsBlank(*baffle)) DrawLine(painter, view, *baffle, area);
  }
  painter.setPen(LinePen(qRgb(144, 144, 144), dashWidth, Qt::DashLine));
  DrawCircle(painter, view, sheet.limit, area);
  painter.setPen(LinePen(qRgb(32, 32, 32), 1.5 * f));
  DrawCircle(painter, view, sheet.shell, area);
  painter.setPen(LinePen(qRgb(192, 57, 43), 2.5 * f));
  for (const LineRecord& plate : sheet.plates) DrawLine(painter, view, plate, area);
  painter.setPen(LinePen(qRgb(64, 64, 64), f));
  for (const SheetShape& shape : sheet.shapes) DrawShape(painter, view, shape, area);
  // The dummy tubes in the lanes, dashed: in the shell, not in the tube sheet.
  painter.setPen(LinePen(qRgb(96, 96, 96), dashWidth, Qt::DashLine));
  for (const CircleRecord& dummy : scene.dummyTubes) DrawCircle(painter, view, dummy, area);
}

void PaintTubeShapes(QPainter& painter, const LayoutScene& scene, const LayoutViewport& view, const QRectF& area,
                     const LayoutStyle& style, double f) {
  const double r = TubeRadius(scene);
  const double radius = r * view.scale;  // pixels
  const bool dot = 2 * radius < kDotDiameter * f;
  // One colour at a time: fewer pen and brush changes.
  std::array<std::vector<QPointF>, kColourKeys> centres;
  const WorldBox box = VisibleBox(view, area, r);
  scene.index.ForEachIn(box.xMin, box.xMax, box.yMin, box.yMax, [&](int p) {
    const int key = ColourKey(scene, style, scene.index.TubeAt(p));
    centres[static_cast<size_t>(key) % centres.size()].push_back(view.ToPixel(scene.index.XAt(p), scene.index.YAt(p)));
  });
  for (size_t key = 0; key < centres.size(); ++key) {
    if (centres[key].empty()) continue;
    const int colour = static_cast<int>(key);
    if (dot) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(KeyOutline(colour));
    } else {
      painter.setPen(LinePen(KeyOutline(colour).rgb(), f));
      painter.setBrush(KeyFill(colour));
    }
    const double drawn = dot ? radius : radius - 0.5 * f;
    for (const QPointF& centre : centres[key]) painter.drawEllipse(centre, drawn, drawn);
  }
}

// The pixel size of the drilling numbers on tubes `diameter` pixels wide in `font`: about a third of
// the tube, at most 16 and at least 7 pixels (times `f`); 0 when the largest number would not fit.
double NumberPixels(const LayoutScene& scene, double diameter, double f, const QFont& font) {
  const double pixels = std::min(diameter * 0.3, 16 * f);
  if (pixels < 7 * f) return 0;
  QFont sized = font;
  sized.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
  if (QFontMetricsF(sized).horizontalAdvance(QString::number(scene.index.size())) > 0.85 * diameter) return 0;
  return pixels;
}

void PaintNumbers(QPainter& painter, const LayoutScene& scene, const LayoutViewport& view, const QRectF& area,
                  double f) {
  const double r = TubeRadius(scene);
  const double diameter = 2 * r * view.scale;  // pixels
  const double pixels = NumberPixels(scene, diameter, f, painter.font());
  if (pixels == 0) return;
  QFont font = painter.font();
  font.setPixelSize(static_cast<int>(std::lround(pixels)));
  painter.setFont(font);
  painter.setPen(QColor(kNumberColour));
  const WorldBox box = VisibleBox(view, area, r);
  scene.index.ForEachIn(box.xMin, box.xMax, box.yMin, box.yMax, [&](int p) {
    const QPointF centre = view.ToPixel(scene.index.XAt(p), scene.index.YAt(p));
    painter.drawText(QRectF(centre.x() - diameter / 2, centre.y() - diameter / 2, diameter, diameter),
                     Qt::AlignCenter, QString::number(scene.index.NumberAt(p)));
  });
}

// A tube picture of `diameter` device pixels, centred in a square of `Stamp::size` pixels.
struct Stamp {
  QImage image;
  int size = 0;
};

Stamp MakeStamp(double diameter, int key) {
  Stamp stamp;
  stamp.size = static_cast<int>(std::ceil(diameter)) + 2;
  stamp.image = QImage(stamp.size, stamp.size, QImage::Format_ARGB32_Premultiplied);
  stamp.image.fill(Qt::transparent);
  QPainter painter(&stamp.image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(stamp.size / 2.0, stamp.size / 2.0);
  if (diameter < kDotDiameter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(KeyOutline(key));
    painter.drawEllipse(centre, diameter / 2, diameter / 2);
  } else {
    painter.setPen(LinePen(KeyOutline(key).rgb(), 1));
    painter.setBrush(KeyFill(key));
    painter.drawEllipse(centre, diameter / 2 - 0.5, diameter / 2 - 0.5);
  }
  return stamp;
}

// dst = src + dst * (1 - src alpha), premultiplied, two channels at a time.
inline std::uint32_t Over(std::uint32_t src, std::uint32_t dst) {
  const std::uint32_t keep = 255 - (src >> 24);
  if (keep == 0) return src;
  std::uint32_t rb = (dst & 0x00ff00ffu) * keep;
  std::uint32_t ag = ((dst >> 8) & 0x00ff00ffu) * keep;
  rb = ((rb + ((rb >> 8) & 0x00ff00ffu) + 0x00800080u) >> 8) & 0x00ff00ffu;
  ag = (ag + ((ag >> 8) & 0x00ff00ffu) + 0x00800080u) & 0xff00ff00u;
  return src + (rb | ag);
}

// Blends `sprite` onto `image` with its top-left corner at (left, top), clipped to the image.
void Blend(QImage& image, const QImage& sprite, int left, int top) {
  const int x0 = std::max(0, -left);
  const int x1 = std::min(sprite.width(), image.width() - left);
  const int y0 = std::max(0, -top);
  const int y1 = std::min(sprite.height(), image.height() - top);
  for (int y = y0; y < y1; ++y) {
    const auto* src = reinterpret_cast<const std::uint32_t*>(sprite.constScanLine(y));
    auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(top + y));
    for (int x = x0; x < x1; ++x) {
      if (src[x] != 0) row[left + x] = Over(src[x], row[left + x]);
    }
  }
}

// `view` and `area` in the image's own pixels.
void StampTubes(QImage& image, const LayoutScene& scene, const LayoutViewport& view, const QRectF& area,
                const LayoutStyle& style) {
  const double r = TubeRadius(scene);
  const double diameter = 2 * r * view.scale;
  // Made for the colours that show only: a close zoom sees one or two passes.
  std::array<Stamp, kColourKeys> stamps;
  const WorldBox box = VisibleBox(view, area, r);
  scene.index.ForEachIn(box.xMin, box.xMax, box.yMin, box.yMax, [&](int p) {
    const int key = ColourKey(scene, style, scene.index.TubeAt(p)) % static_cast<int>(stamps.size());
    Stamp& stamp = stamps[static_cast<size_t>(key)];
    if (stamp.size == 0) stamp = MakeStamp(diameter, key);
    const QPointF centre = view.ToPixel(scene.index.XAt(p), scene.index.YAt(p));
    Blend(image, stamp.image, static_cast<int>(std::lround(centre.x() - stamp.size / 2.0)),
          static_cast<int>(std::lround(centre.y() - stamp.size / 2.0)));
  });
}

// The drilling numbers from pictures of the ten digits, laid out once: shaping a text per tube
// would cost more than all the rest of a close view.
// `view` and `area` in the image's own pixels, `f` of them to a 96 dpi pixel.
void StampNumbers(QImage& image, const LayoutScene& scene, const LayoutViewport& view, const QRectF& area,
                  double f, const QFont& font) {
  const double r = TubeRadius(scene);
  const double pixels = NumberPixels(scene, 2 * r * view.scale, f, font);
  if (pixels == 0) return;
  QFont sized = font;
  sized.setPixelSize(static_cast<int>(std::lround(pixels)));
  const QFontMetricsF metrics(sized);
  std::array<QImage, 10> digits;
  std::array<double, 10> advances{};
  const int height = static_cast<int>(std::ceil(metrics.ascent() + metrics.descent())) + 2;
  for (int d = 0; d < 10; ++d) {
    const QString digit = QString::number(d);
    advances[static_cast<size_t>(d)] = metrics.horizontalAdvance(digit);
    QImage& glyph = digits[static_cast<size_t>(d)];
    glyph = QImage(static_cast<int>(std::ceil(advances[static_cast<size_t>(d)])) + 2, height,
                   QImage::Format_ARGB32_Premultiplied);
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(sized);
    painter.setPen(QColor(kNumberColour));
    painter.drawText(QPointF(1, 1 + metrics.ascent()), digit);
  }
  const WorldBox box = VisibleBox(view, area, r);
  scene.index.ForEachIn(box.xMin, box.xMax, box.yMin, box.yMax, [&](int p) {
    const QString number = QString::number(scene.index.NumberAt(p));
    double width = 0;
    for (QChar c : number) width += advances[static_cast<size_t>(c.digitValue())];
    const QPointF centre = view.ToPixel(scene.index.XAt(p), scene.index.YAt(p));
    double x = centre.x() - width / 2;
    const int top = static_cast<int>(std::lround(centre.y() - (metrics.ascent() + metrics.descent()) / 2)) - 1;
    for (QChar c : number) {
      const auto d = static_cast<size_t>(c.digitValue());
      Blend(image, digits[d], static_cast<int>(std::lround(x)) - 1, top);
      x += advances[d];
    }
  });
}

void PaintParts(QPainter& painter, const LayoutScene& scene, const LayoutViewport& view, const QRectF& area,
                const LayoutStyle& style) {
  const double f = DeviceFactor(painter);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  PaintTubeShapes(painter, scene, view, area, style, f);
  PaintDecorations(painter, scene, view, area, f, f);
  if (style.numbers) PaintNumbers(painter, scene, view, area, f);
}

}  // namespace

LayoutViewport LayoutViewport::Fit(double radius, const QRectF& area, double margin) {
  const double span = std::max(1.0, std::min(area.width(), area.height()) - 2 * margin);
  return {radius > 0 ? span / (2 * radius) : 1.0, area.center()};
}

QColor PassFill(int compartment) {
  if (compartment <= 0) return QColor(kNeutralFill);
  return QColor(kPassColours[static_cast<size_t>(compartment - 1) % kPassColours.size()]);
}

QColor PassOutline(int compartment) {
  if (compartment <= 0) return QColor(kNeutralOutline);
  return QColor(kPassColours[static_cast<size_t>(compartment - 1) % kPassColours.size()]).darker(130);
}

void PaintLayout(QPainter& painter, const LayoutScene& scene, const LayoutViewport& view, const QRectF& area,
                 const LayoutStyle& style) {
  painter.fillRect(area, QColor(kGround));
  if (scene.empty()) return;
  painter.save();
  painter.setClipRect(area, Qt::IntersectClip);
  PaintParts(painter, scene, view, area, style);
  painter.restore();
}

void RenderLayoutInto(QImage& picture, const LayoutScene& scene, const LayoutViewport& view,
                      const LayoutStyle& style, const QFont& font) {
  picture.fill(kGround);
  if (scene.empty()) return;
  // Drawn in device pixels: under a scaling transform Qt strokes and dashes through its slow path.
  const qreal dpr = picture.devicePixelRatio();
  picture.setDevicePixelRatio(1);
  const LayoutViewport device{view.scale * dpr, view.origin * dpr};
  const QRectF area(QPointF(0, 0), QSizeF(picture.size()));
  const bool stamped = style.stamps && 2 * TubeRadius(scene) * device.scale < kStampDiameter;
  if (stamped) {
    StampTubes(picture, scene, device, area, style);
  } else {
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintTubeShapes(painter, scene, device, area, style, dpr);
  }
  if (style.numbers) StampNumbers(picture, scene, device, area, dpr, font);
  {
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintDecorations(painter, scene, device, area, dpr, 1);
  }
  picture.setDevicePixelRatio(dpr);
}

QImage RenderLayout(const LayoutScene& scene, const LayoutViewport& view, QSize size, qreal devicePixelRatio,
                    const LayoutStyle& style, const QFont& font) {
  QImage picture(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
  picture.setDevicePixelRatio(devicePixelRatio);
  RenderLayoutInto(picture, scene, view, style, font);
  return picture;
}

}  // namespace ruvo::app

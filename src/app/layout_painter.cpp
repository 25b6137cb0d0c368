// Painting a layout: decorations as vectors, tubes as vectors or stamps, drilling numbers.
#include "app/layout_painter.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPen>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace ruvo::app {
namespace {

// Twelve passes at most; colours far apart in hue and lightness, readable by most colour-blind eyes.
constexpr std::array<QRgb, 12> kPassColours = {
    qRgb(78, 121, 167),  qRgb(242, 142, 43), qRgb(89, 161, 79),   qRgb(225, 87, 89),
    qRgb(118, 183, 178), qRgb(237, 201, 72), qRgb(176, 122, 161), qRgb(255, 157, 167),
    qRgb(156, 117, 95),  qRgb(106, 106, 106), qRgb(31, 119, 180),  qRgb(188, 189, 34),
};
constexpr QRgb kNeutralFill = qRgb(255, 255, 255);
constexpr QRgb kNeutralOutline = qRgb(64, 64, 64);
constexpr QRgb kGround = qRgb(255, 255, 255);

// Below this diameter (device pixels) a tube is a plain dot without an outline.
constexpr double kDotDiameter = 4;

int ColourKey(const LayoutScene& scene, const LayoutStyle& style, int tube) {
  return style.passColours ? scene.compartments[static_cast<size_t>(tube - 1)] : 0;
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

double TubeRadius(const LayoutScene& scene) {
  return scene.result.tubeCount > 0 ? scene.result.Tube(1).r : 0;
}

QPen LinePen(QRgb colour, double width, Qt::PenStyle style = Qt::SolidLine) {
  QPen pen{QColor(colour), width, style, Qt::RoundCap, Qt::RoundJoin};
  return pen;
}

bool IsBlank(const LineRecord& line) { return line == LineRecord{}; }

void DrawLine(QPainter& painter, const LayoutViewport& view, const LineRecord& line) {
  painter.drawLine(view.ToPixel(line.x1, line.y1), view.ToPixel(line.x2, line.y2));
}

void DrawCircle(QPainter& painter, const LayoutViewport& view, const CircleRecord& circle) {
  const double r = circle.r * view.scale;
  painter.drawEllipse(view.ToPixel(circle.x, circle.y), r, r);
}

void PaintDecorations(QPainter& painter, const LayoutScene& scene, const LayoutViewport& view, double f) {
  const LayoutResult& result = scene.result;
  painter.setBrush(Qt::NoBrush);
  painter.setPen(LinePen(qRgb(176, 176, 176), f, Qt::DashDotLine));
  for (size_t i : {0u, 1u}) {
    if (!IsBlank(result.LineTable[i])) DrawLine(painter, view, result.LineTable[i]);
  }
  painter.setPen(LinePen(qRgb(112, 112, 112), f));
  for (size_t i : {2u, 3u}) {
    if (!IsBlank(result.LineTable[i])) DrawLine(painter, view, result.LineTable[i]);
  }
  painter.setPen(LinePen(qRgb(144, 144, 144), f, Qt::DashLine));
  DrawCircle(painter, view, result.CircleTable[1]);
  painter.setPen(LinePen(qRgb(32, 32, 32), 1.5 * f));
  DrawCircle(painter, view, result.CircleTable[0]);
  painter.setPen(LinePen(qRgb(192, 57, 43), 2.5 * f));
  for (const LineRecord& plate : scene.plates) DrawLine(painter, view, plate);
}

void PaintTubeShapes(QPainter& painter, const LayoutScene& scene, const LayoutViewport& view, const QRectF& area,
                     const LayoutStyle& style, double f) {
  const double r = TubeRadius(scene);
  const double radius = r * view.scale;  // pixels
  const bool dot = 2 * radius < kDotDiameter * f;
  // One colour at a time: fewer pen and brush changes.
  std::array<std::vector<QPointF>, kPassColours.size() + 1> centres;
  const WorldBox box = VisibleBox(view, area, r);
  scene.index.ForEachIn(box.xMin, box.xMax, box.yMin, box.yMax, [&](int p) {
    const int key = ColourKey(scene, style, scene.index.TubeAt(p));
    centres[static_cast<size_t>(key) % centres.size()].push_back(view.ToPixel(scene.index.XAt(p), scene.index.YAt(p)));
  });
  for (size_t key = 0; key < centres.size(); ++key) {
    if (centres[key].empty()) continue;
    const int compartment = static_cast<int>(key);
    if (dot) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(PassOutline(compartment));
    } else {
      painter.setPen(LinePen(PassOutline(compartment).rgb(), f));
      painter.setBrush(PassFill(compartment));
    }
    const double drawn = dot ? radius : radius - 0.5 * f;
    for (const QPointF& centre : centres[key]) painter.drawEllipse(centre, drawn, drawn);
  }
}

void PaintNumbers(QPainter& painter, const LayoutScene& scene, const LayoutViewport& view, const QRectF& area,
                  double f) {
  const double r = TubeRadius(scene);
  const double diameter = 2 * r * view.scale;  // pixels
  const double fontPixels = std::min(diameter * 0.3, 16 * f);
  if (fontPixels < 7 * f) return;
  QFont font = painter.font();
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(fontPixels))));
  const QFontMetricsF metrics(font);
  if (metrics.horizontalAdvance(QString::number(scene.index.size())) > 0.85 * diameter) return;
  painter.setFont(font);
  painter.setPen(QColor(24, 24, 24));
  const WorldBox box = VisibleBox(view, area, r);
  scene.index.ForEachIn(box.xMin, box.xMax, box.yMin, box.yMax, [&](int p) {
    const QPointF centre = view.ToPixel(scene.index.XAt(p), scene.index.YAt(p));
    painter.drawText(QRectF(centre.x() - diameter / 2, centre.y() - diameter / 2, diameter, diameter),
                     Qt::AlignCenter, QString::number(p + 1));
  });
}

// A tube picture of `diameter` device pixels, centred in a square of `Stamp::size` pixels.
struct Stamp {
  QImage image;
  int size = 0;
};

Stamp MakeStamp(double diameter, int compartment) {
  Stamp stamp;
  stamp.size = static_cast<int>(std::ceil(diameter)) + 2;
  stamp.image = QImage(stamp.size, stamp.size, QImage::Format_ARGB32_Premultiplied);
  stamp.image.fill(Qt::transparent);
  QPainter painter(&stamp.image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(stamp.size / 2.0, stamp.size / 2.0);
  if (diameter < kDotDiameter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(PassOutline(compartment));
    painter.drawEllipse(centre, diameter / 2, diameter / 2);
  } else {
    painter.setPen(LinePen(PassOutline(compartment).rgb(), 1));
    painter.setBrush(PassFill(compartment));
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

void StampTubes(QImage& image, const LayoutScene& scene, const LayoutViewport& view, qreal dpr,
                const LayoutStyle& style) {
  const double r = TubeRadius(scene);
  const double diameter = 2 * r * view.scale * dpr;  // device pixels
  std::array<Stamp, kPassColours.size() + 1> stamps;
  for (size_t key = 0; key < stamps.size(); ++key) stamps[key] = MakeStamp(diameter, static_cast<int>(key));
  const int width = image.width();
  const int height = image.height();
  const qsizetype stride = image.bytesPerLine() / 4;
  auto* const pixels = reinterpret_cast<std::uint32_t*>(image.bits());
  const int size = stamps[0].size;
  const QRectF area(0, 0, width / dpr, height / dpr);
  const WorldBox box = VisibleBox(view, area, r);
  scene.index.ForEachIn(box.xMin, box.xMax, box.yMin, box.yMax, [&](int p) {
    const Stamp& stamp = stamps[static_cast<size_t>(ColourKey(scene, style, scene.index.TubeAt(p))) % stamps.size()];
    const QPointF centre = view.ToPixel(scene.index.XAt(p), scene.index.YAt(p)) * dpr;
    const int left = static_cast<int>(std::lround(centre.x() - size / 2.0));
    const int top = static_cast<int>(std::lround(centre.y() - size / 2.0));
    const int x0 = std::max(0, -left);
    const int x1 = std::min(size, width - left);
    const int y0 = std::max(0, -top);
    const int y1 = std::min(size, height - top);
    for (int y = y0; y < y1; ++y) {
      const auto* src = reinterpret_cast<const std::uint32_t*>(stamp.image.constScanLine(y));
      std::uint32_t* dst = pixels + (top + y) * stride + left;
      for (int x = x0; x < x1; ++x) {
        if (src[x] != 0) dst[x] = Over(src[x], dst[x]);
      }
    }
  });
}

void PaintParts(QPainter& painter, const LayoutScene& scene, const LayoutViewport& view, const QRectF& area,
                const LayoutStyle& style, bool tubeShapes) {
  const double f = DeviceFactor(painter);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  if (tubeShapes) PaintTubeShapes(painter, scene, view, area, style, f);
  PaintDecorations(painter, scene, view, f);
  if (style.numbers) PaintNumbers(painter, scene, view, area, f);
}

}  // namespace

LayoutViewport LayoutViewport::Fit(double radius, const QRectF& area, double margin) {
  const double span = std::max(1.0, std::min(area.width(), area.height()) - 2 * margin);
  return {radius > 0 ? span / (2 * radius) : 1.0, area.center()};
}

QColor PassFill(int compartment) {
  if (compartment <= 0) return QColor(kNeutralFill);
  const QColor base(kPassColours[static_cast<size_t>(compartment - 1) % kPassColours.size()]);
  // Light enough that a dark number stays readable on it.
  return QColor((base.red() + 2 * 255) / 3, (base.green() + 2 * 255) / 3, (base.blue() + 2 * 255) / 3);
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
  PaintParts(painter, scene, view, area, style, true);
  painter.restore();
}

QImage RenderLayout(const LayoutScene& scene, const LayoutViewport& view, QSize size, qreal devicePixelRatio,
                    const LayoutStyle& style) {
  QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(devicePixelRatio);
  image.fill(kGround);
  if (scene.empty()) return image;
  const double diameter = 2 * TubeRadius(scene) * view.scale * devicePixelRatio;
  const bool stamped = style.stamps && diameter < kStampDiameter;
  if (stamped) StampTubes(image, scene, view, devicePixelRatio, style);
  QPainter painter(&image);
  PaintParts(painter, scene, view, QRectF(QPointF(0, 0), QSizeF(size)), style, !stamped);
  return image;
}

}  // namespace ruvo::app

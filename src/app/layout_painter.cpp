// Painting a layout's sheet in the view: the walk's lines as vectors over the tubes, which are vectors
// or stamps, and the drilling numbers.
#include "app/layout_painter.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "drawing/segment_clip.h"
#include "drawing/sheet_walk.h"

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

// How the holes of each of the sheet's groups look: filled and outlined in their layer's screen
// colours, a pass in its own colour where the view colours passes. Groups that look alike share a
// key, so the holes are drawn one look at a time in the groups' order.
struct HoleLook {
  QColor fill;
  QColor outline;
  bool operator==(const HoleLook&) const = default;
};
struct HoleLooks {
  std::vector<HoleLook> looks;
  std::vector<int> keyOfGroup;  // index into looks, per hole group of the sheet
};

HoleLooks LooksOf(const Sheet& sheet, std::span<const SheetLayer* const> layers, const LayoutStyle& style) {
  HoleLooks looks;
  for (size_t g = 0; g < sheet.holeGroups.size(); ++g) {
    const HoleGroup& group = sheet.holeGroups[g];
    const ScreenLook& screen = layers[g]->screen;
    HoleLook look{QColor(QRgb(screen.fill.value_or(kGround))), QColor(QRgb(screen.colour))};
    if (group.kind == HoleKind::Tube && style.passColours) look = {PassFill(group.pass), PassOutline(group.pass)};
    const auto known = std::find(looks.looks.begin(), looks.looks.end(), look);
    looks.keyOfGroup.push_back(static_cast<int>(known - looks.looks.begin()));
    if (known == looks.looks.end()) looks.looks.push_back(look);
  }
  return looks;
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

// The part inside `area` only: a dashed pen is then dashed over what shows, not over a line thousands
// of screens long at a close zoom.
void DrawLine(QPainter& painter, const LayoutViewport& view, const LineRecord& line, const QRectF& area) {
  const QPointF a = view.ToPixel(line.x1, line.y1);
  const QPointF b = view.ToPixel(line.x2, line.y2);
  const std::optional<LineRecord> shown =
      ClipToBox({a.x(), a.y(), b.x(), b.y()}, area.left(), area.top(), area.right(), area.bottom());
  if (shown) painter.drawLine(QPointF(shown->x1, shown->y1), QPointF(shown->x2, shown->y2));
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

void DrawPolyline(QPainter& painter, const LayoutViewport& view, std::span<const WorldPoint> p, bool closed,
                  const QRectF& area) {
  for (size_t i = 1; i < p.size(); ++i) DrawLine(painter, view, {p[i - 1].x, p[i - 1].y, p[i].x, p[i].y}, area);
  if (closed && p.size() > 2) DrawLine(painter, view, {p.back().x, p.back().y, p.front().x, p.front().y}, area);
}

// A small arc (a tapped hole's thread): counter-clockwise from `start` through `sweep` degrees.
void DrawArc(QPainter& painter, const LayoutViewport& view, const CircleRecord& circle, double start, double sweep) {
  const QPointF centre = view.ToPixel(circle.x, circle.y);
  const double r = circle.r * view.scale;
  if (r <= 0) return;
  painter.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), static_cast<int>(std::lround(start * 16)),
                  static_cast<int>(std::lround(sweep * 16)));
}

Qt::PenStyle PenStyleOf(ScreenDash dash) {
  switch (dash) {
    case ScreenDash::Dash: return Qt::DashLine;
    case ScreenDash::DashDot: return Qt::DashDotLine;
    case ScreenDash::Solid: break;
  }
  return Qt::SolidLine;
}

// The view's drawing of a sheet. The layout's own holes (the sheet's first run, which the scene's
// tube index covers) go to `tubes`, drawn at once by position in the index, stamped or as shapes;
// every other element waits for PaintLines, which draws it over them layer by layer in the order of
// the layers' screen depth. The texts, placed for the diagram's fixed frame, stay out of a zoom.
class ViewCanvas final : public SheetCanvas {
 public:
  using Tubes = std::function<void(const HoleRun& run, const HoleLooks& looks)>;

  ViewCanvas(const LayoutScene& scene, const LayoutStyle& style, Tubes tubes)
      : scene_(scene), style_(style), tubes_(std::move(tubes)) {}

  void Circle(const SheetLayer& layer, const CircleRecord& circle) override {
    items_.push_back({&layer, Kind::Circle, circle});
  }
  void Hole(const SheetLayer& layer, const HoleGroup& /*group*/, const CircleRecord& hole) override {
    items_.push_back({&layer, Kind::Hole, hole});
  }
  void Holes(const Sheet& sheet, const HoleRun& run, std::span<const SheetLayer* const> layers) override {
    if (&run != &scene_.sheet.holes.front()) {
      SheetCanvas::Holes(sheet, run, layers);
      return;
    }
    tubes_(run, LooksOf(sheet, layers, style_));
  }
  void Line(const SheetLayer& layer, const LineRecord& line) override {
    if (line != LineRecord{}) items_.push_back({&layer, Kind::Line, {}, line});
  }
  void Polyline(const SheetLayer& layer, std::span<const WorldPoint> points, bool closed) override {
    items_.push_back({&layer, Kind::Polyline, {}, {}, points, closed});
  }
  void Arc(const SheetLayer& layer, const SheetArc& arc) override {
    items_.push_back({&layer, Kind::Arc, arc.circle, {arc.startDegrees, arc.sweepDegrees, 0, 0}});
  }
  void Text(const SheetLayer& /*layer*/, const SheetText& /*text*/) override {}

  // The lines and circles in `shown` (painter pixels), each in its layer's screen look: `f` device
  // pixels to a 96 dpi pixel for solid lines, `dashWidth` for dashed ones (on a raster one pixel,
  // which Qt dashes quickly: a wider dashed circle costs it more than all the tubes).
  void PaintLines(QPainter& painter, const LayoutViewport& view, const QRectF& shown, double f, double dashWidth) {
    const QRectF area = shown.adjusted(-4 * f, -4 * f, 4 * f, 4 * f);
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return a.layer->screen.depth < b.layer->screen.depth; });
    const SheetLayer* current = nullptr;
    for (const Item& item : items_) {
      const ScreenLook& look = item.layer->screen;
      if (!look.shown) continue;
      if (item.layer != current) {
        current = item.layer;
        const bool dashed = look.dash != ScreenDash::Solid;
        painter.setPen(LinePen(look.colour, look.width * (dashed ? dashWidth : f), PenStyleOf(look.dash)));
        painter.setBrush(item.kind == Kind::Hole && look.fill ? QBrush(QColor(QRgb(*look.fill))) : QBrush(Qt::NoBrush));
      }
      switch (item.kind) {
        case Kind::Circle:
        case Kind::Hole: DrawCircle(painter, view, item.circle, area); break;
        case Kind::Line: DrawLine(painter, view, item.line, area); break;
        case Kind::Polyline: DrawPolyline(painter, view, item.points, item.closed, area); break;
        case Kind::Arc: DrawArc(painter, view, item.circle, item.line.x1, item.line.y1); break;
      }
    }
  }

 private:
  enum class Kind { Circle, Hole, Line, Polyline, Arc };
  struct Item {
    const SheetLayer* layer;
    Kind kind;
    CircleRecord circle{};
    LineRecord line{};  // an arc's start and sweep, degrees, in x1 and y1
    std::span<const WorldPoint> points{};  // the sheet's own
    bool closed = false;
  };

  const LayoutScene& scene_;
  const LayoutStyle& style_;
  Tubes tubes_;
  std::vector<Item> items_;  // in the walk's order
};

// The look key of the hole at index position p: `run` is the sheet's run of the layout's tubes.
int KeyAt(const LayoutScene& scene, const HoleRun& run, const HoleLooks& looks, int p) {
  const int group = run.groups[static_cast<size_t>(scene.index.TubeAt(p) - 1)];
  return looks.keyOfGroup[static_cast<size_t>(group)];
}

void PaintTubeShapes(QPainter& painter, const LayoutScene& scene, const HoleRun& run, const HoleLooks& looks,
                     const LayoutViewport& view, const QRectF& area, double f) {
  const double r = TubeRadius(scene);
  const double radius = r * view.scale;  // pixels
  const bool dot = 2 * radius < kDotDiameter * f;
  // One look at a time: fewer pen and brush changes.
  std::vector<std::vector<QPointF>> centres(looks.looks.size());
  const WorldBox box = VisibleBox(view, area, r);
  scene.index.ForEachIn(box.xMin, box.xMax, box.yMin, box.yMax, [&](int p) {
    const auto key = static_cast<size_t>(KeyAt(scene, run, looks, p));
    centres[key].push_back(view.ToPixel(scene.index.XAt(p), scene.index.YAt(p)));
  });
  for (size_t key = 0; key < centres.size(); ++key) {
    if (centres[key].empty()) continue;
    const HoleLook& look = looks.looks[key];
    if (dot) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(look.outline);
    } else {
      painter.setPen(LinePen(look.outline.rgb(), f));
      painter.setBrush(look.fill);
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

// A tube picture of `diameter` device pixels, centred in a square of `Stamp::size` pixels, and its
// pixels that are not transparent, which are all a blend has to touch.
struct Stamp {
  struct Ink {
    int x, y;
    std::uint32_t pixel;  // premultiplied
  };
  QImage image;
  int size = 0;
  std::vector<Ink> ink;
};

Stamp MakeStamp(double diameter, const HoleLook& look) {
  Stamp stamp;
  stamp.size = static_cast<int>(std::ceil(diameter)) + 2;
  stamp.image = QImage(stamp.size, stamp.size, QImage::Format_ARGB32_Premultiplied);
  stamp.image.fill(Qt::transparent);
  QPainter painter(&stamp.image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(stamp.size / 2.0, stamp.size / 2.0);
  if (diameter < kDotDiameter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(look.outline);
    painter.drawEllipse(centre, diameter / 2, diameter / 2);
  } else {
    painter.setPen(LinePen(look.outline.rgb(), 1));
    painter.setBrush(look.fill);
    painter.drawEllipse(centre, diameter / 2 - 0.5, diameter / 2 - 0.5);
  }
  painter.end();
  for (int y = 0; y < stamp.size; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(stamp.image.constScanLine(y));
    for (int x = 0; x < stamp.size; ++x) {
      if (row[x] != 0) stamp.ink.push_back({x, y, row[x]});
    }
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

// The pixels of a 32-bit image, taken once for tens of thousands of stamps: a scan line asked of the
// image each time would check for sharing each time.
struct Pixels {
  explicit Pixels(QImage& image)
      : bits(reinterpret_cast<std::uint32_t*>(image.bits())),
        stride(image.bytesPerLine() / static_cast<qsizetype>(sizeof(std::uint32_t))),
        width(image.width()),
        height(image.height()) {}
  std::uint32_t* Row(int y) const { return bits + static_cast<qsizetype>(y) * stride; }

  std::uint32_t* bits;
  qsizetype stride;
  int width;
  int height;
};

// Blends `sprite` onto `image` with its top-left corner at (left, top), clipped to the image.
void Blend(const Pixels& image, const QImage& sprite, int left, int top) {
  const int x0 = std::max(0, -left);
  const int x1 = std::min(sprite.width(), image.width - left);
  const int y0 = std::max(0, -top);
  const int y1 = std::min(sprite.height(), image.height - top);
  for (int y = y0; y < y1; ++y) {
    const auto* src = reinterpret_cast<const std::uint32_t*>(sprite.constScanLine(y));
    std::uint32_t* row = image.Row(top + y);
    for (int x = x0; x < x1; ++x) {
      if (src[x] != 0) row[left + x] = Over(src[x], row[left + x]);
    }
  }
}

// `view` and `area` in the image's own pixels.
void StampTubes(QImage& image, const LayoutScene& scene, const HoleRun& run, const HoleLooks& looks,
                const LayoutViewport& view, const QRectF& area) {
  const double r = TubeRadius(scene);
  const double diameter = 2 * r * view.scale;
  // Made for the looks that show only: a close zoom sees one or two passes.
  std::vector<Stamp> stamps(looks.looks.size());
  const WorldBox box = VisibleBox(view, area, r);
  const Pixels pixels(image);
  scene.index.ForEachIn(box.xMin, box.xMax, box.yMin, box.yMax, [&](int p) {
    const auto key = static_cast<size_t>(KeyAt(scene, run, looks, p));
    Stamp& stamp = stamps[key];
    if (stamp.size == 0) stamp = MakeStamp(diameter, looks.looks[key]);
    const QPointF centre = view.ToPixel(scene.index.XAt(p), scene.index.YAt(p));
    const int left = static_cast<int>(std::lround(centre.x() - stamp.size / 2.0));
    const int top = static_cast<int>(std::lround(centre.y() - stamp.size / 2.0));
    if (left >= 0 && top >= 0 && left + stamp.size <= pixels.width && top + stamp.size <= pixels.height) {
      for (const Stamp::Ink& ink : stamp.ink) {
        std::uint32_t& at = pixels.Row(top + ink.y)[left + ink.x];
        at = Over(ink.pixel, at);
      }
    } else {
      Blend(pixels, stamp.image, left, top);
    }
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
  const Pixels target(image);
  scene.index.ForEachIn(box.xMin, box.xMax, box.yMin, box.yMax, [&](int p) {
    const QString number = QString::number(scene.index.NumberAt(p));
    double width = 0;
    for (QChar c : number) width += advances[static_cast<size_t>(c.digitValue())];
    const QPointF centre = view.ToPixel(scene.index.XAt(p), scene.index.YAt(p));
    double x = centre.x() - width / 2;
    const int top = static_cast<int>(std::lround(centre.y() - (metrics.ascent() + metrics.descent()) / 2)) - 1;
    for (QChar c : number) {
      const auto d = static_cast<size_t>(c.digitValue());
      Blend(target, digits[d], static_cast<int>(std::lround(x)) - 1, top);
      x += advances[d];
    }
  });
}

void PaintParts(QPainter& painter, const LayoutScene& scene, const LayoutViewport& view, const QRectF& area,
                const LayoutStyle& style) {
  const double f = DeviceFactor(painter);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  ViewCanvas canvas(scene, style, [&](const HoleRun& run, const HoleLooks& looks) {
    PaintTubeShapes(painter, scene, run, looks, view, area, f);
  });
  DrawSheet(scene.sheet, canvas);
  canvas.PaintLines(painter, view, area, f, f);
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
  ViewCanvas canvas(scene, style, [&](const HoleRun& run, const HoleLooks& looks) {
    if (stamped) {
      StampTubes(picture, scene, run, looks, device, area);
    } else {
      QPainter painter(&picture);
      painter.setRenderHint(QPainter::Antialiasing);
      PaintTubeShapes(painter, scene, run, looks, device, area, dpr);
    }
    if (style.numbers) StampNumbers(picture, scene, device, area, dpr, font);
  });
  DrawSheet(scene.sheet, canvas);
  {
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    canvas.PaintLines(painter, device, area, dpr, 1);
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

// The QPainter drawing of a release sheet.
#include "picture/release_painter.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPen>
#include <QPolygonF>
#include <QString>
#include <cmath>
#include <span>

#include "drawing/sheet.h"
#include "drawing/sheet_walk.h"

namespace ruvo::picture {
namespace {

// Fonts are set this many pixels high and scaled to their size on paper: Qt takes whole pixel sizes.
constexpr int kFontPixels = 1000;

QFont SheetFont() {
  QFont font;
  font.setFamilies({QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL UMing TW"), QStringLiteral("SimSun"),
                    QStringLiteral("Droid Sans Fallback")});
  font.setPixelSize(kFontPixels);
  font.setFamily(QFontInfo(font).family());
  return font;
}

QPen PaperPen(double width, double unitsPerMm) {
  return QPen(Qt::black, width * unitsPerMm, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The layout on the release sheet, its lines as wide on paper as the standard asks whatever the
// scale: the holes in the sheet's hole line, a layer of weight 2 or more (the shell, the plates, the
// impingement plate) thick, centre and dash-dot lines thin and dash-dotted, the others thin. The
// sheet's texts give way to the release sheet's own (title block, data table, pass labels).
class ReleaseLayoutCanvas final : public SheetCanvas {
 public:
  ReleaseLayoutCanvas(QPainter& painter, const ReleaseSheet& sheet, double unitsPerMm)
      : painter_(painter), sheet_(sheet), u_(unitsPerMm), holePen_(PaperPen(sheet.holeLine, unitsPerMm)) {}

  void Circle(const SheetLayer& layer, const CircleRecord& c) override {
    painter_.setPen(PenOf(layer));
    Draw(c);
  }
  void Hole(const SheetLayer& layer, const HoleGroup& group, const CircleRecord& hole) override {
    painter_.setPen(layer.lineType == LineType::Dashed ? PenOf(layer) : holePen_);
    Draw(group.Drawn(hole));
  }
  void Arc(const SheetLayer& layer, const SheetArc& arc) override {
    painter_.setPen(layer.lineType == LineType::Continuous ? holePen_ : PenOf(layer));
    const double r = arc.circle.r / sheet_.scale * u_;
    const QPointF c = At(arc.circle.x, arc.circle.y);
    // Qt counts sixteenths of a degree, counter-clockwise as seen: the layout's sense, y flipped or not.
    painter_.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), static_cast<int>(std::lround(arc.startDegrees * 16)),
                     static_cast<int>(std::lround(arc.sweepDegrees * 16)));
  }
  void Line(const SheetLayer& layer, const LineRecord& l) override {
    painter_.setPen(PenOf(layer));
    painter_.drawLine(At(l.x1, l.y1), At(l.x2, l.y2));
  }
  void Polyline(const SheetLayer& layer, std::span<const WorldPoint> points, bool closed) override {
    QPolygonF polygon;
    for (const WorldPoint& p : points) polygon << At(p.x, p.y);
    painter_.setPen(PenOf(layer));
    if (closed) {
      painter_.drawPolygon(polygon);
    } else {
      painter_.drawPolyline(polygon);
    }
  }
  void Text(const SheetLayer& /*layer*/, const SheetText& /*text*/) override {}

 private:
  // A point of the layout (mm) on the device.
  QPointF At(double x, double y) const {
    return QPointF(sheet_.PaperX(x) * u_, (sheet_.paper.height - sheet_.PaperY(y)) * u_);
  }
  void Draw(const CircleRecord& c) {
    painter_.drawEllipse(At(c.x, c.y), c.r / sheet_.scale * u_, c.r / sheet_.scale * u_);
  }
  QPen PenOf(const SheetLayer& layer) const {
    if (layer.lineType == LineType::Dashed) {
      QPen dashed = PaperPen(kThinLine, u_);
      dashed.setCapStyle(Qt::FlatCap);
      dashed.setDashPattern({2 / kThinLine, 1 / kThinLine});  // mm, in pen widths: a hole is a few mm across
      return dashed;
    }
    if (layer.lineType != LineType::Continuous) {
      QPen dashDot = PaperPen(kThinLine, u_);
      dashDot.setCapStyle(Qt::FlatCap);
      dashDot.setDashPattern({15 / kThinLine, 3 / kThinLine, 1 / kThinLine, 3 / kThinLine});  // mm, in pen widths
      return dashDot;
    }
    return PaperPen(layer.weight >= 2 ? kThickLine : kThinLine, u_);
  }

  QPainter& painter_;
  const ReleaseSheet& sheet_;
  double u_;
  QPen holePen_;
};

}  // namespace

void PaintReleaseSheet(QPainter& painter, const Sheet& layout, const ReleaseSheet& sheet, double unitsPerMm) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  const double u = unitsPerMm;
  const double H = sheet.paper.height;
  auto at = [&](double x, double y) { return QPointF(x * u, (H - y) * u); };
  auto pen = [&](double width) { return PaperPen(width, u); };
  painter.setBrush(Qt::NoBrush);

  ReleaseLayoutCanvas canvas(painter, sheet, u);
  DrawSheet(layout, canvas);
  // The legend's symbols, each as the layout draws its layer.
  const auto layerOf = [&](const std::string& name) {
    const SheetLayer* layer = layout.FindLayer(name);
    return layer != nullptr ? *layer : SheetLayer{.name = name};
  };
  for (const SheetShape& shape : sheet.symbolShapes) canvas.Polyline(layerOf(shape.layer), shape.points, shape.closed);
  for (const SheetArc& arc : sheet.symbolArcs) canvas.Arc(layerOf(arc.layer), arc);

  for (const PaperLine& l : sheet.lines) {
    painter.setPen(pen(l.width));
    painter.drawLine(at(l.x1, l.y1), at(l.x2, l.y2));
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  for (const PaperArrow& a : sheet.arrows) {
    painter.drawPolygon(QPolygonF({at(a.tipX, a.tipY), at(a.x1, a.y1), at(a.x2, a.y2)}));
  }

  const QFont font = SheetFont();
  painter.setFont(font);
  const QFontMetricsF metrics(font, painter.device());
  // A text's height is its capitals' (GB/T 14691 measures digits and Latin letters so): the face is
  // scaled until its capitals stand that high.
  const double capHeight = metrics.capHeight() > 0 ? metrics.capHeight() : 0.6 * kFontPixels;
  for (const PaperText& t : sheet.texts) {
    const QString text = QString::fromStdString(t.text);
    const double scale = t.height * u / capHeight;
    const double width = metrics.horizontalAdvance(text) * t.widthFactor;
    double x = 0;
    if (t.align == TextAlign::Centre) x = -width / 2;
    if (t.align == TextAlign::Right) x = -width;
    painter.save();
    painter.translate(at(t.x, t.y));
    painter.scale(scale, scale);
    if (t.halo) {
      // A white ground under the label, so it reads over the lines it may lie on.
      // Over the text's box: its width, an em from a tenth below the baseline.
      const double halo = kLabelHalo * capHeight / t.height;
      const double em = capHeight * kEmPerCapHeight;
      painter.setPen(Qt::NoPen);
      painter.setBrush(Qt::white);
      painter.drawRect(QRectF(x - halo, -0.9 * em - halo, width + 2 * halo, em + 2 * halo));
    }
    painter.setPen(Qt::black);
    painter.scale(t.widthFactor, 1);  // a narrowed text: its characters only, not its place
    painter.drawText(QPointF(x / t.widthFactor, 0), text);
    painter.restore();
  }
  painter.restore();
}

}  // namespace ruvo::picture

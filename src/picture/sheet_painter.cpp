// The QPainter drawing of a sheet.
#include "picture/sheet_painter.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPen>
#include <QPolygonF>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <span>

#include "drawing/sheet_walk.h"

namespace ruvo::picture {
namespace {

// Fonts are set this many pixels high and scaled to the sheet: Qt takes whole pixel sizes only.
constexpr int kFontPixels = 100;

QFont DiagramFont() {
  QFont font;
  // The window's list: a Song (Ming) face first, the one scripts/setup installs among them.
  font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("AR PL UMing CN"),
                    QStringLiteral("AR PL UMing TW"), QStringLiteral("Droid Sans Fallback")});
  font.setPixelSize(kFontPixels);
  // The face found here by name, so an SVG names a font that exists rather than the first wish.
  font.setFamily(QFontInfo(font).family());
  return font;
}

// The sheet in black on the painter: lines in their layer's weight of thin pens and its line type,
// texts in the window's fonts.
class PainterCanvas final : public SheetCanvas {
 public:
  PainterCanvas(QPainter& painter, const Sheet& sheet, const SheetPlacement& at)
      : painter_(painter), sheet_(sheet), at_(at), font_(DiagramFont()), bold_(font_) {
    double thinMm = sheet.pixel;
    for (const HoleGroup& group : sheet.holeGroups) thinMm = std::min(thinMm, group.diameter / 8);
    thin_ = thinMm * at.scale;
    bold_.setBold(true);
    ascent_ = QFontMetricsF(font_, painter.device()).ascent();
  }

  void Circle(const SheetLayer& layer, const CircleRecord& c) override {
    Use(layer);
    painter_.drawEllipse(Map(c.x, c.y), c.r * at_.scale, c.r * at_.scale);
  }
  void Hole(const SheetLayer& layer, const HoleGroup& group, const CircleRecord& hole) override {
    Circle(layer, group.Drawn(hole));
  }
  void Line(const SheetLayer& layer, const LineRecord& l) override {
    Use(layer);
    painter_.drawLine(Map(l.x1, l.y1), Map(l.x2, l.y2));
  }
  void Polyline(const SheetLayer& layer, std::span<const WorldPoint> points, bool closed) override {
    QPolygonF polygon;
    for (const WorldPoint& p : points) polygon << Map(p.x, p.y);
    Use(layer);
    if (closed) {
      painter_.drawPolygon(polygon);
    } else {
      painter_.drawPolyline(polygon);
    }
  }
  void Text(const SheetLayer& /*layer*/, const SheetText& t) override {
    current_ = nullptr;
    painter_.setPen(QPen(Qt::black));
    painter_.save();
    painter_.translate(Map(t.x, t.y));
    const double textScale = t.height * at_.scale / kFontPixels;
    painter_.scale(textScale, textScale);
    // Bold texts (the pass numbers) have no ground: a hole of the drawing is never hidden.
    painter_.setFont(t.bold ? bold_ : font_);
    painter_.drawText(QPointF(0, ascent_), QString::fromStdString(t.text));
    painter_.restore();
  }

 private:
  QPointF Map(double x, double y) const { return at_.Map(x, y, sheet_.extent); }

  // The pen of a layer: its weight in thin pens, dash-dot (in lengths of the sheet's pixels; Qt
  // counts dashes in pen widths) for centre and dash-dot lines, dashed for dashed ones. Set once for a run of its elements.
  void Use(const SheetLayer& layer) {
    if (&layer == current_) return;
    current_ = &layer;
    QPen pen(Qt::black, layer.weight * thin_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (layer.lineType != LineType::Continuous) {
      const double dashUnit = sheet_.pixel * at_.scale / pen.widthF();
      if (layer.lineType == LineType::Dashed) {
        pen.setDashPattern({6 * dashUnit, 3 * dashUnit});
      } else {
        pen.setDashPattern({12 * dashUnit, 3 * dashUnit, 2 * dashUnit, 3 * dashUnit});
      }
      pen.setCapStyle(Qt::FlatCap);
    }
    painter_.setPen(pen);
  }

  QPainter& painter_;
  const Sheet& sheet_;
  SheetPlacement at_;
  QFont font_;
  QFont bold_;
  double thin_ = 0;  // device units
  double ascent_ = 0;
  const SheetLayer* current_ = nullptr;  // whose pen is set
};

}  // namespace

void PaintSheet(QPainter& painter, const Sheet& sheet, const SheetPlacement& at) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setBrush(Qt::NoBrush);
  PainterCanvas canvas(painter, sheet, at);
  DrawSheet(sheet, canvas);
  painter.restore();
}

}  // namespace ruvo::picture

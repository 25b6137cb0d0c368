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

}  // namespace

void PaintSheet(QPainter& painter, const Sheet& sheet, const SheetPlacement& at) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setBrush(Qt::NoBrush);
  auto map = [&](double x, double y) { return at.Map(x, y, sheet.extent); };

  double thinMm = sheet.pixel;
  for (const HoleGroup& group : sheet.holeGroups) thinMm = std::min(thinMm, group.diameter / 8);
  const double thin = thinMm * at.scale;
  const QPen pen(Qt::black, thin, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  // The pen of a layer: its weight in thin pens, dash-dot (in lengths of the sheet's pixels; Qt
  // counts dashes in pen widths) for centre and dash-dot lines.
  auto layerPen = [&](std::string_view name) {
    const SheetLayer* layer = sheet.FindLayer(name);
    QPen p = pen;
    if (layer == nullptr) return p;
    p.setWidthF(layer->weight * thin);
    if (layer->lineType != LineType::Continuous) {
      const double dashUnit = sheet.pixel * at.scale / p.widthF();
      p.setDashPattern({12 * dashUnit, 3 * dashUnit, 2 * dashUnit, 3 * dashUnit});
      p.setCapStyle(Qt::FlatCap);
    }
    return p;
  };

  auto circle = [&](const CircleRecord& c) { painter.drawEllipse(map(c.x, c.y), c.r * at.scale, c.r * at.scale); };
  painter.setPen(layerPen(sheet_layer::kShell));
  circle(sheet.shell);
  painter.setPen(layerPen(sheet_layer::kLimit));
  circle(sheet.limit);
  painter.setPen(pen);
  sheet.ForEachHole([&](const CircleRecord& hole, const HoleGroup&) { circle(hole); });

  auto line = [&](std::string_view layer, const LineRecord& l) {
    painter.setPen(layerPen(layer));
    painter.drawLine(map(l.x1, l.y1), map(l.x2, l.y2));
  };
  line(sheet_layer::kCentre, sheet.horizontalAxis);
  line(sheet_layer::kCentre, sheet.verticalAxis);
  line(sheet_layer::kBaffles, sheet.upperBaffle);
  line(sheet_layer::kBaffles, sheet.lowerBaffle);
  for (const LineRecord& plate : sheet.plates) line(sheet_layer::kPlates, plate);
  auto shape = [&](const SheetShape& s) {
    QPolygonF points;
    for (const WorldPoint& p : s.points) points << map(p.x, p.y);
    painter.setPen(layerPen(s.layer));
    if (s.closed) {
      painter.drawPolygon(points);
    } else {
      painter.drawPolyline(points);
    }
  };
  shape(sheet.flowArrow);
  for (const SheetShape& s : sheet.shapes) shape(s);

  const QFont font = DiagramFont();
  QFont bold = font;
  bold.setBold(true);
  painter.setPen(QPen(Qt::black));
  const double ascent = QFontMetricsF(font, painter.device()).ascent();
  sheet.ForEachText([&](const SheetText& t) {
    painter.save();
    painter.translate(map(t.x, t.y));
    const double textScale = t.height * at.scale / kFontPixels;
    painter.scale(textScale, textScale);
    // Bold texts (the pass numbers) have no ground: a hole of the drawing is never hidden.
    painter.setFont(t.bold ? bold : font);
    painter.drawText(QPointF(0, ascent), QString::fromStdString(t.text));
    painter.restore();
  });
  painter.restore();
}

}  // namespace ruvo::picture

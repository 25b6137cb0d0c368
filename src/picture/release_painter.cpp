// The QPainter drawing of a release sheet.
#include "picture/release_painter.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPen>
#include <QPolygonF>
#include <QString>

#include "drawing/sheet.h"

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

}  // namespace

void PaintReleaseSheet(QPainter& painter, const Sheet& layout, const ReleaseSheet& sheet, double unitsPerMm) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  const double u = unitsPerMm;
  const double H = sheet.paper.height;
  auto at = [&](double x, double y) { return QPointF(x * u, (H - y) * u); };
  auto layoutAt = [&](double x, double y) { return at(sheet.PaperX(x), sheet.PaperY(y)); };
  auto pen = [&](double width) { return QPen(Qt::black, width * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); };
  painter.setBrush(Qt::NoBrush);

  // The layout, its lines as wide on paper as the standard asks whatever the scale.
  auto circle = [&](const CircleRecord& c) {
    painter.drawEllipse(layoutAt(c.x, c.y), c.r / sheet.scale * u, c.r / sheet.scale * u);
  };
  painter.setPen(pen(sheet.holeLine));
  // Every hole of the sheet: the tubes, and as built its tie rods, plugged and dummy tubes.
  layout.ForEachHole([&](const CircleRecord& hole, const HoleGroup&) { circle(hole); });
  painter.setPen(pen(kThinLine));
  circle(layout.limit);
  painter.setPen(pen(kThickLine));
  circle(layout.shell);
  QPen dashDot = pen(kThinLine);
  dashDot.setCapStyle(Qt::FlatCap);
  dashDot.setDashPattern({15 / kThinLine, 3 / kThinLine, 1 / kThinLine, 3 / kThinLine});  // mm, in pen widths
  auto line = [&](const QPen& linePen, const LineRecord& l) {
    painter.setPen(linePen);
    painter.drawLine(layoutAt(l.x1, l.y1), layoutAt(l.x2, l.y2));
  };
  for (const LineRecord& l : {layout.horizontalAxis, layout.verticalAxis, layout.upperBaffle, layout.lowerBaffle}) {
    line(dashDot, l);
  }
  for (const LineRecord& plate : layout.plates) line(pen(kThickLine), plate);
  painter.setPen(pen(kThinLine));
  QPolygonF arrow;
  for (const WorldPoint& p : layout.flowArrow.points) arrow << layoutAt(p.x, p.y);
  painter.drawPolyline(arrow);
  // The sheet's further shapes (the impingement plate's outline), thick.
  painter.setPen(pen(kThickLine));
  for (const SheetShape& shape : layout.shapes) {
    QPolygonF points;
    for (const WorldPoint& p : shape.points) points << layoutAt(p.x, p.y);
    if (shape.closed) {
      painter.drawPolygon(points);
    } else {
      painter.drawPolyline(points);
    }
  }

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
  for (const PaperText& t : sheet.texts) {
    const QString text = QString::fromStdString(t.text);
    const double scale = t.height * u / kFontPixels;
    const double width = metrics.horizontalAdvance(text);
    double x = 0;
    if (t.align == TextAlign::Centre) x = -width / 2;
    if (t.align == TextAlign::Right) x = -width;
    painter.save();
    painter.translate(at(t.x, t.y));
    painter.scale(scale, scale);
    if (t.halo) {
      // A white ground under the label, so it reads over the lines it may lie on.
      // Over the text's box as composed: its width and its characters' height above the baseline.
      const double halo = kLabelHalo * kFontPixels / t.height;
      painter.setPen(Qt::NoPen);
      painter.setBrush(Qt::white);
      painter.drawRect(QRectF(x - halo, -kFontPixels - halo, width + 2 * halo, kFontPixels + 2 * halo));
    }
    painter.setPen(Qt::black);
    painter.drawText(QPointF(x, 0), text);
    painter.restore();
  }
  painter.restore();
}

}  // namespace ruvo::picture

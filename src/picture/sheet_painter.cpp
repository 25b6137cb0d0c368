// The QPainter drawing of a sheet.
#include "picture/sheet_painter.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPen>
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

void PaintSheet(QPainter& painter, const LayoutResult& result, const Sheet& sheet, const SheetPlacement& at) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setBrush(Qt::NoBrush);
  auto map = [&](double x, double y) { return at.Map(x, y, sheet.extent); };

  const double thin = std::min(sheet.pixel, result.request.d0 / 8) * at.scale;
  QPen pen(Qt::black, thin, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  QPen thick = pen;
  thick.setWidthF(2 * thin);
  // Dash-dot in lengths of the sheet's pixels (Qt counts dashes in pen widths).
  QPen dashDot = pen;
  const double dashUnit = sheet.pixel * at.scale / thin;
  dashDot.setDashPattern({12 * dashUnit, 3 * dashUnit, 2 * dashUnit, 3 * dashUnit});
  dashDot.setCapStyle(Qt::FlatCap);

  auto circle = [&](const CircleRecord& c) { painter.drawEllipse(map(c.x, c.y), c.r * at.scale, c.r * at.scale); };
  painter.setPen(thick);
  circle(sheet.shell);
  painter.setPen(pen);
  circle(sheet.limit);
  for (int k = 1; k <= result.tubeCount; ++k) circle(result.Tube(k));

  for (const SheetLine& l : sheet.lines) {
    switch (l.layer) {
      case SheetLayer::Centre:
      case SheetLayer::Baffles: painter.setPen(dashDot); break;
      case SheetLayer::Plates: painter.setPen(thick); break;
      default: painter.setPen(pen); break;
    }
    painter.drawLine(map(l.line.x1, l.line.y1), map(l.line.x2, l.line.y2));
  }

  const QFont font = DiagramFont();
  painter.setFont(font);
  painter.setPen(QPen(Qt::black));
  const double ascent = QFontMetricsF(font, painter.device()).ascent();
  const double textScale = sheet.textHeight * at.scale / kFontPixels;
  for (const SheetText& t : sheet.texts) {
    painter.save();
    painter.translate(map(t.x, t.y));
    painter.scale(textScale, textScale);
    painter.drawText(QPointF(0, ascent), QString::fromStdString(t.text));
    painter.restore();
  }
  painter.restore();
}

}  // namespace ruvo::picture

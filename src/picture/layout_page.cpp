// The page drawing shared by the PDF file and the printer.
#include "picture/layout_page.h"

#include <QFont>
#include <QFontMetricsF>
#include <QStringList>
#include <cmath>

#include "engine/compartments.h"
#include "base/translation.h"
#include "export/shortest_number.h"
#include "picture/paper.h"
#include "picture/sheet_painter.h"

namespace ruvo::picture {

QString PassCountsNote(const LayoutResult& result) {
  QStringList counts;
  for (const int tubes : BalanceOf(result).tubes) counts << QString::number(tubes);
  // The core's translation, as ruvo-cli, which prints this page too, has no Qt translator.
  return QString::fromUtf8(Translate("LayoutPage", "各管程管数 %1")).arg(counts.join(QStringLiteral(", ")));
}

QString ScaleNote(double scale) {
  std::string n;
  AppendShortest(n, scale);
  return QString::fromUtf8(Translate("LayoutPage", "比例 1:%1")).arg(QString::fromStdString(n));
}

void PaintLayoutPage(QPainter& painter, const LayoutResult& result, const Sheet& sheet, const PageFrame& page) {
  const double mm = page.unitsPerMm;
  const double width = sheet.extent.width() / page.scale;
  const double height = sheet.extent.height() / page.scale;
  PaintSheet(painter, sheet,
             SheetPlacement{mm / page.scale, QPointF((page.width - width) / 2 * mm, (page.height - height) / 2 * mm)});

  painter.save();
  QFont font;
  font.setFamilies({QStringLiteral("AR PL UMing CN"), QStringLiteral("Droid Sans Fallback")});
  font.setPixelSize(static_cast<int>(std::lround(kNoteHeight * mm)));
  painter.setFont(font);
  painter.setPen(Qt::black);
  // On one baseline in the middle of the bottom margin, below the drawing's free border.
  const QFontMetricsF metrics(font, painter.device());
  const double baseline = (page.height - kPaperMargin / 2) * mm;
  painter.drawText(QPointF(kPaperMargin * mm, baseline), PassCountsNote(result));
  const QString scale = ScaleNote(page.scale);
  painter.drawText(QPointF((page.width - kPaperMargin) * mm - metrics.horizontalAdvance(scale), baseline), scale);
  painter.restore();
}

}  // namespace ruvo::picture

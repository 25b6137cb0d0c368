// The printed page of a layout: the sheet of the PDF file at the largest standard scale the page
// holds.
#include "app/layout_print.h"

#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "drawing/sheet.h"
#include "picture/paper.h"
#include "picture/sheet_painter.h"

namespace ruvo::app {
namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kNoteHeight = 3.5;  // mm on paper, a standard lettering height

QString ScaleText(double scale) {
  return QString::fromUtf8("比例 1:") + QString::number(scale, 'g', 15);
}

QString PassText(const LayoutScene& scene) {
  QStringList counts;
  for (int tubes : scene.balance.tubes) counts << QString::number(tubes);
  return QString::fromUtf8("各管程管数 ") + counts.join(QStringLiteral(", "));
}

}  // namespace

double PageScale(double sheetWidth, double sheetHeight, double pageWidth, double pageHeight) {
  const double room = picture::kPaperMargin;  // mm free around the drawing, as in the PDF
  const double width = std::max(1.0, pageWidth - 2 * room);
  const double height = std::max(1.0, pageHeight - 2 * room - 2 * kNoteHeight);
  return picture::StandardScaleAtLeast(std::max(sheetWidth / width, sheetHeight / height));
}

void PaintLayoutPage(QPagedPaintDevice& device, const LayoutScene& scene) {
  const Sheet& sheet = scene.sheet;
  const double unitsPerMm = device.logicalDpiX() / kMillimetresPerInch;
  const double pageWidth = device.width() / unitsPerMm;  // mm of the printable area
  const double pageHeight = device.height() / unitsPerMm;
  const double scale = PageScale(sheet.extent.width(), sheet.extent.height(), pageWidth, pageHeight);
  const double width = sheet.extent.width() / scale;
  const double height = sheet.extent.height() / scale;
  QPainter painter(&device);
  const picture::SheetPlacement at{unitsPerMm / scale, QPointF((pageWidth - width) / 2 * unitsPerMm,
                                                               (pageHeight - height - 2 * kNoteHeight) / 2 * unitsPerMm)};
  picture::PaintSheet(painter, sheet, at);
  QFont font;
  font.setFamilies({QStringLiteral("AR PL UMing CN"), QStringLiteral("Droid Sans Fallback")});
  font.setPixelSize(static_cast<int>(std::lround(kNoteHeight * unitsPerMm)));
  painter.setFont(font);
  painter.setPen(Qt::black);
  const double inset = picture::kPaperMargin / 2;
  const QRectF notes(inset * unitsPerMm, (pageHeight - inset - 2 * kNoteHeight) * unitsPerMm,
                     (pageWidth - 2 * inset) * unitsPerMm, 2 * kNoteHeight * unitsPerMm);
  painter.drawText(notes, Qt::AlignLeft | Qt::AlignVCenter, PassText(scene));
  painter.drawText(notes, Qt::AlignRight | Qt::AlignVCenter, ScaleText(scale));
}

void PrintWithPreview(QWidget* owner, const LayoutScene& scene) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintPreviewDialog preview(&printer, owner);
  preview.setWindowTitle(QString::fromUtf8("打印预览 - 布管图"));
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&scene](QPrinter* target) { PaintLayoutPage(*target, scene); });
  preview.exec();
}

}  // namespace ruvo::app

// The printed page of a layout: the PDF file's page at the largest standard scale the page holds.
#include "app/layout_print.h"

#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "drawing/sheet.h"
#include "picture/layout_page.h"
#include "picture/paper.h"

namespace ruvo::app {
namespace {

constexpr double kMillimetresPerInch = 25.4;

}  // namespace

double PageScale(double sheetWidth, double sheetHeight, double pageWidth, double pageHeight) {
  const double room = picture::kPaperMargin;  // mm free around the drawing, as in the PDF
  const double width = std::max(1.0, pageWidth - 2 * room);
  const double height = std::max(1.0, pageHeight - 2 * room - 2 * picture::kNoteHeight);
  return picture::StandardScaleAtLeast(std::max(sheetWidth / width, sheetHeight / height));
}

void PaintLayoutPage(QPagedPaintDevice& device, const LayoutScene& scene) {
  const Sheet& sheet = scene.sheet;
  const double unitsPerMm = device.logicalDpiX() / kMillimetresPerInch;
  const double pageWidth = device.width() / unitsPerMm;  // mm of the printable area
  const double pageHeight = device.height() / unitsPerMm;
  const double scale = PageScale(sheet.extent.width(), sheet.extent.height(), pageWidth, pageHeight);
  QPainter painter(&device);
  picture::PaintLayoutPage(painter, scene.result, sheet, picture::PageFrame{pageWidth, pageHeight, unitsPerMm, scale});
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

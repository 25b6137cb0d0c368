// The printed page of a layout: the release sheet of the PDF file on the printer's page.
#include "app/layout_print.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "base/user_error.h"
#include "picture/layout_page.h"
#include "picture/paper.h"
#include "picture/release_painter.h"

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

void PaintLayoutPage(QPagedPaintDevice& device, const LayoutScene& scene, const ReleaseSheetOptions& options) {
  const double unitsPerMm = device.logicalDpiX() / kMillimetresPerInch;
  const double pageWidth = device.width() / unitsPerMm;  // mm of the page
  const double pageHeight = device.height() / unitsPerMm;
  ReleaseSheetOptions asked = options;
  asked.numbering = scene.drilling.path;  // the hole numbers are the drilling list's
  if (!asked.paper) {
    // The page's own sheet when it is one of A4 ... A1.
    for (const char* name : {"A4", "A3", "A2", "A1"}) {
      for (const bool landscape : {false, true}) {
        const PaperSheet paper = *PaperNamed(name, landscape);
        if (std::fabs(paper.width - pageWidth) < 3 && std::fabs(paper.height - pageHeight) < 3) {
          asked.paper = PaperRequest{name, landscape};
        }
      }
    }
  }
  const auto compose = [&scene](const ReleaseSheetOptions& o) { return ComposeReleaseSheet(*scene.built, o); };
  ReleaseSheet sheet;
  try {
    sheet = compose(asked);
  } catch (const UserError&) {
    // The page cannot hold the layout at a useful scale: the sheet of its own choice, reduced.
    asked.paper.reset();
    asked.scale.reset();
    sheet = compose(asked);
  }
  const double fit = std::min({1.0, pageWidth / sheet.paper.width, pageHeight / sheet.paper.height});
  QPainter painter(&device);
  picture::PaintReleaseSheet(painter, scene.sheet, sheet, unitsPerMm * fit);
}

void PrintWithPreview(QWidget* owner, const LayoutScene& scene, const ReleaseSheetOptions& options) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setFullPage(true);  // the sheet's frame keeps its own border from the paper's edge
  QPrintPreviewDialog preview(&printer, owner);
  preview.setWindowTitle(QCoreApplication::translate("LayoutView", "打印预览 - 布管图"));
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&scene, &options](QPrinter* target) { PaintLayoutPage(*target, scene, options); });
  preview.exec();
}

}  // namespace ruvo::app

// The printed page of a layout.
#include "app/layout_print.h"

#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "app/layout_painter.h"

namespace ruvo::app {
namespace {

QStringList PageTexts(const LayoutScene& scene) {
  QStringList lines;
  for (const PlacedText& line : scene.result.legend) lines << QString::fromStdString(line.text);
  const std::vector<int>& tubes = scene.balance.tubes;
  if (tubes.size() > 1) {
    lines << QString();
    for (size_t c = 0; c < tubes.size(); ++c) lines << QString::fromUtf8("第 %1 程：%2").arg(c + 1).arg(tubes[c]);
  }
  return lines;
}

}  // namespace

void PaintLayoutPage(QPagedPaintDevice& device, const LayoutScene& scene) {
  QPainter painter(&device);
  const double f = device.logicalDpiX() / 96.0;  // device pixels per 96 dpi pixel
  const QRectF page(0, 0, device.width(), device.height());
  QFont font = painter.font();
  font.setPixelSize(static_cast<int>(12 * f));
  painter.setFont(font);
  const QStringList texts = PageTexts(scene);
  const double lineHeight = painter.fontMetrics().lineSpacing();
  const double textWidth = 170 * f;
  const double textHeight = lineHeight * (texts.size() + 1);
  // The texts beside a wide page's drawing, below a tall one's.
  const bool beside = page.width() - textWidth >= page.height() - textHeight;
  const QRectF drawing = beside ? page.adjusted(0, 0, -textWidth, 0) : page.adjusted(0, 0, 0, -textHeight);
  const QRectF notes = beside ? QRectF(drawing.right(), page.top(), textWidth, page.height())
                              : QRectF(page.left(), drawing.bottom(), page.width(), textHeight);
  LayoutStyle style;
  style.stamps = false;
  PaintLayout(painter, scene, LayoutViewport::Fit(scene.ShellRadius(), drawing, 4 * f), drawing, style);
  painter.setPen(Qt::black);
  painter.drawText(notes.adjusted(8 * f, 8 * f, 0, 0), Qt::AlignLeft | Qt::AlignTop, texts.join(QLatin1Char('\n')));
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

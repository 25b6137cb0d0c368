// PDF, SVG and PNG files of the diagram: the sheet painted into memory, then written safely.
#include "picture/picture_writer.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QSvgGenerator>
#include <cmath>
#include <initializer_list>

#include "base/messages.h"
#include "base/user_error.h"
#include "built/baffle_plate.h"
#include "drawing/baffle_sheet.h"
#include "drawing/sheet.h"
#include "base/translation.h"
#include "export/baffle_release_sheet.h"
#include "export/release_frame.h"
#include "base/safe_file_writer.h"
#include "picture/gui_application.h"
#include "picture/release_painter.h"
#include "picture/sheet_painter.h"

namespace ruvo::picture {
namespace {

// With 1200 device units per inch, PdfOf hands PaintReleaseSheet 1200 / 25.4 ≈ 47.24 units per mm
// of paper.
constexpr int kPdfResolution = 1200;  // device units per inch
constexpr double kMillimetresPerInch = 25.4;

// Copies exactly size() bytes, so the zero bytes inside PNG and PDF data are kept rather than
// ending the string.
std::string BytesOf(const QByteArray& bytes) { return std::string(bytes.constData(), static_cast<size_t>(bytes.size())); }

}  // namespace

namespace {

// A page of the release drawing: the sheet of a part and its composition on paper.
struct PdfPage {
  // References only: each Sheet and ReleaseSheet must outlive the PdfOf call that paints it, as
  // the callers' locals do.
  const Sheet& drawing;
  const ReleaseSheet& sheet;
};

// Any paper name other than A3, A2 or A1 gives A4; zero margins put the paper's top-left corner at
// the device origin, where PaintReleaseSheet expects it.
QPageLayout PageLayoutOf(const PaperSheet& paper) {
  QPageSize::PageSizeId size = QPageSize::A4;
  if (paper.name == "A3") size = QPageSize::A3;
  if (paper.name == "A2") size = QPageSize::A2;
  if (paper.name == "A1") size = QPageSize::A1;
  return QPageLayout(QPageSize(size), paper.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// `pages` must not be empty, since its first element is read. The first page's layout is set
// before the QPainter begins, while later pages set theirs before newPage.
std::string PdfOf(std::initializer_list<PdfPage> pages, const ReleaseSheetOptions& options) {
  EnsureGuiApplication();
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kPdfResolution);
    writer.setPageLayout(PageLayoutOf(pages.begin()->sheet.paper));
    writer.setTitle(QString::fromStdString(TitleInLanguage(options.titleBlock.title)));
    writer.setCreator(QStringLiteral("Ruvo"));
    QPainter painter(&writer);
    // A painter that failed to begin throws here rather than returning an empty or partial
    // document.
    if (!painter.isActive()) throw UserError(messages::kPictureFailed);
    bool first = true;
    for (const PdfPage& page : pages) {
      if (!first) {
        writer.setPageLayout(PageLayoutOf(page.sheet.paper));
        writer.newPage();
      }
      first = false;
      // The same units-per-mm scale serves every page; each ReleaseSheet places its own drawing on
      // its paper.
      PaintReleaseSheet(painter, page.drawing, page.sheet, kPdfResolution / kMillimetresPerInch);
    }
    painter.end();
  }
  return BytesOf(bytes);
}

std::string SvgOf(const Sheet& sheet) {
  EnsureGuiApplication();
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    // One device unit per mm: the generator writes width and height as size / resolution in mm.
    generator.setResolution(static_cast<int>(kMillimetresPerInch * 1000));
    const QRectF box(0, 0, sheet.extent.width(), sheet.extent.height());
    // Size is in thousandths of a mm against 25400 dots per inch: a 740 mm wide sheet gives 740000
    // dots, that is 740000 / 25400 ≈ 29.13 in, or 740 mm.
    generator.setSize(QSize(static_cast<int>(std::lround(box.width() * 1000)), static_cast<int>(std::lround(box.height() * 1000))));
    // The viewBox counts mm of the sheet, so scale 1 at origin (0, 0) draws the layout one user
    // unit per mm.
    generator.setViewBox(box);
    generator.setTitle(QString::fromUtf8(Translate("LayoutPage", "布管示意图")));
    generator.setDescription(QStringLiteral("Ruvo"));
    QPainter painter(&generator);
    if (!painter.isActive()) throw UserError(messages::kPictureFailed);
    PaintSheet(painter, sheet, SheetPlacement{1, QPointF(0, 0)});
    painter.end();
  }
  return BytesOf(bytes);
}

std::string PngOf(const Sheet& sheet, int width) {
  EnsureGuiApplication();
  // Pixels per mm of the sheet: for width 2000 and a 740 x 688 mm extent, scale ≈ 2.703 and height
  // = lround(1859.46) = 1859.
  const double scale = width / sheet.extent.width();
  const int height = static_cast<int>(std::lround(sheet.extent.height() * scale));
  QImage image(width, height, QImage::Format_RGB32);
  // A null image, as when memory for a very large picture cannot be had, throws rather than
  // painting nothing.
  if (image.isNull()) throw UserError(messages::kPictureFailed);
  image.fill(Qt::white);
  {
    // The painter ends with this block, before the image is converted and saved.
    QPainter painter(&image);
    PaintSheet(painter, sheet, SheetPlacement{scale, QPointF(0, 0)});
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // Black on white: one grey channel holds every pixel, in a third of the bytes.
  if (!image.convertToFormat(QImage::Format_Grayscale8).save(&buffer, "PNG")) {
    throw UserError(messages::kPictureFailed);
  }
  return BytesOf(bytes);
}

}  // namespace

std::string PdfOf(const BuiltLayout& built, const ReleaseSheetOptions& options) {
  // Without baffles, a single page, and the title block as given.
  if (!built.baffles.asked) {
    const ReleaseSheet sheet = ComposeReleaseSheet(built, options);
    const Sheet drawing = SheetOf(built);
    return PdfOf({PdfPage{drawing, sheet}}, options);
  }
  // With baffles, the first page takes the tube sheet's title block; the baffle page is composed
  // from that first ReleaseSheet.
  const TwoPageTitles titles = TwoPageTitlesOf(options.titleBlock);
  ReleaseSheetOptions first = options;
  first.titleBlock = titles.tubeSheet;
  const ReleaseSheet sheet = ComposeReleaseSheet(built, first);
  const BafflePlate plate = BafflePlateOf(built);
  const ReleaseSheet baffleSheet = ComposeBaffleSheet(plate, sheet, titles.baffle);
  const Sheet drawing = SheetOf(built);
  const Sheet baffleDrawing = BaffleSheetOf(plate);
  // The PDF's document title still comes from the caller's options, not from either page's title
  // block.
  return PdfOf({PdfPage{drawing, sheet}, PdfPage{baffleDrawing, baffleSheet}}, options);
}
std::string SvgOf(const BuiltLayout& built, LengthUnit unit) { return SvgOf(SheetOf(built, unit)); }
std::string PngOf(const BuiltLayout& built, int width, LengthUnit unit) { return PngOf(SheetOf(built, unit), width); }

void WritePdf(const std::string& path, const BuiltLayout& built, const ReleaseSheetOptions& options) {
  // The bytes are made in full before WriteFileReplacing runs, so a drawing failure throws before
  // the file is touched.
  WriteFileReplacing(path, PdfOf(built, options));
}
void WriteSvg(const std::string& path, const BuiltLayout& built, LengthUnit unit) {
  WriteFileReplacing(path, SvgOf(built, unit));
}
void WritePng(const std::string& path, const BuiltLayout& built, int width, LengthUnit unit) {
  WriteFileReplacing(path, PngOf(built, width, unit));
}

}  // namespace ruvo::picture

// The files the window writes, over the export and picture writers, and the clipboard's picture.
#include <QCoreApplication>
#include <QPainter>

#include "app/layout_outputs.h"
#include "drawing/sheet.h"
#include "export/bend_schedule.h"
#include "export/drilling_list.h"
#include "export/dxf_writer.h"
#include "export/release_sheet_dxf.h"
#include "picture/picture_writer.h"
#include "picture/sheet_painter.h"
#include "solid/step_file.h"

namespace ruvo::app {
namespace {

// `filter` of context "LayoutOutputs", translated here.
OutputFileKind Kind(const char* filter, const char* suffix) {
  return {QCoreApplication::translate("LayoutOutputs", filter), QString::fromUtf8(suffix)};
}

}  // namespace

std::vector<FileOutput> WindowFileOutputs() {
  using Writer = std::function<void(const std::string&, const LayoutScene&, const OutputSettings&)>;
  // Every file shows the tube sheet as built; a scene before any layout offers none.
  const Writer pdf = [](const std::string& path, const LayoutScene& scene, const OutputSettings& settings) {
    ReleaseSheetOptions sheet = settings.sheet;
    sheet.numbering = settings.drilling.path;  // the hole numbers are the drilling list's
    picture::WritePdf(path, *scene.built, sheet);
  };
  // The pictures' texts in the design's unit, as the release sheet's.
  const Writer svg = [](const std::string& path, const LayoutScene& scene, const OutputSettings& settings) {
    picture::WriteSvg(path, *scene.built, settings.sheet.unit);
  };
  const Writer png = [](const std::string& path, const LayoutScene& scene, const OutputSettings& settings) {
    picture::WritePng(path, *scene.built, picture::kDefaultPngWidth, settings.sheet.unit);
  };
  const Writer dxf = [](const std::string& path, const LayoutScene& scene, const OutputSettings&) {
    WriteDxf(path, *scene.built);
  };
  // ruvo-cli's --dxf-sheet: the tube sheet at true size inside its release sheet.
  const Writer dxfSheet = [](const std::string& path, const LayoutScene& scene, const OutputSettings& settings) {
    ReleaseSheetOptions sheet = settings.sheet;
    sheet.numbering = settings.drilling.path;
    WriteDxfSheet(path, *scene.built, sheet);
  };
  const Writer csv = [](const std::string& path, const LayoutScene& scene, const OutputSettings& settings) {
    WriteDrillingList(path, *scene.built, settings.drilling, settings.sheet.unit);
  };
  // The bends of the U-tubes as built.
  const Writer bends = [](const std::string& path, const LayoutScene& scene, const OutputSettings& settings) {
    WriteBendSchedule(path, *scene.built, settings.sheet.unit);
  };
  // ruvo-cli's --step: the product named as the release drawing's title block names the part.
  const Writer step = [](const std::string& path, const LayoutScene& scene, const OutputSettings& settings) {
    const TitleBlockTexts& block = settings.sheet.titleBlock;
    solid::WriteTubeSheetStep(path, *scene.built, settings.plate,
                              {block.number.empty() ? block.title : block.number, block.title});
  };
  return {
      {QStringLiteral("pdf"), QCoreApplication::translate("LayoutOutputs", "保存为 PDF…"),
       Kind(QT_TRANSLATE_NOOP("LayoutOutputs", "PDF 文件 (*.pdf)"), "pdf"),
       QCoreApplication::translate("LayoutOutputs", "布管图.pdf"), pdf, false, true},
      {QStringLiteral("svg"), QCoreApplication::translate("LayoutOutputs", "保存为 SVG…"),
       Kind(QT_TRANSLATE_NOOP("LayoutOutputs", "SVG 图 (*.svg)"), "svg"),
       QCoreApplication::translate("LayoutOutputs", "布管图.svg"), svg},
      {QStringLiteral("png"), QCoreApplication::translate("LayoutOutputs", "保存为 PNG…"),
       Kind(QT_TRANSLATE_NOOP("LayoutOutputs", "PNG 图片 (*.png)"), "png"),
       QCoreApplication::translate("LayoutOutputs", "布管图.png"), png},
      // In its save dialog also the DXF with the release sheet, chosen by the file type.
      {QStringLiteral("dxf"), QCoreApplication::translate("LayoutOutputs", "导出 DXF…"),
       Kind(QT_TRANSLATE_NOOP("LayoutOutputs", "DXF 图 (*.dxf)"), "dxf"),
       QCoreApplication::translate("LayoutOutputs", "布管图.dxf"), dxf, false, false,
       Kind(QT_TRANSLATE_NOOP("LayoutOutputs", "DXF 图纸，含图框、标题栏和数据表 (*.dxf)"), "dxf"), dxfSheet},
      {QStringLiteral("csv"), QCoreApplication::translate("LayoutOutputs", "导出管孔坐标 (CSV)…"),
       Kind(QT_TRANSLATE_NOOP("LayoutOutputs", "CSV 文件 (*.csv)"), "csv"),
       QCoreApplication::translate("LayoutOutputs", "管孔坐标.csv"), csv, true},
      // Offered for U-tube layouts only (LayoutOutputs::SetAvailable).
      {QStringLiteral("bends"), QCoreApplication::translate("LayoutOutputs", "弯管表…"),
       Kind(QT_TRANSLATE_NOOP("LayoutOutputs", "CSV 文件 (*.csv)"), "csv"),
       QCoreApplication::translate("LayoutOutputs", "弯管表.csv"), bends},
      {QStringLiteral("step"),
       QCoreApplication::translate("LayoutOutputs", "导出 STEP 实体…"),
       Kind(QT_TRANSLATE_NOOP("LayoutOutputs", "STEP 文件 (*.step *.stp)"), "step"),
       QCoreApplication::translate("LayoutOutputs", "管板.step"),
       step,
       false,
       false,
       std::nullopt,
       {},
       true},
  };
}

QImage ClipboardPicture(const LayoutScene& scene) {
  // The PNG file's picture, without its encoding.
  const Sheet& sheet = scene.sheet;
  const double scale = picture::kDefaultPngWidth / sheet.extent.width();
  QImage image(picture::kDefaultPngWidth, static_cast<int>(std::lround(sheet.extent.height() * scale)),
               QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  picture::PaintSheet(painter, sheet, picture::SheetPlacement{scale, QPointF(0, 0)});
  return image;
}

}  // namespace ruvo::app

// The pictures' sizes: SVG at true size in mm, PNG at the width asked for, PDF refused beyond A3;
// elements added to the sheet painted.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QString>
#include <cmath>
#include <string>

#include "base/messages.h"
#include "base/user_error.h"
#include "built/built_layout.h"
#include "drawing/sheet.h"
#include "geometry/frame.h"
#include "geometry/view_transform.h"
#include "picture/gui_application.h"
#include "picture/picture_writer.h"
#include "picture/release_painter.h"
#include "picture/sheet_painter.h"
#include "support/layout_fixture.h"

namespace ruvo::picture {
namespace {

double Attribute(const QString& svg, const QString& pattern) {
  const QRegularExpressionMatch match = QRegularExpression(pattern).match(svg);
  EXPECT_TRUE(match.hasMatch()) << pattern.toStdString();
  return match.captured(1).toDouble();
}

TEST(Pictures, SvgIsTheSheetInMillimetres) {
  for (const char* Ds : {"800", "1200", "4200"}) {
    RequestTexts texts;
    texts.Ds = Ds;
    texts.d0 = "57";  // few tubes, whatever the shell
    texts.Pt = "72";
    const BuiltLayout built = UneditedTubeSheet(test::LayOut(texts));
    const LayoutResult& result = built.layout;
    const SheetBox extent = SheetOf(built).extent;
    const QString svg = QString::fromStdString(SvgOf(built));
    // The generator writes six significant digits.
    const double tolerance = 1e-5 * extent.width();
    EXPECT_NEAR(Attribute(svg, R"re(<svg width="([0-9.]+)mm")re"), extent.width(), tolerance) << Ds;
    EXPECT_NEAR(Attribute(svg, R"re(height="([0-9.]+)mm")re"), extent.height(), tolerance) << Ds;
    EXPECT_NEAR(Attribute(svg, R"re(viewBox="0 0 ([0-9.]+) )re"), extent.width(), tolerance) << Ds;
    EXPECT_NEAR(Attribute(svg, R"re(viewBox="0 0 [0-9.]+ ([0-9.]+)")re"), extent.height(), tolerance) << Ds;
    // The shell where the window's diagram has it, a pixel being the sheet's pixel in mm.
    const double pixel = SheetOf(built).pixel;
    const Pixel centre = DiagramView(kDiagramFrame, result.LayoutShellDiameter).WorldToPixel(0, 0);
    const QRegularExpressionMatch shell =
        QRegularExpression(R"re(<circle cx="([0-9.]+)" cy="([0-9.]+)" r="([0-9.]+)"/>)re").match(svg);
    ASSERT_TRUE(shell.hasMatch());
    EXPECT_NEAR(shell.captured(1).toDouble(), centre.x * pixel, tolerance) << Ds;
    EXPECT_NEAR(shell.captured(2).toDouble(), centre.y * pixel, tolerance) << Ds;
    EXPECT_NEAR(shell.captured(3).toDouble(), result.LayoutShellDiameter / 2, tolerance) << Ds;
  }
}

TEST(Pictures, PngIsAsWideAsAskedInTheSheetsProportion) {
  const BuiltLayout result = UneditedTubeSheet(test::LayOut());
  for (int width : {1, 37, 740, 2000}) {
    QImage image;
    ASSERT_TRUE(image.loadFromData(QByteArray::fromStdString(PngOf(result, width)), "PNG")) << width;
    EXPECT_EQ(image.width(), width);
    EXPECT_EQ(image.height(), std::lround(width * 688.0 / 740.0)) << width;
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255)) << "white ground";
  }
}

// A scale that the paper asked for cannot hold is refused; without a paper a sheet is found.
TEST(Pictures, PdfBeyondThePaperIsRefused) {
  const BuiltLayout result = UneditedTubeSheet(test::LayOut());
  EXPECT_EQ(PdfOf(result, {.scale = 2}).substr(0, 5), "%PDF-");
  try {
    PdfOf(result, {.scale = 2, .paper = PaperRequest{"A4", std::nullopt}});
    ADD_FAILURE() << "no error";
  } catch (const UserError& e) {
    EXPECT_EQ(e.shownText(), std::string(messages::kDrawingBeyondPaper) + ".");
  }
}

// An element added to the sheet is painted with no change to the painter: a rectangle in the empty
// corner of the sheet shows on its layer's pen, and nothing else of the picture moves.
TEST(Pictures, ElementsAddedToTheSheetArePainted) {
  EnsureGuiApplication();  // the fonts of the texts
  const BuiltLayout result = UneditedTubeSheet(test::LayOut());
  Sheet sheet = SheetOf(result);
  const SheetBox& e = sheet.extent;
  auto paint = [&](const Sheet& s) {
    QImage image(740, 688, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintSheet(painter, s, SheetPlacement{740 / e.width(), QPointF(0, 0)});
    return image;
  };
  const QImage before = paint(sheet);
  // 20 x 10 pixels near the top-right corner, outside the shell.
  const double p = sheet.pixel;
  const double left = e.right - 40 * p, top = e.top - 10 * p;
  sheet.layers.push_back({"IMPINGEMENT", 3, LineType::Continuous, 2});
  sheet.shapes.push_back({{{left, top}, {left + 20 * p, top}, {left + 20 * p, top - 10 * p}, {left, top - 10 * p}},
                          true, "IMPINGEMENT"});
  const QImage after = paint(sheet);
  EXPECT_EQ(before.pixel(710, 10), qRgb(255, 255, 255));
  EXPECT_LT(qGray(after.pixel(710, 10)), 128) << "the rectangle's top side";
  EXPECT_LT(qGray(after.pixel(700, 15)), 128) << "its left side";
  EXPECT_EQ(after.pixel(710, 15), qRgb(255, 255, 255)) << "open inside";
  EXPECT_EQ(before.copy(0, 100, 740, 588), after.copy(0, 100, 740, 588));
}

// The release drawing paints the sheet it is given: of a tube sheet as built, the impingement plate.
TEST(Pictures, TheReleaseDrawingPaintsTheTubeSheetAsBuilt) {
  EnsureGuiApplication();
  const LayoutResult layout = test::LayOut();
  TubeSheetEdits edits;
  edits.components.impingement = ImpingementRequest{200, NozzleSide::Top};
  const BuiltLayout built = BuildTubeSheet(BaseLayout(layout), edits);
  const ReleaseSheet release = ComposeReleaseSheet(built);
  constexpr double kUnits = 8;  // pixels per mm of paper
  auto paint = [&](const Sheet& layoutSheet) {
    QImage image(static_cast<int>(release.paper.width * kUnits), static_cast<int>(release.paper.height * kUnits),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintReleaseSheet(painter, layoutSheet, release, kUnits);
    return image;
  };
  const QImage asBuilt = paint(SheetOf(built));
  const BuiltLayout unedited = UneditedTubeSheet(layout);
  const QImage laidOut = paint(SheetOf(unedited));
  // Points along the plate's edge toward the nozzle, on paper.
  const ImpingementPlate& plate = *built.plate;
  int onPlate = 0, onLayout = 0, points = 0;
  for (double x = plate.left + 5; x < plate.right - 5; x += 10, ++points) {
    const QPoint at(static_cast<int>(std::lround(release.PaperX(x) * kUnits)),
                    static_cast<int>(std::lround((release.paper.height - release.PaperY(plate.top)) * kUnits)));
    onPlate += qGray(asBuilt.pixel(at)) < 128;
    onLayout += qGray(laidOut.pixel(at)) < 128;
  }
  EXPECT_EQ(onPlate, points);
  EXPECT_LT(onLayout, points);
}

}  // namespace
}  // namespace ruvo::picture

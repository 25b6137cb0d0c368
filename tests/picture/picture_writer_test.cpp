// The pictures' sizes: SVG at true size in mm, PNG at the width asked for, PDF refused beyond A3.
#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>
#include <QString>
#include <cmath>
#include <string>

#include "base/messages.h"
#include "base/user_error.h"
#include "drawing/frame.h"
#include "drawing/sheet.h"
#include "drawing/view_transform.h"
#include "picture/picture_writer.h"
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
    const LayoutResult result = test::LayOut(texts);
    const SheetBox extent = SheetOf(result).extent;
    const QString svg = QString::fromStdString(SvgOf(result));
    // The generator writes six significant digits.
    const double tolerance = 1e-5 * extent.width();
    EXPECT_NEAR(Attribute(svg, R"re(<svg width="([0-9.]+)mm")re"), extent.width(), tolerance) << Ds;
    EXPECT_NEAR(Attribute(svg, R"re(height="([0-9.]+)mm")re"), extent.height(), tolerance) << Ds;
    EXPECT_NEAR(Attribute(svg, R"re(viewBox="0 0 ([0-9.]+) )re"), extent.width(), tolerance) << Ds;
    EXPECT_NEAR(Attribute(svg, R"re(viewBox="0 0 [0-9.]+ ([0-9.]+)")re"), extent.height(), tolerance) << Ds;
    // The shell where the window's diagram has it, a pixel being the sheet's pixel in mm.
    const double pixel = SheetOf(result).pixel;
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
  const LayoutResult result = test::LayOut();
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
  const LayoutResult result = test::LayOut();
  EXPECT_EQ(PdfOf(result, {.scale = 2}).substr(0, 5), "%PDF-");
  try {
    PdfOf(result, {.scale = 2, .paper = PaperRequest{"A4", std::nullopt}});
    ADD_FAILURE() << "no error";
  } catch (const UserError& e) {
    EXPECT_EQ(e.shownText(), std::string(messages::kDrawingBeyondPaper) + ".");
  }
}

}  // namespace
}  // namespace ruvo::picture

// The window's canvas: where its ellipses, lines and texts land in the picture, that it draws only
// black, white and the panel colour, and the AND stamping of the logo.
#include <QImage>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#include "app/artwork.h"
#include "app/form_vorn.h"
#include "app/logo_stamp.h"
#include "app/qt_drawing_surface.h"

using ruvo::ClientRect;
using ruvo::PenStyle;
using ruvo::app::kPanelColour;
using ruvo::app::QtDrawingSurface;

namespace {

constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;

QImage Canvas(int width = 120, int height = 80) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::red);  // Refresh must cover this
  return image;
}

// The smallest rectangle holding every pixel that is not the panel colour.
QRect InkBounds(const QImage& image) {
  QRect bounds;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != kPanelColour) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
}

int CountInRow(const QImage& image, int y, QRgb colour) {
  int count = 0;
  for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == colour ? 1 : 0;
  return count;
}

}  // namespace

class QtSurfaceTest : public QObject {
  Q_OBJECT

 private slots:
  void reportsItsSizeAndRefreshesToThePanelColour() {
    QImage image = Canvas(740, 688);
    {
      QtDrawingSurface surface(image, ruvo::app::TFormVORN::WindowFont());
      const ClientRect rect = surface.GetClientRect();
      QCOMPARE(rect.left, 0);
      QCOMPARE(rect.top, 0);
      QCOMPARE(rect.right, 740);
      QCOMPARE(rect.bottom, 688);
      surface.Refresh();
    }
    QCOMPARE(InkBounds(image), QRect());
    QCOMPARE(image.pixel(0, 0), kPanelColour);
    QCOMPARE(QColor(kPanelColour), QColor(192, 220, 192));
  }

  // The box runs from x1 to x2 - 1 and y1 to y2 - 1, corners in either order, outline black, inside white.
  void ellipseFillsItsBoxWithoutTheRightAndBottomEdges() {
    QImage image = Canvas();
    {
      QtDrawingSurface surface(image, ruvo::app::TFormVORN::WindowFont());
      surface.Refresh();
      surface.Ellipse(40, 10, 20, 40);
    }
    QCOMPARE(InkBounds(image), QRect(QPoint(20, 10), QPoint(39, 39)));
    QCOMPARE(image.pixel(20, 25), kBlack);
    QCOMPARE(image.pixel(39, 25), kBlack);
    QCOMPARE(image.pixel(30, 10), kBlack);
    QCOMPARE(image.pixel(30, 39), kBlack);
    QCOMPARE(image.pixel(30, 25), kWhite);
    QCOMPARE(image.pixel(20, 10), kPanelColour);  // the box's corner lies outside the circle
  }

  // The same rule for every size and shape of box, so a tube is drawn the same wherever it lies.
  void ellipseBoxRuleHoldsForEverySize() {
    for (int width = 1; width <= 40; ++width) {
      for (const int height : {width, width + 1, width + 3}) {
        QImage image = Canvas();
        {
          QtDrawingSurface surface(image, ruvo::app::TFormVORN::WindowFont());
          surface.Refresh();
          surface.Ellipse(10, 10, 10 + width, 10 + height);
        }
        QCOMPARE(InkBounds(image), QRect(10, 10, width, height));
      }
    }
  }

  // Boxes one pixel across are set straight into the image: the same pixels as the painter's black
  // fill, also where a box runs off the image, and in the painter's order with what is drawn around.
  void thinBoxesAreThePaintersBlackFill() {
    const QRect boxes[] = {{10, 10, 1, 1}, {20, 5, 1, 7}, {30, 40, 9, 1}, {-1, 3, 1, 4},
                           {118, 70, 5, 1}, {50, 78, 1, 6}, {-4, -4, 5, 1}, {60, -2, 1, 3}};
    QImage direct = Canvas();
    QImage painted = Canvas();
    {
      QtDrawingSurface surface(direct, ruvo::app::TFormVORN::WindowFont());
      surface.Refresh();
      surface.Ellipse(25, 0, 45, 20);  // a white-filled ellipse the thin boxes partly cover
      for (const QRect& box : boxes) surface.Ellipse(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
      surface.Ellipse(8, 8, 13, 13);  // drawn over a thin box
    }
    {
      QtDrawingSurface surface(painted, ruvo::app::TFormVORN::WindowFont());
      surface.Refresh();
      surface.Ellipse(25, 0, 45, 20);
    }
    {
      QPainter painter(&painted);
      for (const QRect& box : boxes) painter.fillRect(box, Qt::black);
    }
    {
      QtDrawingSurface surface(painted, ruvo::app::TFormVORN::WindowFont());
      surface.Ellipse(8, 8, 13, 13);
    }
    QCOMPARE(direct, painted);
  }

  void emptyEllipseDrawsNothing() {
    QImage image = Canvas();
    {
      QtDrawingSurface surface(image, ruvo::app::TFormVORN::WindowFont());
      surface.Refresh();
      surface.Ellipse(30, 30, 30, 50);
    }
    QCOMPARE(InkBounds(image), QRect());
  }

  void linesRunFromTheCurrentPoint() {
    QImage image = Canvas();
    {
      QtDrawingSurface surface(image, ruvo::app::TFormVORN::WindowFont());
      surface.Refresh();
      surface.MoveTo(10, 20);
      surface.LineTo(50, 20);
      surface.LineTo(50, 60);
    }
    QCOMPARE(InkBounds(image), QRect(QPoint(10, 20), QPoint(50, 59)));
    QCOMPARE(image.pixel(10, 20), kBlack);
    QCOMPARE(image.pixel(50, 40), kBlack);
    QCOMPARE(image.pixel(30, 40), kPanelColour);
  }

  void penWidthAndDashDotStyle() {
    QImage image = Canvas(200, 80);
    {
      QtDrawingSurface surface(image, ruvo::app::TFormVORN::WindowFont());
      surface.Refresh();
      surface.MoveTo(0, 10);
      surface.LineTo(200, 10);
      surface.SetPenStyle(PenStyle::DashDot);
      surface.MoveTo(0, 30);
      surface.LineTo(200, 30);
      surface.SetPenStyle(PenStyle::Solid);
      surface.SetPenWidth(2);
      surface.MoveTo(0, 50);
      surface.LineTo(200, 50);
    }
    QCOMPARE(CountInRow(image, 10, kBlack), 200);
    const int dashDot = CountInRow(image, 30, kBlack);
    QVERIFY2(dashDot > 60 && dashDot < 180, qPrintable(QString::number(dashDot)));
    QCOMPARE(CountInRow(image, 29, kBlack) + CountInRow(image, 31, kBlack), 0);
    int thickRows = 0;
    for (int y = 45; y < 56; ++y) thickRows += CountInRow(image, y, kBlack) > 0 ? 1 : 0;
    QCOMPARE(thickRows, 2);
  }

  // A text's point is its top-left corner, and it stands on an opaque white ground.
  void textOutAtItsTopLeftCornerOnWhite() {
    QImage image = Canvas(200, 80);
    {
      QtDrawingSurface surface(image, ruvo::app::TFormVORN::WindowFont());
      surface.Refresh();
      surface.TextOut(30, 20, "布管数:475");
    }
    const QRect ink = InkBounds(image);
    QCOMPARE(ink.topLeft(), QPoint(30, 20));
    QVERIFY(ink.width() > 40);
    QVERIFY(ink.height() >= 12 && ink.height() <= 20);
    QCOMPARE(image.pixel(30, 20), kWhite);
    bool black = false;
    for (int y = ink.top(); y <= ink.bottom(); ++y) black = black || CountInRow(image, y, kBlack) > 0;
    QVERIFY(black);
  }

  // No smoothing: a whole diagram's worth of shapes and texts uses three colours only.
  void drawsWithoutAntiAliasing() {
    QImage image = Canvas(300, 200);
    {
      QtDrawingSurface surface(image, ruvo::app::TFormVORN::WindowFont());
      surface.Refresh();
      surface.SetPenWidth(2);
      surface.Ellipse(5, 5, 195, 195);
      surface.SetPenWidth(1);
      for (int i = 0; i < 8; ++i) surface.Ellipse(30 + 17 * i, 90, 47 + 17 * i, 107);
      surface.SetPenStyle(PenStyle::DashDot);
      surface.MoveTo(0, 3);
      surface.LineTo(299, 190);
      surface.TextOut(200, 20, "限定园直径:755");
      surface.TextOut(200, 40, "Ruvo 12,5");
    }
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    }
    QCOMPARE(colours, (QSet<QRgb>{kBlack, kWhite, kPanelColour}));
  }

  void logoStampCornersOfTheWindowsDiagram() {
    const auto corners = ruvo::app::LogoStampCorners(QSize(740, 688), QSize(177, 28));
    const QPoint expected[] = {{310, 69},  {281, 138}, {310, 206}, {281, 275},
                               {310, 344}, {281, 413}, {310, 482}, {281, 550}};
    for (size_t i = 0; i < corners.size(); ++i) QCOMPARE(corners[i], expected[i]);
  }

  void logoIsItsOwnSizeWithDarkInkOnWhite() {
    const QImage logo = ruvo::app::LogoPicture();
    QCOMPARE(logo.size(), QSize(177, 28));
    int white = 0;
    int dark = 0;
    for (int y = 0; y < logo.height(); ++y) {
      for (int x = 0; x < logo.width(); ++x) {
        const QRgb p = logo.pixel(x, y);
        white += p == kWhite ? 1 : 0;
        dark += qGray(p) < 160 ? 1 : 0;
      }
    }
    QVERIFY(white > logo.width() * logo.height() / 2);
    QVERIFY(dark > 200);
  }

  // Each pixel under a stamp becomes itself AND the logo: unchanged under white, darker under ink,
  // never lighter; every pixel outside the eight stamps stays as it was.
  void stampingAndsTheLogoIntoThePicture() {
    QImage picture(740, 688, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x)
        picture.setPixel(x, y, 0xFF000000 | random.bounded(0x1000000u));
    }
    const QImage before = picture;
    const QImage logo = ruvo::app::LogoPicture();
    ruvo::app::StampLogo(picture, logo);

    QImage expected = before;
    for (const QPoint& corner : ruvo::app::LogoStampCorners(picture.size(), logo.size())) {
      for (int y = 0; y < logo.height(); ++y) {
        for (int x = 0; x < logo.width(); ++x) {
          const QPoint at = corner + QPoint(x, y);
          const QRgb under = expected.pixel(at);
          const QRgb ink = logo.pixel(x, y);
          if (ink == kWhite) continue;
          expected.setPixel(at, under & ink);
        }
      }
    }
    QCOMPARE(picture, expected);
    // The first stamp in particular: dark logo pixels have darkened, white ones left the picture alone.
    int darkened = 0;
    for (int y = 0; y < logo.height(); ++y) {
      for (int x = 0; x < logo.width(); ++x) {
        const QPoint at = QPoint(310, 69) + QPoint(x, y);
        if (logo.pixel(x, y) == kWhite) {
          QCOMPARE(picture.pixel(at), before.pixel(at));
        } else {
          const QRgb now = picture.pixel(at);
          const QRgb was = before.pixel(at);
          QVERIFY(qRed(now) <= qRed(was) && qGreen(now) <= qGreen(was) && qBlue(now) <= qBlue(was));
          darkened += picture.pixel(at) != before.pixel(at) ? 1 : 0;
        }
      }
    }
    QVERIFY(darkened > 100);
  }

  void stampsAreClippedToASmallPicture() {
    QImage picture(200, 40, QImage::Format_RGB32);
    picture.fill(Qt::white);
    ruvo::app::StampLogo(picture, ruvo::app::LogoPicture());
    QCOMPARE(picture.size(), QSize(200, 40));
  }
};

QTEST_MAIN(QtSurfaceTest)
#include "qt_surface_test.moc"

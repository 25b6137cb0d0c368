// The layout view: zoom about the cursor within its limits, fit and 100 %, panning, the tube under
// the cursor in the status bar, the pass colours and counts, and following every new layout of the
// main window (layout button, shift buttons, the export's re-layout), opened by double-click.
#include "app/layout_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <memory>
#include <numeric>
#include <tuple>

#include "app/layout_outputs.h"
#include "app/layout_painter.h"
#include "app/layout_view_controls.h"
#include "app/tube_sheet_panel.h"
#include "engine/compartments.h"
#include "engine/pass_balance_text.h"
#include "form_window.h"
#include "support/layout_fixture.h"

using ruvo::LayoutResult;
using ruvo::RequestTexts;
using ruvo::app::LayoutCanvas;
using ruvo::app::LayoutScene;
using ruvo::app::LayoutView;
using ruvo::app::LayoutViewport;
using ruvo::app::SharedScene;
using ruvo::app::test::FormWindow;
using ruvo::app::test::ui;

namespace {

SharedScene SceneOf(const RequestTexts& texts) {
  return std::make_shared<const LayoutScene>(ruvo::test::LayOut(texts));
}

// A shown view of `scene`, its canvas 800 x 600 pixels.
std::unique_ptr<LayoutView> ShowView(const SharedScene& scene) {
  auto view = std::make_unique<LayoutView>(nullptr, '.');
  view->SetScene(scene);
  view->show();
  if (!QTest::qWaitForWindowExposed(view.get())) qFatal("the view did not show");
  view->canvas()->resize(800, 600);
  view->canvas()->FitAll();
  return view;
}

void Wheel(QWidget* widget, QPointF at, int angle) {
  QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &event);
}

void ExpectSamePoint(QPointF actual, QPointF expected, double tolerance) {
  QVERIFY2(std::abs(actual.x() - expected.x()) <= tolerance && std::abs(actual.y() - expected.y()) <= tolerance,
           qPrintable(QStringLiteral("(%1, %2) != (%3, %4)")
                          .arg(actual.x()).arg(actual.y()).arg(expected.x()).arg(expected.y())));
}

// A length as the status bar writes it: two decimals at most, no trailing zeros.
QString Millimetres(double v) {
  QString text = QString::number(std::abs(v) < 0.005 ? 0.0 : v, 'f', 2);
  if (text.contains(QLatin1Char('.'))) {
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  }
  return text;
}

// Tubes k in drilling order, counted here from the table: rows from the top, left to right.
std::vector<int> RowOrder(const LayoutResult& result) {
  std::vector<int> order(static_cast<size_t>(result.tubeCount));
  std::iota(order.begin(), order.end(), 1);
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    return std::make_tuple(-result.Tube(a).y, result.Tube(a).x) < std::make_tuple(-result.Tube(b).y, result.Tube(b).x);
  });
  return order;
}

}  // namespace

class LayoutViewTest : public QObject {
  Q_OBJECT

 private slots:
  // The wheel zooms by 1.25 per notch; the mm under the cursor stays under it.
  void wheelZoomsAboutTheCursor_data() {
    QTest::addColumn<QPointF>("cursor");
    QTest::addColumn<int>("angle");
    QTest::newRow("centre, in") << QPointF(400, 300) << 120;
    QTest::newRow("corner, in twice") << QPointF(37, 561) << 240;
    QTest::newRow("off the shell, in") << QPointF(790, 10) << 120;
    QTest::newRow("left, out") << QPointF(120, 300) << -120;
  }
  void wheelZoomsAboutTheCursor() {
    QFETCH(QPointF, cursor);
    QFETCH(int, angle);
    const auto view = ShowView(SceneOf(RequestTexts{.pass = "6"}));
    LayoutCanvas* canvas = view->canvas();
    canvas->ZoomAt(QPointF(400, 300), 2);  // room to zoom out too
    const LayoutViewport before = canvas->viewport();
    const QPointF world = before.ToWorld(cursor);
    const QImage picture = canvas->Picture();
    Wheel(canvas, cursor, angle);
    QCOMPARE(canvas->viewport().scale, before.scale * std::pow(1.25, angle / 120.0));
    ExpectSamePoint(canvas->viewport().ToWorld(cursor), world, 1e-9);
    QVERIFY(canvas->Picture() != picture);
  }

  // From half the whole sheet to about three pitches across; F and Home fit, 1 is one mm per mm.
  void zoomLimitsFitAndActualSize() {
    const auto view = ShowView(SceneOf(RequestTexts{.pass = "1"}));
    LayoutCanvas* canvas = view->canvas();
    const LayoutViewport fit = canvas->viewport();
    QCOMPARE(fit.scale, (600.0 - 2 * 16) / 800);
    for (int i = 0; i < 40; ++i) Wheel(canvas, QPointF(200, 200), 120);
    QCOMPARE(canvas->viewport().scale, 600 / (3 * 32.0));
    for (int i = 0; i < 80; ++i) Wheel(canvas, QPointF(200, 200), -120);
    QCOMPARE(canvas->viewport().scale, fit.scale / 2);
    for (Qt::Key key : {Qt::Key_F, Qt::Key_Home}) {
      canvas->PanBy(QPointF(33, -20));
      QTest::keyClick(view.get(), key);
      QCOMPARE(canvas->viewport().scale, fit.scale);
      QCOMPARE(canvas->viewport().origin, fit.origin);
    }
    QTest::keyClick(view.get(), Qt::Key_1);
    QCOMPARE(canvas->viewport().scale, canvas->logicalDpiX() / 25.4);
  }

  void draggingPans() {
    const auto view = ShowView(SceneOf(RequestTexts{.pass = "1"}));
    LayoutCanvas* canvas = view->canvas();
    const QPointF origin = canvas->viewport().origin;
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    QTest::mouseMove(canvas, QPoint(340, 270));
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(340, 270));
    QCOMPARE(canvas->viewport().origin, origin + QPointF(40, -30));
  }

  // The status bar names the tube under the cursor: drilling number, x and y, row and column, pass.
  void hoverReportsTheTubeUnderTheCursor_data() {
    QTest::addColumn<QString>("pass");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("position");  // in drilling order, from 0; negative: from the end
    QTest::newRow("first hole") << "1" << 1.0 << 0;
    QTest::newRow("last hole") << "1" << 1.0 << -1;
    QTest::newRow("middle, zoomed") << "6" << 6.0 << 240;
    QTest::newRow("8-2, zoomed") << "8-2" << 3.0 << 100;
  }
  void hoverReportsTheTubeUnderTheCursor() {
    QFETCH(QString, pass);
    QFETCH(double, zoom);
    QFETCH(int, position);
    const SharedScene scene = SceneOf(RequestTexts{.pass = pass.toStdString()});
    const LayoutResult& result = scene->result;
    const std::vector<int> order = RowOrder(result);
    const int p = position >= 0 ? position : result.tubeCount + position;
    const int k = order[static_cast<size_t>(p)];
    const auto view = ShowView(scene);
    LayoutCanvas* canvas = view->canvas();
    canvas->ZoomAt(canvas->viewport().ToPixel(result.Tube(k).x, result.Tube(k).y), zoom);
    QTest::mouseMove(canvas, canvas->viewport().ToPixel(result.Tube(k).x, result.Tube(k).y).toPoint());
    QCOMPARE(canvas->hoveredTube(), k);
    int row = 1;
    int rowStart = 0;
    for (int i = 1; i <= p; ++i) {
      if (result.Tube(order[static_cast<size_t>(i)]).y != result.Tube(order[static_cast<size_t>(i - 1)]).y) {
        ++row;
        rowStart = i;
      }
    }
    const int compartment = ruvo::TubeCompartments(result)[static_cast<size_t>(k - 1)];
    auto mm = [](double v) {
      QString text = QString::number(std::abs(v) < 0.005 ? 0.0 : v, 'f', 2);
      while (text.endsWith(QLatin1Char('0'))) text.chop(1);
      if (text.endsWith(QLatin1Char('.'))) text.chop(1);
      return text;
    };
    QCOMPARE(view->statusText(), QString::fromUtf8("孔号 %1 / %2    x = %3 mm, y = %4 mm    第 %5 行, 第 %6 列    第 %7 程")
                                     .arg(p + 1)
                                     .arg(result.tubeCount)
                                     .arg(mm(result.Tube(k).x), mm(result.Tube(k).y))
                                     .arg(row)
                                     .arg(p - rowStart + 1)
                                     .arg(compartment));
  }

  // With a serpentine list from the upper-left corner the status bar names a hole as that list does:
  // the second row's rightmost hole is drilled first in its row; x from the left, y down from the top.
  void hoverFollowsTheDrillingListsOrderAndOrigin() {
    const ruvo::DrillingListOptions drilling{ruvo::DrillingPath::Serpentine, ruvo::DrillingOrigin::UpperLeft};
    const auto scene = std::make_shared<const LayoutScene>(ruvo::test::LayOut(RequestTexts{.pass = "1"}), drilling);
    const LayoutResult& result = scene->result;
    const auto& row = scene->index.rows().at(1);
    const int k = scene->index.TubeAt(row.first + row.count - 1);
    const auto view = ShowView(scene);
    LayoutCanvas* canvas = view->canvas();
    const QPointF at = canvas->viewport().ToPixel(result.Tube(k).x, result.Tube(k).y);
    canvas->ZoomAt(at, 4);
    QTest::mouseMove(canvas, canvas->viewport().ToPixel(result.Tube(k).x, result.Tube(k).y).toPoint());
    QCOMPARE(canvas->hoveredTube(), k);
    const QString expected = QString::fromUtf8("孔号 %1 / %2    x = %3 mm, y = %4 mm    第 2 行, 第 %5 列")
                                 .arg(row.first + 1)
                                 .arg(result.tubeCount)
                                 .arg(Millimetres(result.Tube(k).x + 400), Millimetres(400 - result.Tube(k).y))
                                 .arg(row.count);
    QVERIFY2(view->statusText().startsWith(expected), qPrintable(view->statusText() + " / " + expected));
  }

  // Between tubes, once they are large, nothing is picked and the cursor's mm are shown.
  void hoverBetweenTubesShowsTheCursor() {
    const SharedScene scene = SceneOf(RequestTexts{.pass = "1"});
    const auto view = ShowView(scene);
    LayoutCanvas* canvas = view->canvas();
    canvas->ZoomAt(QPointF(400, 300), 8);
    const ruvo::CircleRecord& a = scene->result.Tube(1);
    const QPointF between = canvas->viewport().ToPixel(a.x + scene->result.request.Pt / 2, a.y);
    QTest::mouseMove(canvas, between.toPoint());
    QCOMPARE(canvas->hoveredTube(), 0);
    QVERIFY2(view->statusText().startsWith(QString::fromUtf8("光标 x = ")), qPrintable(view->statusText()));
  }

  // Six passes: the counts beside the drawing, and the colours can be switched off.
  void passCountsAndColours() {
    const SharedScene scene = SceneOf(RequestTexts{.pass = "6"});
    const auto view = ShowView(scene);
    const QString counts = view->passCountsText();
    const std::vector<int> expected{71, 71, 75, 75, 71, 71};
    QCOMPARE(scene->balance.tubes, expected);
    for (size_t c = 0; c < expected.size(); ++c) {
      QVERIFY2(counts.contains(QString::fromUtf8("第 %1 程</td><td align=\"right\">%2").arg(c + 1).arg(expected[c])),
               qPrintable(counts));
    }
    const QImage coloured = view->canvas()->Picture();
    view->coloursAction()->trigger();
    QVERIFY(!view->canvas()->passColours());
    const QImage plain = view->canvas()->Picture();
    QVERIFY(plain != coloured);
    view->coloursAction()->trigger();
    QCOMPARE(view->canvas()->Picture(), coloured);
  }

  // The view draws what the sheet holds in its layers' screen looks: a shape on a layer of its own
  // shows in that layer's colour with no change to the view, and not at all where the layer is hidden
  // (as the text layer is).
  void drawsTheSheetInItsLayersScreenLooks() {
    const auto scene = std::make_shared<LayoutScene>(ruvo::test::LayOut(RequestTexts{}));
    const QSize size(400, 400);
    const LayoutViewport view = LayoutViewport::Fit(scene->ShellRadius(), QRectF(QPointF(0, 0), QSizeF(size)), 16);
    constexpr QRgb kMarker = 0x00C000;
    const auto marked = [&] {
      const QImage picture = ruvo::app::RenderLayout(*scene, view, size, 1, {});
      int pixels = 0;
      for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) pixels += (picture.pixel(x, y) & 0xFFFFFF) == kMarker ? 1 : 0;
      }
      return pixels;
    };
    QCOMPARE(marked(), 0);
    scene->sheet.layers.push_back({.name = "MARKER", .screen = {.colour = kMarker, .width = 3}});
    scene->sheet.shapes.push_back({{{-200, 100}, {200, 100}}, false, "MARKER"});
    // 400 mm at about 0.46 pixels per mm, two or three pixels wide.
    QVERIFY2(marked() > 300, qPrintable(QString::number(marked())));
    scene->sheet.layers.back().screen.shown = false;
    QCOMPARE(marked(), 0);
  }

  // With a tube length: the legend ends in the length and the area, each pass's area beside its tubes.
  void heatTransferAreaInTheLegendAndPerPass() {
    RequestTexts texts{.pass = "6"};
    QVERIFY(!ShowView(SceneOf(texts))->legendText().contains(QString::fromUtf8("换热面积")));
    texts.tubeLength = "6000";
    const auto view = ShowView(SceneOf(texts));
    // 434 tubes: π · 0.025 · 6 · 434 = 204.52 m²; 71 tubes 33.46 m², 75 tubes 35.34 m².
    QVERIFY2(view->legendText().endsWith(QString::fromUtf8("\n管长:6000 mm\n换热面积:204.52 m²")),
             qPrintable(view->legendText()));
    const QString counts = view->passCountsText();
    QVERIFY2(counts.contains(QString::fromUtf8("第 1 程</td><td align=\"right\">71</td><td align=\"right\">33.46 m²")),
             qPrintable(counts));
    QVERIFY2(counts.contains(QString::fromUtf8("第 3 程</td><td align=\"right\">75</td><td align=\"right\">35.34 m²")),
             qPrintable(counts));
  }

  // Double-click on the diagram opens the view on the last layout; 查看… does too.
  void doubleClickOrTheButtonOpensTheView() {
    FormWindow window;
    window.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window.form));
    ui(window.form).btDo->click();
    QCOMPARE(window.form.viewControls()->view(), nullptr);
    QTest::mouseDClick(ui(window.form).PaintBox1, Qt::LeftButton, Qt::NoModifier, QPoint(370, 344));
    LayoutView* view = window.form.viewControls()->view();
    QVERIFY(view != nullptr);
    QVERIFY(view->isVisible());
    QCOMPARE(view->canvas()->scene()->result.CircleTable, window.form.lastLayout().CircleTable);
    view->close();
    window.form.viewControls()->viewButton()->click();
    QVERIFY(view->isVisible());
  }

  // Every new layout reaches the open view: the layout button, the shift buttons, the export.
  void followsEveryNewLayout() {
    FormWindow window;
    ruvo::app::TFormVORN& form = window.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.viewControls()->OpenView();
    LayoutView* view = form.viewControls()->view();
    QCOMPARE(view->statusText(), QString::fromUtf8("尚无布管"));
    auto shown = [&] { return view->canvas()->scene()->result.CircleTable; };

    ui(form).btDo->click();
    QCOMPARE(shown(), form.lastLayout().CircleTable);
    QImage before = view->canvas()->Picture();
    ui(form).edDs->setText(QStringLiteral("600"));
    ui(form).btDo->click();
    QCOMPARE(view->canvas()->scene()->result.LayoutShellDiameter, 600.0);
    QVERIFY(view->canvas()->Picture() != before);

    ui(form).cbPass->setCurrentIndex(6);  // 12 passes: the shift buttons work
    ui(form).btDo->click();
    before = view->canvas()->Picture();
    // At 600 mm a shift of 0.01 leaves every tube where it was, and so the plates, which run where the
    // tubes leave room; the second one moves the outer column lane's tubes.
    ui(form).SBRight->click();
    QCOMPARE(shown(), form.lastLayout().CircleTable);
    ui(form).SBRight->click();
    QCOMPARE(shown(), form.lastLayout().CircleTable);
    QVERIFY(view->canvas()->Picture() != before);

    QTemporaryDir folder;
    ui(form).edDs->setText(QStringLiteral("700"));
    window.prompts->answers = {folder.filePath(QStringLiteral("a.scr"))};
    ui(form).Button2->click();
    QCOMPARE(view->canvas()->scene()->result.LayoutShellDiameter, 700.0);
  }

  // Opened from the window, the view's first size fits the screen that is free for windows (the
  // off-screen platform's is 800 x 600, smaller than the 960 x 720 it takes on a large screen).
  void firstSizeFitsTheScreen() {
    FormWindow window;
    window.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window.form));
    window.form.viewControls()->OpenView();
    LayoutView* view = window.form.viewControls()->view();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    const QRect available = window.form.screen()->availableGeometry();
    QVERIFY2(available.contains(view->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3 x %4").arg(view->frameGeometry().x()).arg(view->frameGeometry().y())
                            .arg(view->frameGeometry().width()).arg(view->frameGeometry().height())));
    // On a large screen it keeps its size, centred.
    view->FitInto(QRect(0, 0, 1920, 1040));
    QCOMPARE(view->size(), QSize(960, 720));
    QCOMPARE(view->pos(), QPoint(472, 136));
  }

  // A save from the view's menu is confirmed in its status bar, naming the file.
  void saveIsConfirmedInTheStatusBar() {
    FormWindow window;
    window.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window.form));
    ui(window.form).btDo->click();
    window.form.viewControls()->OpenView();
    LayoutView* view = window.form.viewControls()->view();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sheet.dxf"));
    window.prompts->answers = {path};
    window.form.viewControls()->outputs()->fileAction(QStringLiteral("dxf"))->trigger();
    QCOMPARE(view->noticeText(), ruvo::app::SavedNotice(path));
    QVERIFY(view->noticeText().endsWith(QStringLiteral("/sheet.dxf")));
  }

  // 选择管程 selects every hole of one pass, as the hover names its pass; the status bar counts the
  // holes selected.
  void selectAPassAndCountTheSelection() {
    FormWindow window;
    ui(window.form).cbPass->setCurrentIndex(3);  // 6 passes
    ui(window.form).btDo->click();
    window.form.viewControls()->OpenView();
    LayoutView* view = window.form.viewControls()->view();
    QCOMPARE(view->selectionText(), QString());
    const SharedScene scene = view->canvas()->scene();
    QCOMPARE(view->passMenu()->actions().size(), 6);
    for (int pass = 1; pass <= 6; ++pass) {
      view->passMenu()->actions().at(pass - 1)->trigger();
      const std::vector<ruvo::HolePosition>& selected = view->canvas()->selection();
      // Every hole a tube here: the pass's count of tubes.
      QCOMPARE(static_cast<int>(selected.size()), scene->balance.tubes[static_cast<size_t>(pass - 1)]);
      for (const ruvo::HolePosition& p : selected) {
        const int tube = scene->index.TubeNear(p.x, p.y, 1e-6);
        QCOMPARE(scene->compartments[static_cast<size_t>(tube - 1)], pass);
      }
      QCOMPARE(view->selectionText(), QString::fromUtf8("已选 %1 个孔").arg(selected.size()));
    }
    // The edit actions take the whole pass: plugged, its tubes leave the pass's count.
    view->passMenu()->actions().at(1)->trigger();
    view->pluggedAction()->trigger();
    QCOMPARE(window.form.document()->built().passTubes.tubes[1], 0);
    view->canvas()->SetSelection({});
    QCOMPARE(view->selectionText(), QString());
  }

  // The components' boxes beside the legend stay where they are when a legend line comes or goes
  // (tie rods and dummy tubes each add one), and as the plate takes tubes.
  void componentBoxesStayPutAsTheLegendGrows() {
    FormWindow window;
    ui(window.form).cbPass->setCurrentIndex(2);  // 4 passes: a lane for the dummy tubes
    ui(window.form).btDo->click();
    window.form.viewControls()->OpenView();
    LayoutView* view = window.form.viewControls()->view();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    auto* panel = view->findChild<ruvo::app::TubeSheetPanel*>();
    QVERIFY(panel != nullptr);
    const QList<QCheckBox*> boxes = panel->findChildren<QCheckBox*>();
    auto places = [&] {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
      QList<QPoint> at;
      for (const QCheckBox* box : boxes) at << box->mapTo(view, QPoint(0, 0));
      return at;
    };
    const QList<QPoint> before = places();
    QString legend = view->legendText();
    for (QCheckBox* box : {panel->tieRods(), panel->dummyTubes()}) {
      box->click();
      QVERIFY2(view->legendText().count(QLatin1Char('\n')) > legend.count(QLatin1Char('\n')),
               qPrintable(box->text() + QStringLiteral(": ") + view->legendText()));
      legend = view->legendText();
      QCOMPARE(places(), before);
    }
    panel->impingement()->click();
    QCOMPARE(places(), before);
  }

  // The tubes per pass: the count and the area in columns of their own under their titles; a
  // deviation beyond the usual 5 % marked as the main window's block marks it.
  void passRowsAndTheDeviationMark_data() {
    QTest::addColumn<QString>("Ds");
    QTest::addColumn<QString>("pass");
    QTest::addColumn<bool>("beyond");
    QTest::newRow("6 passes, 800 mm: 3.7 %") << "800" << "6" << false;
    QTest::newRow("6 passes, 400 mm") << "400" << "6" << true;
  }
  void passRowsAndTheDeviationMark() {
    QFETCH(QString, Ds);
    QFETCH(QString, pass);
    QFETCH(bool, beyond);
    const SharedScene scene = SceneOf(RequestTexts{.Ds = Ds.toStdString(), .pass = pass.toStdString(), .tubeLength = "6000"});
    QCOMPARE(scene->balance.deviation > ruvo::kBalanceTarget, beyond);
    const auto view = ShowView(scene);
    const QString counts = view->passCountsText();
    QVERIFY2(counts.contains(QString::fromUtf8("<th align=\"right\">管数</th><th align=\"right\">换热面积</th>")),
             qPrintable(counts));
    QCOMPARE(counts.contains(QString::fromUtf8("⚠ 超过 5%")), beyond);
    QCOMPARE(counts.contains(QStringLiteral("color:#c00000")), beyond);
  }

  // A zoomed view keeps its place when the shell keeps its size, and fits a new shell.
  void newLayoutKeepsTheZoomForTheSameShell() {
    const auto view = ShowView(SceneOf(RequestTexts{.pass = "2"}));
    view->canvas()->ZoomAt(QPointF(100, 100), 3);
    const LayoutViewport zoomed = view->canvas()->viewport();
    view->SetScene(SceneOf(RequestTexts{.pass = "4"}));
    QCOMPARE(view->canvas()->viewport().scale, zoomed.scale);
    QCOMPARE(view->canvas()->viewport().origin, zoomed.origin);
    view->SetScene(SceneOf(RequestTexts{.Ds = "1000", .pass = "4"}));
    QCOMPARE(view->canvas()->viewport().scale, (600.0 - 2 * 16) / 1000);
  }
};

QTEST_MAIN(LayoutViewTest)
#include "layout_view_test.moc"

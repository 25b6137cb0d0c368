// The hole editor of 布管图: selecting by click, Ctrl-click and band, setting kinds by key, action and
// right-click menu, adding a hole, the components beside the legend, and undo / redo of each edit;
// counts and tubes per pass follow every edit; edits kept or dropped by a new layout, which is a step
// of the same undo stack.
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/design_document.h"
#include "app/hole_editor.h"
#include "app/layout_view.h"
#include "app/tube_sheet_panel.h"
#include "support/layout_fixture.h"

using ruvo::HoleKind;
using ruvo::HolePosition;
using ruvo::RequestTexts;
using ruvo::app::DesignDocument;
using ruvo::app::HoleEditor;
using ruvo::app::LayoutCanvas;
using ruvo::app::LayoutView;
using ruvo::app::TubeSheetPanel;

namespace {

RequestTexts Texts(const char* pass = "1", const char* Pt = "32") {
  RequestTexts texts;
  texts.pass = pass;
  texts.Pt = Pt;
  return texts;
}

struct Editing {
  std::unique_ptr<DesignDocument> document = std::make_unique<DesignDocument>('.');
  std::unique_ptr<HoleEditor> editor = std::make_unique<HoleEditor>(document.get());
  std::unique_ptr<LayoutView> view = std::make_unique<LayoutView>(nullptr, '.');
  LayoutCanvas* canvas() const { return view->canvas(); }
  const ruvo::app::LayoutScene& scene() const { return *editor->scene(); }
  // The pixel of tube k's centre.
  QPoint PixelOf(int k) const {
    const ruvo::CircleRecord& t = scene().result.Tube(k);
    return canvas()->viewport().ToPixel(t.x, t.y).toPoint();
  }
};

// The default layout (475 tubes) in a shown view with an editor, its canvas 800 x 600 pixels.
std::unique_ptr<Editing> Open(const RequestTexts& texts = Texts()) {
  auto e = std::make_unique<Editing>();
  e->document->ShowLayout(texts, ruvo::test::LayOut(texts));
  e->view->SetEditor(e->editor.get());
  e->view->show();
  if (!QTest::qWaitForWindowExposed(e->view.get())) qFatal("the view did not show");
  e->canvas()->resize(800, 600);
  e->canvas()->FitAll();
  return e;
}

int PassSum(const ruvo::app::LayoutScene& scene) {
  int sum = 0;
  for (const int n : scene.balance.tubes) sum += n;
  return sum;
}

}  // namespace

class HoleEditorTest : public QObject {
  Q_OBJECT

 private slots:
  // Click selects one hole; P plugs it; the counts, the tubes per pass and the legend follow; Ctrl+Z
  // and Ctrl+Shift+Z undo and redo it.
  void clickAndKeySetAKindUndoneAndRedone() {
    const auto e = Open();
    QTest::mouseClick(e->canvas(), Qt::LeftButton, Qt::NoModifier, e->PixelOf(100));
    QCOMPARE(e->canvas()->selection().size(), size_t{1});
    QTest::keyClick(e->view.get(), Qt::Key_P);
    QCOMPARE(e->scene().counts.plugged, 1);
    QCOMPARE(e->scene().counts.tubes, 474);
    QCOMPARE(PassSum(e->scene()), 474);
    QVERIFY(e->view->findChild<QLabel*>(QStringLiteral("LayoutLegend"))->text().contains(QString::fromUtf8("布管数:474")));
    QVERIFY(e->view->findChild<QLabel*>(QStringLiteral("LayoutLegend"))->text().contains(QString::fromUtf8("堵管数:1")));
    QTest::keyClick(e->view.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(e->scene().counts.plugged, 0);
    QCOMPARE(e->scene().counts.tubes, 475);
    QTest::keyClick(e->view.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(e->scene().counts.plugged, 1);
  }

  // Ctrl-click adds and toggles; a band with Shift selects every hole inside it; Delete removes
  // them all in one edit, which one undo restores.
  void selectionByCtrlClickAndBandRemovedInOneEdit() {
    const auto e = Open();
    QTest::mouseClick(e->canvas(), Qt::LeftButton, Qt::NoModifier, e->PixelOf(1));
    QTest::mouseClick(e->canvas(), Qt::LeftButton, Qt::ControlModifier, e->PixelOf(2));
    QCOMPARE(e->canvas()->selection().size(), size_t{2});
    QTest::mouseClick(e->canvas(), Qt::LeftButton, Qt::ControlModifier, e->PixelOf(2));
    QCOMPARE(e->canvas()->selection().size(), size_t{1});

    // A band over the middle: every hole whose centre lies in it.
    const QPoint from(350, 250), to(450, 350);
    int inside = 0;
    const QPointF a = e->canvas()->viewport().ToWorld(QPointF(from)), b = e->canvas()->viewport().ToWorld(QPointF(to));
    for (int k = 1; k <= e->scene().result.tubeCount; ++k) {
      const ruvo::CircleRecord& t = e->scene().result.Tube(k);
      inside += t.x >= a.x() && t.x <= b.x() && t.y <= a.y() && t.y >= b.y();
    }
    QVERIFY(inside > 10);
    QTest::mouseClick(e->canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));  // empty: clears
    QVERIFY(e->canvas()->selection().empty());
    QTest::mousePress(e->canvas(), Qt::LeftButton, Qt::ShiftModifier, from);
    QTest::mouseMove(e->canvas(), QPoint(400, 300));
    QTest::mouseMove(e->canvas(), to);
    QTest::mouseRelease(e->canvas(), Qt::LeftButton, Qt::ShiftModifier, to);
    QCOMPARE(static_cast<int>(e->canvas()->selection().size()), inside);

    QTest::keyClick(e->view.get(), Qt::Key_Delete);
    QCOMPARE(e->scene().counts.tubes, 475 - inside);
    QCOMPARE(e->scene().result.tubeCount, 475 - inside);
    QVERIFY(e->canvas()->selection().empty());  // the removed holes are gone
    QCOMPARE(e->editor->undoStack()->count(), 1);
    e->view->undoAction()->trigger();
    QCOMPARE(e->scene().counts.tubes, 475);
  }

  // The right-click menu takes the hole under the cursor and offers the kinds.
  void rightClickMenuSetsTieRod() {
    const auto e = Open();
    QTimer::singleShot(0, [] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      QVERIFY(menu != nullptr);
      for (QAction* action : menu->actions()) {
        if (action->text() == QString::fromUtf8("拉杆")) action->trigger();
      }
      menu->close();
    });
    emit e->canvas()->customContextMenuRequested(e->PixelOf(50));
    QCOMPARE(e->scene().counts.tieRods, 1);
    QCOMPARE(e->scene().counts.tubes, 474);
  }

  // A removed hole comes back by 添加管孔 at its place; a place off the limit circle is refused.
  void addHoleAtAFreePosition() {
    const auto e = Open();
    const ruvo::CircleRecord hole = e->scene().result.Tube(10);
    e->canvas()->SetSelection({{hole.x, hole.y}});
    e->view->removeAction()->trigger();
    QCOMPARE(e->scene().result.tubeCount, 474);
    HolePosition added;
    QCOMPARE(e->editor->AddHole(hole.x + 3, hole.y - 2, &added), ruvo::AddedHoleFault::None);
    QCOMPARE(added.x, hole.x);
    QCOMPARE(e->scene().result.tubeCount, 475);
    QCOMPARE(e->editor->AddHole(390, 0), ruvo::AddedHoleFault::OutsideLimit);
    QCOMPARE(e->editor->undoStack()->count(), 2);
  }

  // The components: each box one edit; undo unchecks it again.
  void componentsBesideTheLegend() {
    // Four passes: a vertical lane, along the cross-flow of the default horizontal cuts, takes dummy tubes.
    const auto e = Open(Texts("4"));
    auto* panel = e->view->findChild<TubeSheetPanel*>();
    QVERIFY(panel != nullptr);
    panel->tieRods()->click();
    QCOMPARE(e->scene().counts.tieRods, 8);
    panel->dummyTubes()->click();
    QVERIFY(e->scene().counts.dummyTubes > 0);
    panel->impingement()->click();
    QVERIFY(e->scene().built->plate.has_value());
    panel->targetTubes()->setValue(400);
    panel->target()->click();
    QCOMPARE(e->scene().counts.tubes, 400);
    QCOMPARE(e->editor->undoStack()->count(), 4);
    e->view->undoAction()->trigger();
    QVERIFY(!panel->target()->isChecked());
    e->view->undoAction()->trigger();
    QVERIFY(!panel->impingement()->isChecked());
    QVERIFY(!e->scene().built->plate.has_value());
    QVERIFY(panel->tieRods()->isChecked());

    // Baffles cut vertically: the dummy tubes move to the horizontal lane, the figures appear, and the
    // strips are drawn; undo takes the cut back.
    QVERIFY(panel->bundleFigures()->text().isEmpty());
    panel->baffles()->click();
    panel->cutOrientation()->setCurrentIndex(1);
    panel->sealingStrips()->click();
    const ruvo::BuiltLayout& built = *e->scene().built;
    QVERIFY(built.baffles.asked && built.baffles.Vertical());
    for (const ruvo::CircleRecord& d : built.dummyTubes) QCOMPARE(d.y, 0.0);
    QCOMPARE(static_cast<int>(built.sealingStrips.size()), 2 * built.standardSealingStripPairs);
    QVERIFY(panel->bundleFigures()->text().contains(QString::fromUtf8("错流管比例")));
    e->view->undoAction()->trigger();
    e->view->undoAction()->trigger();
    QVERIFY(!e->scene().built->baffles.Vertical());
    QVERIFY(panel->tieRods()->isChecked());

    // Numbers typed instead of the standard's: ten tie rods, a dummy tube every four pitches, class II.
    panel->tieRodCount()->setValue(10);
    QCOMPARE(e->scene().counts.tieRods, 10);
    panel->dummySpacing()->setCurrentIndex(panel->dummySpacing()->findData(4));
    QCOMPARE(e->editor->edits().components.dummyTubes->pitches, 4);
    panel->bundleClass()->setCurrentIndex(1);
    QCOMPARE(e->scene().built->bundleClass, 2);
    QCOMPARE(e->scene().built->tubeHole->diameter, 25.40);
    e->view->undoAction()->trigger();
    QCOMPARE(panel->bundleClass()->currentIndex(), 0);
  }

  // What the checks are told of the service: each control one edit; an outside diameter below the bore
  // is taken as the bore.
  void serviceBesideTheComponents() {
    const auto e = Open();
    auto* panel = e->view->findChild<TubeSheetPanel*>();
    QVERIFY(panel != nullptr);
    panel->impingement()->click();
    QCOMPARE(e->scene().built->plate->side, 250.0);
    panel->nozzleOutside()->setValue(219.1);
    QCOMPARE(e->scene().built->plate->side, 269.1);
    panel->nozzleOutside()->setValue(150);
    QCOMPARE(e->editor->edits().components.impingement->outsideDiameter.value_or(0), 200.0);
    QCOMPARE(panel->nozzleOutside()->value(), 200.0);
    panel->nozzleRhoV2()->setValue(3000);
    panel->nozzleFluid()->setCurrentIndex(2);
    panel->mechanicalCleaning()->click();
    const ruvo::BuiltLayout& built = *e->scene().built;
    QCOMPARE(built.inlet.rhoV2.value_or(0), 3000.0);
    QVERIFY(built.inlet.fluid == ruvo::NozzleFluid::TwoPhase);
    QVERIFY(built.mechanicalCleaning);
    e->view->undoAction()->trigger();
    QVERIFY(!panel->mechanicalCleaning()->isChecked());
    QCOMPARE(panel->nozzleFluid()->currentIndex(), 2);
  }

  // A new layout keeps the edits whose positions it has; another pitch drops them and says so.
  void aNewLayoutKeepsOrDropsTheEdits() {
    const auto e = Open();
    const ruvo::CircleRecord hole = e->scene().result.Tube(7);
    e->editor->SetKinds({{hole.x, hole.y}}, HoleKind::Plugged);
    QSignalSpy dropped(e->editor.get(), &HoleEditor::dropped);
    e->document->ShowLayout(Texts(), ruvo::test::LayOut(Texts()));
    QCOMPARE(e->scene().counts.plugged, 1);
    QCOMPARE(dropped.count(), 0);
    e->document->ShowLayout(Texts("1", "33"), ruvo::test::LayOut(Texts("1", "33")));
    QCOMPARE(e->scene().counts.plugged, 0);
    QCOMPARE(dropped.count(), 1);
    QCOMPARE(dropped.at(0).at(0).toInt(), 1);
    QVERIFY(e->editor->edits().holes.empty());
    QVERIFY(e->view->statusText().contains(QStringLiteral("1")));
    // The new layout is one step: its undo brings back the earlier layout with the edit it dropped,
    // its redo drops it again.
    e->editor->undoStack()->undo();
    QCOMPARE(e->document->layout().request.Pt, 32.0);
    QCOMPARE(e->scene().counts.plugged, 1);
    QCOMPARE(e->editor->edits().holes.size(), size_t{1});
    e->editor->undoStack()->redo();
    QCOMPARE(e->document->layout().request.Pt, 33.0);
    QVERIFY(e->editor->edits().holes.empty());
  }
};

QTEST_MAIN(HoleEditorTest)
#include "hole_editor_test.moc"

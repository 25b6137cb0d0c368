// The window's 校核 block: the checks ruvo-cli reports for the same inputs, a click on a failed one
// ringing its holes in 布管图, and 精确限定圆 laying out against the exact circle.
#include <QComboBox>
#include <QTest>

#include "app/checks_block.h"
#include "app/hole_editor.h"
#include "app/input_change_notice.h"
#include "app/layout_view.h"
#include "app/layout_view_controls.h"
#include "app/tube_sheet_panel.h"
#include "export/drilling_list.h"
#include "form_window.h"

using ruvo::app::TFormVORN;
using ruvo::app::test::FormWindow;
using ruvo::app::test::SetText;
using ruvo::app::test::ui;

namespace {

// The checks block once its queued run is done: the checks follow the picture.
ruvo::app::ChecksBlock* Checked(TFormVORN& form) {
  QCoreApplication::processEvents();
  return form.checksBlock();
}

}  // namespace

class ChecksBlockTest : public QObject {
  Q_OBJECT

 private slots:
  void showsEveryCheckOfTheLayoutOnScreen() {
    FormWindow window;
    TFormVORN& form = window.form;
    QVERIFY(!form.checksBlock()->exactLimit());
    ui(form).btDo->click();
    QCOMPARE(Checked(form)->results().size(), size_t{8});
    for (const auto& result : Checked(form)->results()) QVERIFY2(result.passed, result.id.c_str());
    QVERIFY(Checked(form)->line(1)->text().contains(QString::fromUtf8("✓")));

    ui(form).cbPass->setCurrentIndex(ui(form).cbPass->findText(QStringLiteral("6-3")));
    ui(form).btDo->click();
    QLabel* pitch = Checked(form)->line(1);
    QVERIFY(pitch->text().contains(QString::fromUtf8("✗")));
    QVERIFY(pitch->text().contains(QStringLiteral("40 · 27.713 mm")));
    QCOMPARE(pitch->toolTip().section(QLatin1Char('\n'), 0, 0), QString::fromUtf8("40 对管孔中心距小于管心距 32 mm，最小 27.713 mm"));
  }

  // The picture first, then the checks: a layout queues its checks, and a newer one before they ran
  // replaces them, so only the sheet on screen is checked.
  void theChecksFollowThePicture() {
    FormWindow window;
    TFormVORN& form = window.form;
    ui(form).btDo->click();
    QVERIFY(form.checksBlock()->results().empty());
    QVERIFY(!form.lastLayout().CircleTable.empty());
    ui(form).cbPass->setCurrentIndex(ui(form).cbPass->findText(QStringLiteral("6-3")));
    ui(form).btDo->click();
    QVERIFY(form.checksBlock()->results().empty());
    QVERIFY(!Checked(form)->results()[1].passed);  // the second layout's pitch
    QCOMPARE(Checked(form)->results()[1].count, 40);
  }

  // The lines and their messages follow 单位; the same findings.
  void theChecksSpeakTheUnitChosen() {
    FormWindow window;
    TFormVORN& form = window.form;
    ui(form).cbPass->setCurrentIndex(ui(form).cbPass->findText(QStringLiteral("6-3")));
    ui(form).btDo->click();
    QLabel* pitch = Checked(form)->line(1);
    const QString inMillimetres = pitch->text();
    form.SetUnits(ruvo::LengthUnit::Inch);
    Checked(form);
    QVERIFY2(pitch->text().contains(QStringLiteral("40 · 1.0911 in")), qPrintable(pitch->text()));  // 27.713 mm
    QCOMPARE(pitch->toolTip().section(QLatin1Char('\n'), 0, 0), QString::fromUtf8("40 对管孔中心距小于管心距 1.2598 in，最小 1.0911 in"));
    form.SetUnits(ruvo::LengthUnit::Millimetre);
    Checked(form);
    QCOMPARE(pitch->text(), inMillimetres);
  }

  void aFailedCheckRingsItsHolesInTheLayoutView() {
    FormWindow window;
    TFormVORN& form = window.form;
    ui(form).cbPass->setCurrentIndex(ui(form).cbPass->findText(QStringLiteral("6-3")));
    ui(form).btDo->click();
    QVERIFY(form.viewControls()->view() == nullptr);
    emit Checked(form)->line(1)->linkActivated(QStringLiteral("pitch"));
    ruvo::app::LayoutView* view = form.viewControls()->view();
    QVERIFY(view != nullptr && view->isVisible());
    // The ringed tubes are the holes of the drilling list the check names.
    const std::vector<int> order = ruvo::DrillingOrder(form.lastLayout());
    std::vector<int> expected;
    for (const int hole : Checked(form)->results()[1].holes) expected.push_back(order[static_cast<size_t>(hole) - 1]);
    QCOMPARE(view->canvas()->markedTubes(), expected);
    QVERIFY(!expected.empty());
    // A new layout clears the rings.
    ui(form).btDo->click();
    QVERIFY(view->canvas()->markedTubes().empty());
  }

  // The checks are those of the tube sheet as built: each edit of 布管图 and its undo bring them anew,
  // and a new layout keeps the edits' checks.
  void checksFollowTheEditsOfTheLayoutView() {
    FormWindow window;
    TFormVORN& form = window.form;
    ui(form).btDo->click();
    constexpr int kTieRods = 6;  // the registry's line of tie-rods
    QCOMPARE(Checked(form)->results()[kTieRods].id, std::string("tie-rods"));
    QVERIFY(Checked(form)->results()[kTieRods].passed);
    form.viewControls()->OpenView();
    ruvo::app::HoleEditor* editor = form.viewControls()->editor();
    ruvo::TubeSheetComponents four;
    four.tieRods = ruvo::TieRodRequest{4};
    editor->SetComponents(four);
    QVERIFY(!Checked(form)->results()[kTieRods].passed);
    QVERIFY(Checked(form)->line(kTieRods)->text().contains(QString::fromUtf8("✗")));
    // Its link rings the four tie rods.
    emit Checked(form)->line(kTieRods)->linkActivated(QStringLiteral("tie-rods"));
    QCOMPARE(form.viewControls()->view()->canvas()->markedTubes().size(), size_t{4});
    ui(form).btDo->click();
    QVERIFY(!Checked(form)->results()[kTieRods].passed);
    editor->undoStack()->undo();
    QVERIFY(Checked(form)->results()[kTieRods].passed);
    QCOMPARE(Checked(form)->results()[kTieRods].message, std::string("没有拉杆"));
  }

  void theExactLimitOptionLaysOutAgainstTheTrueCircle() {
    FormWindow window;
    TFormVORN& form = window.form;
    ui(form).cbSTD->setCurrentIndex(1);
    SetText(ui(form).edDs, QStringLiteral("1780"));
    ui(form).cbPass->setCurrentIndex(ui(form).cbPass->findText(QStringLiteral("6")));
    ui(form).btDo->click();
    QVERIFY(!Checked(form)->results()[0].passed);
    QCOMPARE(form.lastLayout().legend[0].text, std::string("限定园直径:1768"));
    form.checksBlock()->exactLimitBox()->setChecked(true);
    QVERIFY(form.inputNotice()->label()->isVisibleTo(&form));
    ui(form).btDo->click();
    QVERIFY(!form.inputNotice()->label()->isVisibleTo(&form));
    QVERIFY(Checked(form)->results()[0].passed);
    QCOMPARE(form.lastLayout().legend[0].text, std::string("限定园直径:1767.5 (精确)"));
  }

  // The rule set beside 精确限定圆: GB 151 until TEMA is chosen; the checks run again under it at once,
  // the design keeps it, and an opened design's choice is shown. The head line stays as high as the
  // option beside it, so the checks' lines stay where they were.
  void theRuleSetIsChosenBesideTheChecksAndKeptInTheDesign() {
    FormWindow window;
    TFormVORN& form = window.form;
    QComboBox* standard = form.checksBlock()->standardBox();
    QCOMPARE(standard->currentText(), QStringLiteral("GB 151"));
    QVERIFY(standard->height() <= form.checksBlock()->exactLimitBox()->sizeHint().height());
    ui(form).btDo->click();
    constexpr int kMinimumPitch = 2;
    const auto message = [&] { return QString::fromStdString(Checked(form)->results()[kMinimumPitch].message); };
    QVERIFY(message().contains(QStringLiteral("GB 151")));
    QVERIFY(!message().contains(QStringLiteral("TEMA")));

    emit standard->activated(standard->findText(QStringLiteral("TEMA")));
    QCOMPARE(form.document()->design().standard, ruvo::standards::Standard::Tema);
    QCOMPARE(standard->currentText(), QStringLiteral("TEMA"));
    QCOMPARE(message(), QString::fromUtf8("管心距 32 mm 不小于 TEMA 最小管心距 31.25 mm（RCB-7.22：1.25·d0 = 31.25 mm；d0 + 2 = 27 mm）"));
    // The layout on screen took GB 151's ss; TEMA's differs, so the inputs are stale until laid out again.
    QCOMPARE(form.lastLayout().ss, 22.5);
    QVERIFY(form.inputNotice()->label()->isVisibleTo(&form));
    ui(form).btDo->click();
    QCOMPARE(form.lastLayout().ss, 35.0);
    QVERIFY(!form.inputNotice()->label()->isVisibleTo(&form));
    // The sheet is built by TEMA too: 自动布置拉杆 places RCB-4.71's rods for DN 800 (6 of 1/2 in), which
    // pass their check; the texts that name the standard name TEMA.
    form.viewControls()->OpenView();
    auto* panel = form.viewControls()->view()->findChild<ruvo::app::TubeSheetPanel*>();
    QCOMPARE(panel->tieRodCount()->specialValueText(), QString::fromUtf8("按 TEMA"));
    QCOMPARE(ui(form).edBendRadius->placeholderText(), QStringLiteral("TEMA"));
    panel->tieRods()->click();
    QCOMPARE(form.document()->built().tieRodDiameter, 0.5 * 25.4);
    QCOMPARE(form.document()->built().counts.tieRods, 6);
    QVERIFY(Checked(form)->results()[6].passed);

    form.document()->ReplaceDesign(ruvo::Design{});
    QCOMPARE(standard->currentText(), QStringLiteral("GB 151"));
    QCOMPARE(panel->tieRodCount()->specialValueText(), QString::fromUtf8("按 GB 151"));
    QVERIFY(!message().contains(QStringLiteral("TEMA")));
  }
};

QTEST_MAIN(ChecksBlockTest)
#include "checks_block_test.moc"

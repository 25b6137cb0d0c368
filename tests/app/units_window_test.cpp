// The window's unit of lengths: 单位 switches the boxes between mm and in, the unit shows beside each
// length box, boxes in inches are laid out as their exact millimetres, and an inch tube fills d0.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include "base/length_unit.h"
#include "built/tube_sheet_rules.h"
#include "engine/request_inputs.h"
#include "app/layout_outputs.h"
#include "app/layout_view_controls.h"
#include "form_window.h"
#include "picture/picture_writer.h"

using ruvo::LengthUnit;
using ruvo::app::TFormVORN;
using ruvo::app::test::FormWindow;
using ruvo::app::test::ui;

namespace {

void ChooseUnit(TFormVORN& form, const char* name) {
  auto* action = form.findChild<QAction*>(QStringLiteral("unit_") + QString::fromUtf8(name));
  QVERIFY(action != nullptr);
  action->trigger();
}

QString UnitShownBeside(const TFormVORN& form, const char* label) {
  return form.findChild<QLabel*>(QString::fromUtf8(label))->text();
}

}  // namespace

class UnitsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // In mm nothing of the described window changes; the unit stands beside the boxes.
  void millimetresByDefault() {
    FormWindow window;
    for (const char* label : {"lbDsUnit", "lbd0Unit", "lbPtUnit", "lbssUnit", "lbbsUnit"}) {
      QCOMPARE(UnitShownBeside(window.form, label), QStringLiteral("mm"));
    }
    QCOMPARE(ui(window.form).lbTubeLength->text(), QString::fromUtf8("管长 (mm)"));
    QCOMPARE(window.form.CurrentDesign().units, LengthUnit::Millimetre);
  }

  // The example typed in inches lays out the request of its millimetres, to the bit.
  void boxesInInchesAreLaidOutAsTheirMillimetres() {
    FormWindow window;
    TFormVORN& form = window.form;
    ChooseUnit(form, "in");
    QCOMPARE(form.CurrentDesign().units, LengthUnit::Inch);
    // The start values shown in inches.
    QCOMPARE(ui(form).edDs->text(), QStringLiteral("31.4961"));
    QCOMPARE(ui(form).edd0->text(), QStringLiteral("0.9843"));
    QCOMPARE(UnitShownBeside(form, "lbd0Unit"), QStringLiteral("in"));
    QCOMPARE(ui(form).lbTubeLength->text(), QString::fromUtf8("管长 (in)"));
    ui(form).edDs->setText(QStringLiteral("23.25"));
    ui(form).edd0->setText(QStringLiteral("0.75"));
    ui(form).edPt->setText(QStringLiteral("0.9375"));
    ui(form).btDo->click();
    ruvo::RequestTexts millimetres;
    millimetres.Ds = "590.55";
    millimetres.d0 = "19.05";
    millimetres.Pt = "23.8125";
    QVERIFY(form.lastLayout().request == ruvo::ReadRequest(millimetres, '.', ruvo::StandardBendRadius()));
    QCOMPARE(form.lastLayout().tubeCount, 463);
    // The design keeps the texts as typed, in its unit; the clearance used shows in inches.
    QCOMPARE(form.CurrentDesign().inputs.Ds, std::string("23.25"));
    QVERIFY(!ui(form).edssGB->text().isEmpty());
    QVERIFY(ui(form).edssGB->text().toDouble() < 2);
    // Back to mm: inches become their exact millimetres.
    ChooseUnit(form, "mm");
    QCOMPARE(ui(form).edDs->text(), QStringLiteral("590.55"));
    QCOMPARE(ui(form).edPt->text(), QStringLiteral("23.8125"));
    QCOMPARE(ui(form).edss->text(), QStringLiteral("[GB 151]"));
  }

  // An inch tube fills d0 in the unit shown and the selector offers the sizes again.
  void anInchTubeFillsTheTubeBox() {
    FormWindow window;
    TFormVORN& form = window.form;
    auto* tubes = form.findChild<QComboBox*>(QStringLiteral("cbInchTube"));
    QVERIFY(tubes != nullptr);
    const int threeQuarters = tubes->findText(QStringLiteral("3/4 in"));
    QVERIFY(threeQuarters > 0);
    emit tubes->activated(threeQuarters);
    QCOMPARE(ui(form).edd0->text(), QStringLiteral("19.05"));
    QCOMPARE(tubes->currentIndex(), 0);
    ChooseUnit(form, "in");
    emit tubes->activated(tubes->findText(QStringLiteral("1 1/4 in")));
    QCOMPARE(ui(form).edd0->text(), QStringLiteral("1.25"));
  }

  // 撤销 after 单位 brings the unit back with the texts typed in it: a text restored is never read in
  // the other unit. 重做 goes forward through both again.
  void undoBringsTheUnitBackWithItsTexts() {
    FormWindow window;
    TFormVORN& form = window.form;
    QUndoStack* undo = form.document()->undoStack();
    ui(form).btDo->click();
    ui(form).edDs->setText(QStringLiteral("900"));
    ui(form).btDo->click();
    ChooseUnit(form, "in");
    QCOMPARE(ui(form).edDs->text(), QStringLiteral("35.4331"));
    QCOMPARE(undo->count(), 2);

    undo->undo();
    QCOMPARE(form.CurrentDesign().units, LengthUnit::Millimetre);
    QCOMPARE(UnitShownBeside(form, "lbDsUnit"), QStringLiteral("mm"));
    QCOMPARE(ui(form).edDs->text(), QStringLiteral("900"));
    ui(form).btDo->click();
    QCOMPARE(form.lastLayout().request.Ds, 900.0);
    undo->undo();
    QCOMPARE(ui(form).edDs->text(), QStringLiteral("800"));
    QCOMPARE(form.CurrentDesign().units, LengthUnit::Millimetre);
    QCOMPARE(form.lastLayout().request.Ds, 800.0);

    undo->redo();
    undo->redo();
    QCOMPARE(form.CurrentDesign().units, LengthUnit::Inch);
    QCOMPARE(UnitShownBeside(form, "lbDsUnit"), QStringLiteral("in"));
    QCOMPARE(ui(form).edDs->text(), QStringLiteral("35.4331"));
    QCOMPARE(form.CurrentDesign().inputs.Ds, std::string("35.4331"));
  }

  // The pictures the window saves (输出, the view's save) are in the window's unit, as ruvo-cli's
  // --svg and --png with --units.
  void picturesSavedInTheUnitChosen() {
    FormWindow window;
    TFormVORN& form = window.form;
    ChooseUnit(form, "in");
    ui(form).btDo->click();
    QTemporaryDir folder;
    const ruvo::BuiltLayout& built = form.document()->built();
    for (const char* key : {"svg", "png"}) {
      const QString path = folder.filePath(QStringLiteral("picture.") + QString::fromLatin1(key));
      window.prompts->answers = {path};
      form.viewControls()->outputs()->fileAction(QString::fromLatin1(key))->trigger();
      QFile file(path);
      QVERIFY(file.open(QIODevice::ReadOnly));
      const QByteArray written = file.readAll();
      const std::string inches = key == std::string("svg") ? ruvo::picture::SvgOf(built, LengthUnit::Inch)
                                                           : ruvo::picture::PngOf(built, ruvo::picture::kDefaultPngWidth, LengthUnit::Inch);
      const std::string millimetres = key == std::string("svg") ? ruvo::picture::SvgOf(built)
                                                                : ruvo::picture::PngOf(built, ruvo::picture::kDefaultPngWidth);
      QVERIFY(written == QByteArray::fromStdString(inches));
      QVERIFY(inches != millimetres);
    }
    QVERIFY(window.prompts->shown.empty());
  }
};

QTEST_MAIN(UnitsWindowTest)
#include "units_window_test.moc"

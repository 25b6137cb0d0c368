// The window shows the tube sheet as built, as ruvo-cli does for the same design file: the script of
// ACAD 输出, the files of 输出…, the tubes per pass and the area are those of `ruvo-cli --design FILE`;
// and 撤销 after a layout of changed inputs brings back the earlier inputs, diagram and sheet.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include "app/design_document.h"
#include "app/design_file_controls.h"
#include "app/input_change_notice.h"
#include "app/layout_view_controls.h"
#include "document/design_file.h"
#include "engine/heat_transfer_area.h"
#include "form_window.h"
#include "support/cli_runner.h"
#include "support/layout_fixture.h"

using ruvo::Design;
using ruvo::HoleEdit;
using ruvo::HoleKind;
using ruvo::RequestTexts;
using ruvo::app::TFormVORN;
using ruvo::app::test::FormWindow;
using ruvo::app::test::ui;

namespace {

std::string Local(const QString& path) { return QFile::encodeName(path).toStdString(); }

QByteArray Bytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
  return file.readAll();
}

// Hand edits at the positions of the unedited layout's holes `numbers` (1-based, in its table).
std::vector<HoleEdit> EditsAt(const RequestTexts& inputs, std::initializer_list<std::pair<int, HoleKind>> holes) {
  const ruvo::LayoutResult unedited = ruvo::test::LayOut(inputs);
  std::vector<HoleEdit> edits;
  for (const auto& [number, kind] : holes) edits.push_back({unedited.Tube(number).x, unedited.Tube(number).y, kind});
  return edits;
}

struct Case {
  const char* name;
  Design design;
};

std::vector<Case> Cases() {
  const RequestTexts fourPasses{.Ds = "1200", .d0 = "25", .Pt = "32", .pass = "4", .tubeLength = "6000"};
  const RequestTexts twoPasses{.Ds = "900", .pass = "2", .tubeLength = "4500"};
  const RequestTexts uTubes{.Ds = "1000", .pass = "2", .tubeLength = "3000", .uTube = true};
  Design tieRodAndPlug{.inputs = fourPasses};
  tieRodAndPlug.tubeSheet.holes = EditsAt(fourPasses, {{40, HoleKind::TieRod}, {300, HoleKind::Plugged}});
  Design components{.inputs = twoPasses, .scriptScale = "20"};
  components.tubeSheet.components = {.tieRods = ruvo::TieRodRequest{},
                                     .dummyTubes = ruvo::DummyTubeRequest{},
                                     .impingement = ruvo::ImpingementRequest{200, ruvo::NozzleSide::Top},
                                     .targetTubes = {}};
  components.tubeSheet.holes = EditsAt(twoPasses, {{12, HoleKind::Removed}, {100, HoleKind::Plugged}});
  Design bundle{.inputs = uTubes};
  bundle.tubeSheet.holes = EditsAt(uTubes, {{7, HoleKind::Plugged}, {30, HoleKind::Removed}});
  return {{"tie rod and plugged tube", tieRodAndPlug},
          {"components and a removed hole", components},
          {"U-tubes, a leg plugged, one removed", bundle},
          {"unedited", Design{.inputs = fourPasses}}};
}

}  // namespace

class WindowSheetTest : public QObject {
  Q_OBJECT

 private slots:
  void theWindowShowsWhatTheCliWrites() {
    for (const Case& c : Cases()) {
      QTemporaryDir folder;
      const QString file = folder.filePath(QStringLiteral("design.ruvo"));
      ruvo::WriteDesignFile(Local(file), c.design);
      FormWindow window;
      TFormVORN& form = window.form;
      QVERIFY2(form.designFile()->OpenFile(file), c.name);

      // ACAD 输出 writes the tube sheet as built, byte for byte the CLI's script.
      const QString windowScript = folder.filePath(QStringLiteral("window.scr"));
      const QString cliScript = folder.filePath(QStringLiteral("cli.scr"));
      window.prompts->answers = {windowScript};
      ui(form).Button2->click();
      QVERIFY2(window.prompts->shown.empty(), c.name);
      const ruvo::test::CliRun script = ruvo::test::RunCli({"--design", Local(file), "--scr", Local(cliScript)});
      QCOMPARE(script.status, 0);
      QVERIFY2(Bytes(windowScript) == Bytes(cliScript), c.name);

      // The tubes per pass and the area are the CLI's summary's.
      const ruvo::test::CliRun json = ruvo::test::RunCli({"--design", Local(file), "--json"});
      QCOMPARE(json.status, 0);
      const QJsonObject summary = QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).object();
      QStringList passTubes;
      for (const QJsonValue tubes : summary.value(QStringLiteral("passTubes")).toArray()) {
        passTubes << QString::number(tubes.toInt());
      }
      QCOMPARE(ui(form).passBalance->counts->text(), passTubes.join(QStringLiteral(" / ")));
      const QString area = QString::fromStdString(ruvo::AreaText(summary.value(QStringLiteral("area")).toDouble(), '.'));
      QCOMPARE(ui(form).areaLabel->text(), QString::fromUtf8("换热面积 %1 m²").arg(area));
      // So are the files of 输出… (and the bend schedule of a U-tube bundle).
      std::vector<std::pair<QString, std::string>> files = {{QStringLiteral("dxf"), "--dxf"},
                                                            {QStringLiteral("csv"), "--csv"},
                                                            {QStringLiteral("svg"), "--svg"}};
      if (c.design.inputs.uTube) files.emplace_back(QStringLiteral("bends"), "--bends");
      for (const auto& [key, option] : files) {
        const QString windowFile = folder.filePath(QStringLiteral("window.") + key);
        const QString cliFile = folder.filePath(QStringLiteral("cli.") + key);
        window.prompts->answers = {windowFile};
        form.viewControls()->outputs()->fileAction(key)->trigger();
        QCOMPARE(ruvo::test::RunCli({"--design", Local(file), option, Local(cliFile)}).status, 0);
        QVERIFY2(Bytes(windowFile) == Bytes(cliFile), qPrintable(QString::fromUtf8(c.name) + QLatin1Char(' ') + key));
      }
      QVERIFY2(window.prompts->shown.empty(), c.name);
      // The diagram stays the layout as laid out.
      QCOMPARE(form.lastLayout().CircleTable, ruvo::test::LayOut(c.design.inputs).CircleTable);
    }
  }

  // 撤销 after 排管 of changed inputs brings back the earlier inputs (in the boxes), the earlier
  // diagram and the earlier tube sheet with its edits; 重做 lays the later one out again.
  void undoAfterALayoutRestoresTheEarlierInputsAndSheet() {
    FormWindow window;
    TFormVORN& form = window.form;
    ruvo::app::DesignDocument* document = form.document();
    ui(form).edTubeLength->setText(QStringLiteral("6000"));
    ui(form).btDo->click();
    QVERIFY(document->undoStack()->count() == 0);  // the first layout is no step back
    const ruvo::CircleRecord hole = form.lastLayout().Tube(9);
    document->Edit({.holes = {{hole.x, hole.y, HoleKind::Plugged}}, .components = {}}, QStringLiteral("plug"));
    const QImage before = window.picture();
    const QString countsBefore = ui(form).passBalance->counts->text();
    const QString areaBefore = ui(form).areaLabel->text();
    QCOMPARE(document->built().counts.plugged, 1);

    ui(form).edDs->setText(QStringLiteral("1000"));
    ui(form).edPt->setText(QStringLiteral("33"));  // the plugged hole's position is gone
    ui(form).btDo->click();
    QCOMPARE(document->undoStack()->count(), 2);
    QCOMPARE(document->built().counts.plugged, 0);
    QVERIFY(window.picture() != before);

    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    ui(form).btDo->setFocus();
    QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(ui(form).edDs->text(), QStringLiteral("800"));
    QCOMPARE(ui(form).edPt->text(), QStringLiteral("32"));
    QCOMPARE(form.lastLayout().request.Ds, 800.0);
    QCOMPARE(document->built().counts.plugged, 1);
    QVERIFY(document->edits().holes.size() == 1);
    QVERIFY(window.picture() == before);
    QCOMPARE(ui(form).passBalance->counts->text(), countsBefore);
    QCOMPARE(ui(form).areaLabel->text(), areaBefore);
    QVERIFY(!form.inputNotice()->label()->isVisibleTo(&form));

    QTest::keyClick(&form, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(ui(form).edDs->text(), QStringLiteral("1000"));
    QCOMPARE(form.lastLayout().request.Ds, 1000.0);
    QCOMPARE(document->built().counts.plugged, 0);
    QVERIFY(!form.inputNotice()->label()->isVisibleTo(&form));
    // The same inputs laid out again are no step.
    ui(form).btDo->click();
    QCOMPARE(document->undoStack()->count(), 2);
  }
};

QTEST_MAIN(WindowSheetTest)
#include "window_sheet_test.moc"

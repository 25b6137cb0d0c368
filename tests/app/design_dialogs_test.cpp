// The design aids in the window: their buttons, the candidates dialog applying a row to the window,
// the tube-count table dialog with its progress, cancel and CSV file, the smallest-shell dialog, and
// the added inputs (列跨中, tube length).
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "app/candidates_dialog.h"
#include "app/checks_block.h"
#include "app/layout_view_controls.h"
#include "app/save_folders.h"
#include "app/smallest_shell_dialog.h"
#include "app/tube_table_dialog.h"
#include "design/table_text.h"
#include "engine/layout.h"
#include "engine/request_inputs.h"
#include "form_window.h"

using ruvo::app::CandidatesDialog;
using ruvo::app::SmallestShellDialog;
using ruvo::app::TFormVORN;
using ruvo::app::TubeTableDialog;
using ruvo::app::test::FormWindow;
using ruvo::app::test::SetText;
using ruvo::app::test::ui;

namespace {

CandidatesDialog* OpenCandidates(FormWindow& window) {
  ui(window.form).btCompare->click();
  return window.form.findChild<CandidatesDialog*>();
}

// The row of the table showing the candidate turned or not, its columns shifted or not, at the given
// offset (hundredths).
int RowOf(const CandidatesDialog& dialog, bool rotated, int offset, bool shifted = false) {
  for (int row = 0; row < dialog.table->rowCount(); ++row) {
    const bool turned = dialog.table->item(row, CandidatesDialog::Turn)->text() == QString::fromUtf8("是");
    const bool shift = dialog.table->item(row, CandidatesDialog::Shift)->text() == QString::fromUtf8("是");
    const double value = dialog.table->item(row, CandidatesDialog::Offset)->data(Qt::UserRole).toDouble();
    if (turned == rotated && shift == shifted && qRound(value * 100) == offset) return row;
  }
  return -1;
}

// The count the layout command gives for the default inputs with this shell and pass.
int WindowCount(const QString& Ds, const QString& pass) {
  ruvo::RequestTexts texts;
  texts.Ds = Ds.toStdString();
  texts.pass = pass.toStdString();
  return ruvo::LayoutTubes(ruvo::ReadRequest(texts, '.')).tubeCount;
}

// The window under TEMA with its lengths in inches.
void ChooseTemaInInches(TFormVORN& form) {
  QComboBox* standard = form.checksBlock()->standardBox();
  emit standard->activated(standard->findText(QStringLiteral("TEMA")));
  form.findChild<QAction*>(QStringLiteral("unit_in"))->trigger();
}

bool WaitForTable(TubeTableDialog& dialog) {
  QSignalSpy spy(&dialog, &TubeTableDialog::computed);
  return spy.wait(60000);
}

}  // namespace

class DesignDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  // Small, below the export row and 关闭, out of the keyboard order.
  void buttonsLowInTheRightPanel() {
    FormWindow window;
    const struct {
      QPushButton* button;
      QRect geometry;
      const char* caption;
    } rows[] = {{ui(window.form).btCompare, {772, 560, 78, 24}, "方案比较…"},
                {ui(window.form).btTable, {854, 560, 78, 24}, "管数表…"},
                {ui(window.form).btSize, {936, 560, 80, 24}, "最小壳径…"}};
    for (const auto& row : rows) {
      QCOMPARE(row.button->geometry(), row.geometry);
      QCOMPARE(row.button->text(), QString::fromUtf8(row.caption));
      QCOMPARE(row.button->focusPolicy(), Qt::NoFocus);
      QVERIFY(row.button->isEnabled());
      for (const QWidget* other : window.form.findChildren<QWidget*>()) {
        if (other == row.button || other->parentWidget() != &window.form || !other->isVisibleTo(&window.form)) continue;
        QVERIFY2(!other->geometry().intersects(row.geometry), qPrintable(other->objectName()));
      }
    }
  }

  // The worked 12-pass request: applying the turned row at +0.03 sets the turn and the offset the
  // window's buttons would form, and lays out exactly that candidate.
  void candidatesApplyTurnAndOffset() {
    FormWindow window;
    TFormVORNInputs(window, "12", "1200", "19", "25");
    CandidatesDialog* dialog = OpenCandidates(window);
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->table->rowCount(), 68);
    // The columns shifted hold the most: 1704 tubes against 1690.
    QCOMPARE(dialog->table->item(0, CandidatesDialog::Tubes)->text(), QStringLiteral("1704"));
    QCOMPARE(dialog->table->item(0, CandidatesDialog::Shift)->text(), QString::fromUtf8("是"));
    QVERIFY(window.DiagramIsBlank());  // nothing laid out until a row is applied

    // Sorting by the deviation puts the turned shifted rows of 6.7 % first.
    dialog->table->sortItems(CandidatesDialog::Deviation);
    QCOMPARE(dialog->table->item(0, CandidatesDialog::Deviation)->text(), QStringLiteral("6.7%"));
    ui(window.form).cbShiftColumns->setChecked(true);

    const int row = RowOf(*dialog, true, 3);
    QVERIFY(row >= 0);
    dialog->table->selectRow(row);
    const ruvo::design::Candidate chosen = *dialog->CurrentCandidate();
    dialog->applyButton->click();
    QVERIFY(ui(window.form).cbroate->isChecked());
    QVERIFY(!ui(window.form).cbShiftColumns->isChecked());
    QCOMPARE(window.form.PartitionOffset(), 0.01 + 0.01 + 0.01);
    QCOMPARE(window.form.lastLayout().tubeCount, chosen.tubeCount);
    QCOMPARE(window.form.lastLayout().request.partitionOffset, chosen.request.partitionOffset);
    QVERIFY(!window.DiagramIsBlank());
    QCOMPARE(window.prompts->shown.size(), size_t{0});
  }

  // The hint keeps its words whole: it breaks where its sentences end, never inside 排管.
  void candidatesHintKeepsItsWords() {
    FormWindow window;
    CandidatesDialog* dialog = OpenCandidates(window);
    QVERIFY(dialog != nullptr);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QVERIFY(!dialog->hint->wordWrap());
    const QStringList lines = dialog->hint->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines[1].endsWith(QString::fromUtf8("并排管。")));
    // Wholly shown, however narrow the dialog is made.
    dialog->resize(200, dialog->height());
    QTest::qWait(0);
    QVERIFY(dialog->hint->width() >= dialog->hint->sizeHint().width());
  }

  // One pass: the straddled row sets the axis selector.
  void candidatesApplyTheAxisChoice() {
    FormWindow window;
    CandidatesDialog* dialog = OpenCandidates(window);
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->table->rowCount(), 8);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // Ranked: 476 476 (shifted), 475 475, 472 (straddled and shifted), 466 (straddled), ...
    const int straddled = 5;
    dialog->table->selectRow(straddled);
    QCOMPARE(dialog->table->item(straddled, CandidatesDialog::Axis)->text(), QString::fromUtf8("跨中"));
    // A double click is a press, a release, then the double click itself.
    const QPoint at = dialog->table->visualItemRect(dialog->table->item(straddled, 0)).center();
    QTest::mouseClick(dialog->table->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(dialog->table->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(ui(window.form).cbinaxes->SelectedIndex(), 1);
    QCOMPARE(window.form.lastLayout().tubeCount, 466);

    // The first row shifts the columns: 476 tubes, 列跨中 ticked.
    dialog->table->selectRow(0);
    dialog->applyButton->click();
    QVERIFY(ui(window.form).cbShiftColumns->isChecked());
    QCOMPARE(ui(window.form).cbinaxes->SelectedIndex(), 0);
    QCOMPARE(window.form.lastLayout().tubeCount, 476);
    QVERIFY(window.form.lastLayout().shiftedColumns);
  }

  // 最小壳径: tenths by default, every one below the answer laid out; 应用 lays the answer out.
  void smallestShellToATenthApplied() {
    FormWindow window;
    ui(window.form).btSize->click();
    auto* dialog = window.form.findChild<SmallestShellDialog*>();
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->stepEdit->text(), QStringLiteral("0.1"));
    QVERIFY(!dialog->applyButton->isEnabled());
    QSignalSpy spy(dialog, &SmallestShellDialog::computed);
    dialog->computeButton->click();
    QVERIFY(spy.wait(60000));
    QVERIFY(dialog->Answer() && dialog->Answer()->shell);
    QCOMPARE(dialog->Answer()->shell->DsText, std::string("797.4"));
    QVERIFY(dialog->result->text().startsWith(QString::fromUtf8("壳径 797.4 mm 可排 475 根管")));
    dialog->applyButton->click();
    QCOMPARE(ui(window.form).edDs->text(), QStringLiteral("797.4"));
    QCOMPARE(window.form.lastLayout().tubeCount, 475);
    QCOMPARE(window.prompts->shown.size(), size_t{0});

    SetText(dialog->stepEdit, QStringLiteral("0.0001"));
    dialog->computeButton->click();
    QVERIFY(spy.wait(60000));
    QCOMPARE(dialog->result->text(), QString::fromUtf8("壳径步长不能小于 0.001 mm."));
    QVERIFY(!dialog->applyButton->isEnabled());
  }

  // With the tube sheet's components the smallest shell counts the tubes as built, as the window
  // does: the shell found holds the tubes once laid out with them, the one a step smaller does not.
  // The dialog says which inputs and components it used.
  void smallestShellCountsTheTubesAsBuilt() {
    FormWindow window;
    ui(window.form).btDo->click();
    ruvo::TubeSheetComponents components;
    components.tieRods.emplace();
    components.impingement = ruvo::ImpingementRequest{.nozzle = 200};
    window.form.viewControls()->editor()->SetComponents(components);
    ui(window.form).btSize->click();
    auto* dialog = window.form.findChild<SmallestShellDialog*>();
    QCOMPARE(dialog->inputsLabel->text(),
             QString::fromUtf8("计算所用输入：浮头，换热管外径 25，管心距 32，壳内园-限定园间距 GB 151，"
                               "管表面-分程板间距 GB 151，正三角形，不转角\n"
                               "管板构件：拉杆（按 GB 151），防冲板（顶部接管内径 200 mm）"));
    SetText(dialog->stepEdit, QStringLiteral("1"));
    QSignalSpy spy(dialog, &SmallestShellDialog::computed);
    dialog->computeButton->click();
    QVERIFY(spy.wait(60000));
    QVERIFY2(dialog->Answer() && dialog->Answer()->shell, qPrintable(dialog->result->text()));
    const int Ds = static_cast<int>(dialog->Answer()->shell->Ds);
    QVERIFY2(Ds > 798, qPrintable(dialog->result->text()));  // the bare layout's answer
    dialog->applyButton->click();
    const ruvo::BuiltLayout& built = window.form.document()->built();
    QCOMPARE(built.counts.tubes, dialog->Answer()->shell->tubeCount);
    QVERIFY(built.counts.tubes >= 475);
    QVERIFY(built.tieRodsPlaced > 0);
    SetText(ui(window.form).edDs, QString::number(Ds - 1));
    ui(window.form).btDo->click();
    QVERIFY(window.form.document()->built().counts.tubes < 475);
  }

  // Under TEMA in inches: the search takes TEMA's clearance and says so, its step and answer are in
  // inches; applied, the window lays the answer out under TEMA, the tubes held, half an inch less not.
  void smallestShellUnderTemaInInches() {
    FormWindow window;
    TFormVORN& form = window.form;
    ChooseTemaInInches(form);
    ui(form).btSize->click();
    auto* dialog = form.findChild<SmallestShellDialog*>();
    QVERIFY2(dialog->inputsLabel->text().contains(QString::fromUtf8("换热管外径 0.9843，管心距 1.2598，壳内园-限定园间距 TEMA，")),
             qPrintable(dialog->inputsLabel->text()));
    QCOMPARE(dialog->stepEdit->text(), QStringLiteral("0.01"));
    SetText(dialog->stepEdit, QStringLiteral("0.5"));
    QSignalSpy spy(dialog, &SmallestShellDialog::computed);
    dialog->computeButton->click();
    QVERIFY(spy.wait(60000));
    QVERIFY2(dialog->Answer() && dialog->Answer()->shell, qPrintable(dialog->result->text()));
    const double inches = dialog->Answer()->shell->Ds / 25.4;
    const QString shown = QString::number(inches, 'g', 10);
    QVERIFY2(dialog->result->text().startsWith(QString::fromUtf8("壳径 %1 in 可排 ").arg(shown)), qPrintable(dialog->result->text()));
    dialog->applyButton->click();
    QCOMPARE(ui(form).edDs->text(), shown);
    const int held = form.lastLayout().tubeCount;
    QVERIFY(held >= 475);
    SetText(ui(form).edDs, QString::number(inches - 0.5, 'g', 10));
    ui(form).btDo->click();
    QVERIFY(form.lastLayout().tubeCount < 475);
  }

  // Under TEMA in inches the table's diameters are typed and shown in inches, each cell the count the
  // window lays out under TEMA for that shell.
  void tableUnderTemaInInches() {
    FormWindow window;
    TFormVORN& form = window.form;
    ChooseTemaInInches(form);
    ui(form).btTable->click();
    auto* dialog = form.findChild<TubeTableDialog*>();
    QCOMPARE(dialog->fromEdit->text(), QStringLiteral("16"));
    SetText(dialog->toEdit, QStringLiteral("32"));
    SetText(dialog->stepEdit, QStringLiteral("16"));
    dialog->computeButton->click();
    QVERIFY(WaitForTable(*dialog));
    QCOMPARE(dialog->table->rowCount(), 2);
    for (int row = 0; row < 2; ++row) {
      const QString Ds = dialog->table->item(row, 0)->text();
      QCOMPARE(Ds, QString::number(16 * (row + 1)));
      SetText(ui(form).edDs, Ds);
      ui(form).btDo->click();
      QCOMPARE(dialog->table->item(row, 1)->text().toInt(), form.lastLayout().tubeCount);
    }
    // Saved, the inputs above the rows are in inches too, the clearance named by its rule set.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("table.csv"));
    dialog->askFileName = [path] { return std::optional<QString>(path); };
    dialog->saveButton->click();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    QVERIFY2(saved.startsWith("units,in\r\nhead,floating\r\nd0,0.9843\r\nPt,1.2598\r\nss,TEMA\r\nbs,GB 151\r\n"),
             saved.constData());
    QVERIFY2(saved.contains("\r\n16,"), saved.constData());
  }

  // A target tube count is what the search answers, not a component it builds with: alone, the
  // search is the bare layout's.
  void smallestShellLeavesTheTargetCountAside() {
    ruvo::TubeSheetComponents components;
    components.targetTubes = 100;
    SmallestShellDialog dialog(ruvo::RequestTexts{}, components, '.', nullptr);
    QVERIFY(dialog.inputsLabel->text().endsWith(QString::fromUtf8("\n管板构件：无")));
    SetText(dialog.stepEdit, QStringLiteral("1"));
    QSignalSpy spy(&dialog, &SmallestShellDialog::computed);
    dialog.computeButton->click();
    QVERIFY(spy.wait(60000));
    QVERIFY(dialog.Answer() && dialog.Answer()->shell);
    QCOMPARE(dialog.Answer()->shell->DsText, std::string("798"));
    QCOMPARE(dialog.Answer()->shell->tubeCount, 475);
  }

  // 管数表 and 最小壳径 list 精确限定圆 among their inputs when it is chosen.
  void theExactLimitIsListedAmongTheInputs() {
    FormWindow window;
    window.form.findChild<QCheckBox*>(QStringLiteral("cbExactLimit"))->setChecked(true);
    ui(window.form).btTable->click();
    QVERIFY2(window.form.findChild<TubeTableDialog*>()->inputsLabel->text().endsWith(QString::fromUtf8("，不转角，精确限定圆")),
             qPrintable(window.form.findChild<TubeTableDialog*>()->inputsLabel->text()));
    ui(window.form).btSize->click();
    QVERIFY(window.form.findChild<SmallestShellDialog*>()->inputsLabel->text().contains(QString::fromUtf8("，不转角，精确限定圆\n")));
  }

  void smallestShellCancelled() {
    FormWindow window;
    SetText(ui(window.form).edd0, QStringLiteral("10"));
    SetText(ui(window.form).edPt, QStringLiteral("13"));
    ui(window.form).btSize->click();
    auto* dialog = window.form.findChild<SmallestShellDialog*>();
    // Within reach, so the search runs through millions of diameters (a count beyond reach is answered
    // at once).
    SetText(dialog->tubesEdit, QStringLiteral("90000"));
    SetText(dialog->stepEdit, QStringLiteral("0.001"));
    QSignalSpy spy(dialog, &SmallestShellDialog::computed);
    dialog->computeButton->click();
    QVERIFY(dialog->Running());
    dialog->cancelButton->click();
    QVERIFY(spy.wait(60000));
    QCOMPARE(dialog->result->text(), QString::fromUtf8("已取消"));
    QVERIFY(!dialog->Answer());
  }

  // 列跨中 and the tube length: out of the keyboard order, clear of every other control; the box is
  // enabled only where it changes the layout; the area follows the layout.
  void addedInputs() {
    FormWindow window;
    TFormVORN& form = window.form;
    for (QWidget* mine : std::initializer_list<QWidget*>{ui(form).cbShiftColumns, ui(form).lbTubeLength, ui(form).edTubeLength,
                                                         ui(form).areaLabel, ui(form).btSize}) {
      QVERIFY(QRect(0, 0, 1024, 768).contains(mine->geometry()));
      QVERIFY(mine->focusPolicy() != Qt::TabFocus && mine->focusPolicy() != Qt::StrongFocus);
      for (QWidget* other : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other == mine || other->isWindow()) continue;
        QVERIFY2(!mine->geometry().intersects(other->geometry()),
                 qPrintable(mine->objectName() + QStringLiteral(" overlaps ") + other->objectName()));
      }
    }
    QVERIFY(ui(form).cbShiftColumns->isEnabled());
    ui(form).cbPass->setCurrentIndex(ui(form).cbPass->findText(QStringLiteral("6")));
    QVERIFY(!ui(form).cbShiftColumns->isEnabled());
    ui(form).cbPass->setCurrentIndex(ui(form).cbPass->findText(QStringLiteral("4-2")));
    QVERIFY(ui(form).cbShiftColumns->isEnabled());
    ui(form).cbPass->setCurrentIndex(0);

    ui(form).cbShiftColumns->setChecked(true);
    SetText(ui(form).edTubeLength, QStringLiteral("6000"));
    ui(form).btDo->click();
    QCOMPARE(form.lastLayout().tubeCount, 476);
    QCOMPARE(form.lastLayout().legend.at(1).text, std::string("布管方式:正三角形,居中,列跨中"));
    QCOMPARE(ui(form).areaLabel->text(), QString::fromUtf8("换热面积 224.31 m²"));  // π · 0.025 · 6 · 476
    SetText(ui(form).edTubeLength, QString());
    ui(form).btDo->click();
    QCOMPARE(ui(form).areaLabel->text(), QString());
    SetText(ui(form).edTubeLength, QStringLiteral("-5"));
    ui(form).btDo->click();
    QCOMPARE(window.prompts->shown.size(), size_t{1});
    QCOMPARE(window.prompts->shown[0].text, QString::fromUtf8("管长不能为负."));
  }

  void candidatesOfARefusedInputShowItsError() {
    FormWindow window;
    SetText(ui(window.form).edPt, QStringLiteral("x"));
    QVERIFY(OpenCandidates(window) == nullptr);
    QCOMPARE(window.prompts->shown.size(), size_t{1});
    QCOMPARE(window.prompts->shown[0].text, QStringLiteral("'x' is not a valid floating point value."));
  }

  // The table in the background: the bar reaches its end, the cells are the window's counts, and the
  // CSV file holds the table.
  void tableComputesShowsAndSaves() {
    FormWindow window;
    ui(window.form).btTable->click();
    auto* dialog = window.form.findChild<TubeTableDialog*>();
    QVERIFY(dialog != nullptr);
    dialog->axisBox->setCurrentIndex(2);
    dialog->computeButton->click();
    QVERIFY(dialog->Running());
    QVERIFY(!dialog->computeButton->isEnabled());
    QVERIFY(dialog->cancelButton->isEnabled());
    QVERIFY(WaitForTable(*dialog));
    QVERIFY(dialog->Table().has_value());
    QCOMPARE(dialog->progress->value(), dialog->progress->maximum());
    QCOMPARE(dialog->table->rowCount(), 9);
    QCOMPARE(dialog->table->columnCount(), 1 + 26);
    QCOMPARE(dialog->table->horizontalHeaderItem(14)->text(), QString::fromUtf8("1 跨中"));
    for (int row = 0; row < 9; ++row) {
      const QString Ds = QString::number(400 + 100 * row);
      QCOMPARE(dialog->table->item(row, 0)->text(), Ds);
      QCOMPARE(dialog->table->item(row, 4)->text().toInt(), WindowCount(Ds, QStringLiteral("6")));
    }

    // Saved through the dialog of the window's other outputs: documents folder and the table's name
    // first, then the folder and name chosen last. The inputs above the table, CRLF line ends.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("table.csv"));
    window.prompts->answers = {path, path};
    QVERIFY(dialog->saveButton->isEnabled());
    dialog->saveButton->click();
    dialog->saveButton->click();
    const auto& asked = window.prompts->saveQuestions;
    QCOMPARE(asked.size(), size_t{2});
    QCOMPARE(asked[0].suffix, QStringLiteral("csv"));
    QCOMPARE(asked[0].folder, ruvo::app::SaveFolders::Fallback());
    QCOMPARE(asked[0].fileName, QString::fromUtf8("管数表.csv"));
    QCOMPARE(asked[1].folder, folder.path());
    QCOMPARE(asked[1].fileName, QStringLiteral("table.csv"));
    QCOMPARE(dialog->status->text(), QString::fromUtf8("已保存到 %1").arg(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().toStdString(),
             "head,floating\r\nd0,25\r\nPt,32\r\nss,GB 151\r\nbs,GB 151\r\npattern,triangle\r\nrotated,no\r\n"
             "offset,0\r\naxis,both\r\ncount,window\r\n\r\n" +
                 ruvo::design::TableCsv(*dialog->Table()));
  }

  // The table lays out the inputs as typed, also while the window still shows an older layout (the
  // stale-input notice): it says which above the table and in the saved file.
  void tableShowsAndSavesTheInputsItUses() {
    FormWindow window;
    ui(window.form).btDo->click();
    SetText(ui(window.form).edd0, QStringLiteral("19"));
    SetText(ui(window.form).edPt, QStringLiteral("25"));
    ui(window.form).cbroate->setChecked(true);
    ui(window.form).btTable->click();
    auto* dialog = window.form.findChild<TubeTableDialog*>();
    QCOMPARE(dialog->inputsLabel->text(),
             QString::fromUtf8("计算所用输入：浮头，换热管外径 19，管心距 25，壳内园-限定园间距 GB 151，"
                               "管表面-分程板间距 GB 151，正三角形，转角"));
    SetText(dialog->toEdit, QStringLiteral("500"));
    dialog->computeButton->click();
    QVERIFY(WaitForTable(*dialog));
    ruvo::RequestTexts typed;
    typed.Ds = "500";
    typed.d0 = "19";
    typed.Pt = "25";
    typed.rotated = true;
    QCOMPARE(dialog->table->item(1, 1)->text().toInt(), ruvo::LayoutTubes(ruvo::ReadRequest(typed, '.')).tubeCount);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("t.csv"));
    window.prompts->answers = {path};
    dialog->saveButton->click();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.value(1), QByteArray("d0,19\r"));
    QCOMPARE(lines.value(2), QByteArray("Pt,25\r"));
    QCOMPARE(lines.value(6), QByteArray("rotated,yes\r"));
    QCOMPARE(lines.value(10), QByteArray("\r"));
    QVERIFY(lines.value(11).startsWith("Ds,1,2,4,"));
  }

  // 最佳: one count per pass and a column naming the centring that won.
  void tableOfTheBestCentring() {
    FormWindow window;
    ui(window.form).btTable->click();
    auto* dialog = window.form.findChild<TubeTableDialog*>();
    SetText(dialog->fromEdit, QStringLiteral("800"));
    SetText(dialog->toEdit, QStringLiteral("800"));
    dialog->axisBox->setCurrentIndex(3);
    dialog->computeButton->click();
    QVERIFY(WaitForTable(*dialog));
    QCOMPARE(dialog->table->columnCount(), 1 + 13 + 13);
    QCOMPARE(dialog->table->horizontalHeaderItem(14)->text(), QString::fromUtf8("1 方式"));
    QCOMPARE(dialog->table->item(0, 1)->text(), QStringLiteral("476"));
    QCOMPARE(dialog->table->item(0, 14)->text(), QString::fromUtf8("对中+列跨中"));
  }

  void tableCancelled() {
    FormWindow window;
    ui(window.form).btTable->click();
    auto* dialog = window.form.findChild<TubeTableDialog*>();
    SetText(dialog->fromEdit, QStringLiteral("150"));
    SetText(dialog->toEdit, QStringLiteral("4200"));
    SetText(dialog->stepEdit, QStringLiteral("1"));
    dialog->computeButton->click();
    dialog->cancelButton->click();
    QVERIFY(WaitForTable(*dialog));
    QVERIFY(!dialog->Table().has_value());
    QCOMPARE(dialog->status->text(), QString::fromUtf8("已取消"));
    QCOMPARE(dialog->table->rowCount(), 0);
    QVERIFY(dialog->computeButton->isEnabled());
    QVERIFY(!dialog->saveButton->isEnabled());
  }

  void tableRangeRefused() {
    FormWindow window;
    ui(window.form).btTable->click();
    auto* dialog = window.form.findChild<TubeTableDialog*>();
    SetText(dialog->stepEdit, QStringLiteral("0"));
    dialog->computeButton->click();
    QVERIFY(!dialog->Running());
    QCOMPARE(dialog->status->text(), QString::fromUtf8("壳径步长必须大于 0."));
    SetText(dialog->stepEdit, QStringLiteral("100"));
    SetText(dialog->toEdit, QStringLiteral("5000"));
    dialog->computeButton->click();
    QVERIFY(WaitForTable(*dialog));
    QCOMPARE(dialog->status->text(), QString::fromUtf8("壳内径不能超过 4200 mm"));
  }

  // Closing the dialog while it computes stops the table and waits for it.
  void tableClosedWhileComputing() {
    FormWindow window;
    ui(window.form).btTable->click();
    auto* dialog = window.form.findChild<TubeTableDialog*>();
    SetText(dialog->fromEdit, QStringLiteral("150"));
    SetText(dialog->toEdit, QStringLiteral("4200"));
    SetText(dialog->stepEdit, QStringLiteral("1"));
    dialog->computeButton->click();
    delete dialog;
    QCoreApplication::processEvents();
    QVERIFY(window.form.findChild<TubeTableDialog*>() == nullptr);
  }

 private:
  static void TFormVORNInputs(FormWindow& window, const char* pass, const char* Ds, const char* d0, const char* Pt) {
    ui(window.form).cbPass->setCurrentIndex(ui(window.form).cbPass->findText(QString::fromUtf8(pass)));
    SetText(ui(window.form).edDs, QString::fromUtf8(Ds));
    SetText(ui(window.form).edd0, QString::fromUtf8(d0));
    SetText(ui(window.form).edPt, QString::fromUtf8(Pt));
    ui(window.form).cbroate->setChecked(true);
  }
};

QTEST_MAIN(DesignDialogsTest)
#include "design_dialogs_test.moc"

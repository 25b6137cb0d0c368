// The window's design file: SetInputTexts as the inverse of InputTexts, saving and opening with the
// title that names the file, a refused file that changes nothing, the question over unsaved changes,
// and the recent files kept in the settings.
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "app/design_file_controls.h"
#include "app/layout_view_controls.h"
#include "document/design_file.h"
#include "form_window.h"

using ruvo::Design;
using ruvo::RequestTexts;
using ruvo::app::TDefEdit;
using ruvo::app::TFormVORN;
using ruvo::app::UnsavedChoice;
using ruvo::app::test::FormWindow;
using ruvo::app::test::ui;

namespace {

const QString kCaption = QString::fromUtf8("Ruvo排管引擎");

std::string Local(const QString& path) { return QFile::encodeName(path).toStdString(); }

void Click(TFormVORN& form, const char* name) {
  auto* button = form.findChild<QPushButton*>(QString::fromUtf8(name));
  if (button == nullptr) qFatal("no button %s", name);
  button->click();
}

Design DesignOf(RequestTexts inputs, std::string scale = "1") {
  return Design{.inputs = std::move(inputs), .scriptScale = std::move(scale), .decimalSeparator = '.', .tubeSheet = {}};
}

}  // namespace

class DesignFileWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // A plain start shows the described start values under the caption alone.
  void startHasNoFile() {
    FormWindow window;
    QCOMPARE(window.form.windowTitle(), kCaption);
    QVERIFY(window.form.CurrentDesign() == Design{});
    QVERIFY(window.form.designFile()->filePath().isEmpty());
    ui(window.form).edDs->setText(QStringLiteral("1200"));
    QCOMPARE(window.form.windowTitle(), kCaption);
    QVERIFY(window.form.close());
    QVERIFY(window.prompts->unsavedQuestions.empty());
  }

  void setInputTextsIsTheInverseOfInputTexts() {
    const RequestTexts cases[] = {
        {},
        {.headType = 1, .Ds = "1200", .d0 = "19", .Pt = "25", .ss = "15", .bs = "[GB 151]", .pass = "12",
         .pattern = 1, .rotated = true, .centred = false, .partitionOffset = -0.03},
        {.Ds = "800.0", .d0 = "25,4", .Pt = " 32", .ss = "", .bs = "[默认]", .pass = "4-2", .partitionOffset = 0},
        {.Ds = "abc", .pass = "7", .partitionOffset = 0.05},
        {.pass = "4", .tubeLength = "6000", .uTube = true, .bendRadius = "80"},
        {.pass = "2", .bendRadius = "62,5"},  // kept while U形管 is off
    };
    for (const RequestTexts& texts : cases) {
      FormWindow window;
      window.form.SetInputTexts(texts);
      QVERIFY(window.form.InputTexts() == texts);
    }
    // The clearance boxes are grey while they show their default, as after the user leaves them so.
    FormWindow window;
    window.form.SetInputTexts({.ss = "15", .bs = "[GB 151]"});
    QCOMPARE(ui(window.form).edss->fontColour(), TDefEdit::FontColour::WindowText);
    QCOMPARE(ui(window.form).edbs->fontColour(), TDefEdit::FontColour::GrayText);
    // The pass's own rules ran: 12 passes offer the shift buttons.
    window.form.SetInputTexts({.pass = "12"});
    QVERIFY(ui(window.form).SBLeft->isEnabled());
  }

  void savedDesignIsNamedInTheTitle() {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("a.ruvo"));
    FormWindow window;
    TFormVORN& form = window.form;
    form.SetInputTexts({.Ds = "1200", .pass = "12", .partitionOffset = -0.03});
    window.prompts->answers = {file};
    Click(form, "btSave");  // no file yet: asks for one
    QCOMPARE(window.prompts->saveQuestions.size(), size_t{1});
    QCOMPARE(window.prompts->saveQuestions[0].suffix, QStringLiteral("ruvo"));
    QVERIFY(ruvo::ReadDesignFile(Local(file)) == form.CurrentDesign());
    QCOMPARE(form.windowTitle(), QStringLiteral("a.ruvo - ") + kCaption);

    ui(form).edDs->setText(QStringLiteral("1300"));
    QCOMPARE(form.windowTitle(), QStringLiteral("a.ruvo* - ") + kCaption);
    ui(form).edDs->setText(QStringLiteral("1200"));
    QCOMPARE(form.windowTitle(), QStringLiteral("a.ruvo - ") + kCaption);
    ui(form).SBRight->click();  // the offset is part of the design
    QCOMPARE(form.windowTitle(), QStringLiteral("a.ruvo* - ") + kCaption);
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);  // saves to the file without asking
    QCOMPARE(window.prompts->saveQuestions.size(), size_t{1});
    QCOMPARE(form.windowTitle(), QStringLiteral("a.ruvo - ") + kCaption);
    QCOMPARE(ruvo::ReadDesignFile(Local(file)).inputs.partitionOffset, -0.03 + 0.01);
  }

  void openedDesignIsShownAndLaidOut() {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("b.ruvo"));
    const Design design = DesignOf({.Ds = "1200", .d0 = "19", .Pt = "25", .ss = "15", .pass = "12",
                                    .partitionOffset = -0.03}, "20");
    ruvo::WriteDesignFile(Local(file), design);
    FormWindow window;
    window.prompts->answers = {file};
    Click(window.form, "btOpen");
    QVERIFY(window.form.CurrentDesign() == design);
    QCOMPARE(window.form.lastLayout().request.Ds, 1200.0);
    QCOMPARE(window.form.lastLayout().request.partitionOffset, -0.03);
    QVERIFY(!window.DiagramIsBlank());
    QCOMPARE(window.form.windowTitle(), QStringLiteral("b.ruvo - ") + kCaption);
    QCOMPARE(window.form.designFile()->recent().paths(), QStringList{file});
    QVERIFY(window.prompts->shown.empty());
  }

  // The hand edits and components are saved with the inputs, mark the title as changed, and come back
  // when the file is opened: the same tube sheet, with an undo stack that starts afresh.
  void editsAreSavedAndOpened() {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("edited.ruvo"));
    ruvo::TubeSheetEdits edits;
    {
      FormWindow window;
      TFormVORN& form = window.form;
      // Four passes: a vertical lane, along the cross-flow of the default horizontal cuts, takes dummy tubes.
      form.SetInputTexts({.pass = "4"});
      form.btDoClick();
      window.prompts->answers = {file};
      Click(form, "btSave");
      QCOMPARE(form.windowTitle(), QStringLiteral("edited.ruvo - ") + kCaption);
      ruvo::app::HoleEditor* editor = form.viewControls()->editor();
      const ruvo::app::SharedScene unedited = form.viewControls()->Scene();
      const ruvo::CircleRecord& fifth = unedited->result.Tube(5);
      editor->SetKinds({{fifth.x, fifth.y}}, ruvo::HoleKind::Plugged);
      editor->SetComponents({.tieRods = ruvo::TieRodRequest{}, .dummyTubes = ruvo::DummyTubeRequest{}, .impingement = {},
                             .targetTubes = 300});
      QCOMPARE(form.windowTitle(), QStringLiteral("edited.ruvo* - ") + kCaption);
      Click(form, "btSave");
      QCOMPARE(form.windowTitle(), QStringLiteral("edited.ruvo - ") + kCaption);
      edits = editor->edits();
      QVERIFY(ruvo::ReadDesignFile(Local(file)).tubeSheet == edits);
      QCOMPARE(form.viewControls()->Scene()->counts.tubes, 300);
    }
    FormWindow window;
    TFormVORN& form = window.form;
    // A layout of other inputs first, whose holes the design's edits must not be matched against.
    form.SetInputTexts({.Ds = "600"});
    form.btDoClick();
    (void)form.viewControls()->Scene();
    QVERIFY(form.designFile()->OpenFile(file));
    QVERIFY(form.CurrentDesign().tubeSheet == edits);
    const ruvo::app::SharedScene scene = form.viewControls()->Scene();
    QCOMPARE(scene->counts.tubes, 300);
    QCOMPARE(scene->counts.plugged, 1);
    QVERIFY(scene->counts.tieRods > 0);
    QVERIFY(scene->counts.dummyTubes > 0);
    QCOMPARE(form.windowTitle(), QStringLiteral("edited.ruvo - ") + kCaption);
    QCOMPARE(form.viewControls()->editor()->undoStack()->count(), 0);
  }

  void refusedFileChangesNothing() {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("broken.ruvo"));
    QFile broken(file);
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write(R"({"format": "ruvo-design", "version": 1, "inputs": {"Ds": 1200}})");
    broken.close();
    FormWindow window;
    ui(window.form).edDs->setText(QStringLiteral("900"));
    window.BlankDiagram();
    QVERIFY(!window.form.designFile()->OpenFile(file));
    QCOMPARE(window.prompts->shown.size(), size_t{1});
    QCOMPARE(window.prompts->shown[0].text,
             QString::fromUtf8("无法打开设计文件 \"%1\"：inputs.Ds 应为文字.").arg(file));
    QCOMPARE(ui(window.form).edDs->text(), QStringLiteral("900"));
    QVERIFY(window.DiagramIsBlank());
    QCOMPARE(window.form.windowTitle(), kCaption);
  }

  // Closing or opening over unsaved changes asks; 取消 keeps everything, 不保存 goes on, 保存 saves first.
  void unsavedChangesAreAskedAbout() {
    QTemporaryDir folder;
    const QString a = folder.filePath(QStringLiteral("a.ruvo"));
    const QString b = folder.filePath(QStringLiteral("b.ruvo"));
    ruvo::WriteDesignFile(Local(a), DesignOf({.Ds = "1000"}));
    ruvo::WriteDesignFile(Local(b), DesignOf({.Ds = "1100"}));
    FormWindow window;
    TFormVORN& form = window.form;
    QVERIFY(form.designFile()->OpenFile(a));
    ui(form).edDs->setText(QStringLiteral("1050"));

    window.prompts->unsavedAnswers = {UnsavedChoice::Cancel};
    QVERIFY(!form.designFile()->OpenFile(b));
    QVERIFY(!form.close());
    QVERIFY(window.prompts->unsavedQuestions == (std::vector<QString>{QStringLiteral("a.ruvo"), QStringLiteral("a.ruvo")}));
    QCOMPARE(form.designFile()->filePath(), a);
    QCOMPARE(ui(form).edDs->text(), QStringLiteral("1050"));

    window.prompts->unsavedAnswers = {UnsavedChoice::Discard};
    QVERIFY(form.designFile()->OpenFile(b));
    QCOMPARE(ui(form).edDs->text(), QStringLiteral("1100"));
    QCOMPARE(ruvo::ReadDesignFile(Local(a)).inputs.Ds, "1000");

    ui(form).edDs->setText(QStringLiteral("1150"));
    window.prompts->unsavedAnswers = {UnsavedChoice::Save};
    form.show();
    QVERIFY(form.close());
    QCOMPARE(ruvo::ReadDesignFile(Local(b)).inputs.Ds, "1150");
  }

  void recentFilesAreKeptInTheSettings() {
    QTemporaryDir folder;
    const QString settings = folder.filePath(QStringLiteral("ruvo.conf"));
    const QString file = folder.filePath(QStringLiteral("c.ruvo"));
    {
      FormWindow window;
      window.form.designFile()->recent().KeepIn(std::make_unique<QSettings>(settings, QSettings::IniFormat));
      window.prompts->answers = {file};
      Click(window.form, "btSaveAs");
    }
    FormWindow next;
    next.form.designFile()->recent().KeepIn(std::make_unique<QSettings>(settings, QSettings::IniFormat));
    QCOMPARE(next.form.designFile()->recent().paths(), QStringList{file});
    // The menu opens the file; the next start still shows the start values until then.
    QVERIFY(next.form.CurrentDesign() == Design{});
    QMenu* menu = next.form.designFile()->recentMenu();
    emit menu->aboutToShow();
    menu->actions().value(0)->trigger();
    QCOMPARE(next.form.designFile()->filePath(), file);
  }
};

QTEST_MAIN(DesignFileWindowTest)
#include "design_file_window_test.moc"

// The real message boxes and save dialog: their caption, icon, buttons, filter and default suffix,
// and the folders they start in. Each is answered from a timer, as a person would answer it.
#include "app/qt_user_prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "app/save_folders.h"
#include "modal_dialog.h"

using ruvo::app::QtUserPrompts;
using ruvo::app::SaveFolders;
using ruvo::app::test::WhenOpen;

class QtUserPromptsTest : public QObject {
  Q_OBJECT

 private slots:
  void errorBoxHasTheTitleAnErrorIconAndOk() {
    QWidget owner;
    QtUserPrompts prompts(&owner);
    bool seen = false;
    WhenOpen<QMessageBox>([&](QMessageBox* box) {
      seen = true;
      QCOMPARE(box->windowTitle(), QStringLiteral("Ruvo"));
      QCOMPARE(box->icon(), QMessageBox::Critical);
      QCOMPARE(box->text(), QStringLiteral("'abc' is not a valid floating point value."));
      QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
      box->button(QMessageBox::Ok)->click();
    });
    prompts.ShowError(QStringLiteral("'abc' is not a valid floating point value."));
    QVERIFY(seen);
  }

  void plainBoxHasNoIcon() {
    QWidget owner;
    QtUserPrompts prompts(&owner);
    bool seen = false;
    WhenOpen<QMessageBox>([&](QMessageBox* box) {
      seen = true;
      QCOMPARE(box->icon(), QMessageBox::NoIcon);
      QCOMPARE(box->text(), QStringLiteral("管心距太小！"));
      QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
      box->button(QMessageBox::Ok)->click();
    });
    prompts.ShowMessage(QStringLiteral("管心距太小！"));
    QVERIFY(seen);
  }

  // The dialog opens in the given folder, offers script files only, and adds ".scr" to a bare name.
  void saveDialogForScripts() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QWidget owner;
    QtUserPrompts prompts(&owner);
    WhenOpen<QFileDialog>([&](QFileDialog* dialog) {
      QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
      QCOMPARE(dialog->nameFilters(), QStringList{QStringLiteral("ACAD script 文件(*.scr)")});
      QCOMPARE(dialog->defaultSuffix(), QStringLiteral("scr"));
      QVERIFY(!dialog->testOption(QFileDialog::DontConfirmOverwrite));
      QCOMPARE(QDir(dialog->directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
      dialog->selectFile(QStringLiteral("layout"));
      QMetaObject::invokeMethod(dialog, "accept");  // as the Save button does
    });
    const std::optional<QString> chosen = prompts.AskScriptFileName(QString(), folder.path());
    QVERIFY(chosen.has_value());
    QCOMPARE(QFileInfo(*chosen).fileName(), QStringLiteral("layout.scr"));
    QCOMPARE(QFileInfo(*chosen).dir().canonicalPath(), QDir(folder.path()).canonicalPath());
  }

  void saveDialogOffersTheLastFileAndCanBeCancelled() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString last = folder.filePath(QStringLiteral("earlier.scr"));
    QWidget owner;
    QtUserPrompts prompts(&owner);
    WhenOpen<QFileDialog>([&](QFileDialog* dialog) {
      QCOMPARE(dialog->selectedFiles().value(0), last);
      dialog->reject();
    });
    QCOMPARE(prompts.AskScriptFileName(last, QStringLiteral("/")), std::nullopt);
  }

  // Remembered per kind while the folder exists and is writable; never a special file tree.
  void saveFolderRules() {
    const QString fallback = SaveFolders::Fallback();
    QVERIFY(SaveFolders::IsUsable(fallback));
    SaveFolders folders;
    QCOMPARE(folders.StartFolder(QStringLiteral("pdf")), fallback);
    auto folder = std::make_unique<QTemporaryDir>();
    const QString used = folder->path();
    folders.Remember(QStringLiteral("pdf"), folder->filePath(QStringLiteral("a.pdf")));
    QCOMPARE(folders.StartFolder(QStringLiteral("pdf")), used);
    QCOMPARE(folders.StartFolder(QStringLiteral("dxf")), fallback);
    QVERIFY(QFile::link(QStringLiteral("/proc/self"), folder->filePath(QStringLiteral("into-proc"))));
    for (const char* special : {"/proc/kmsg", "/proc/self/fd/x.pdf", "/sys/kernel/x.pdf", "/dev/null",
                                "/dev/shm/x.pdf"}) {
      folders.Remember(QStringLiteral("pdf"), QString::fromLatin1(special));
      QCOMPARE(folders.StartFolder(QStringLiteral("pdf")), used);
    }
    folders.Remember(QStringLiteral("pdf"), folder->filePath(QStringLiteral("into-proc/x.pdf")));
    QCOMPARE(folders.StartFolder(QStringLiteral("pdf")), used);
    QVERIFY(!SaveFolders::IsUsable(folder->filePath(QStringLiteral("into-proc"))));
    folder.reset();  // the folder is gone
    QCOMPARE(folders.StartFolder(QStringLiteral("pdf")), fallback);
    QVERIFY(!SaveFolders::IsUsable(QString()));
  }

  // The script dialog keeps the program's folder only where the user can save: an installed program's
  // /usr/bin (writable for root), a special or missing folder give the folder last used for scripts,
  // else the documents folder.
  void scriptFolderOfAnInstalledProgram() {
    const QString fallback = SaveFolders::Fallback();
    QTemporaryDir own;
    QTemporaryDir used;
    SaveFolders folders;
    const QString kind = QStringLiteral("scr");
    const QString installed[] = {QStringLiteral("/usr/bin/"), QStringLiteral("/usr/local/bin/"), QStringLiteral("/opt/"),
                                 QStringLiteral("/proc/self/"), QStringLiteral("/no/such/folder/")};
    for (const QString& program : installed) QCOMPARE(folders.ScriptStartFolder(kind, program), fallback);
    QCOMPARE(folders.ScriptStartFolder(kind, own.path() + QLatin1Char('/')), own.path() + QLatin1Char('/'));
    folders.Remember(kind, used.filePath(QStringLiteral("a.scr")));
    for (const QString& program : installed) QCOMPARE(folders.ScriptStartFolder(kind, program), used.path());
    QCOMPARE(folders.ScriptStartFolder(kind, own.path()), own.path());
    QVERIFY(SaveFolders::IsSystemFolder(QStringLiteral("/usr/bin")));
    QVERIFY(!SaveFolders::IsSystemFolder(QStringLiteral("/usr-data")));
    QVERIFY(!SaveFolders::IsSystemFolder(own.path()));
  }

  // An earlier choice in /proc (as after a failed export there) and a folder that is gone: the
  // dialog opens in the documents folder with the name alone, and even sent into /proc with
  // /proc/kmsg selected it never reads that file, so the window does not freeze.
  void scriptDialogAvoidsSpecialAndMissingFolders() {
    QWidget owner;
    QtUserPrompts prompts(&owner);
    const QString fallback = QDir(SaveFolders::Fallback()).canonicalPath();
    WhenOpen<QFileDialog>([&](QFileDialog* dialog) {
      QCOMPARE(QDir(dialog->directory()).canonicalPath(), fallback);
      QCOMPARE(QFileInfo(dialog->selectedFiles().value(0)).fileName(), QStringLiteral("kmsg.scr"));
      dialog->setDirectory(QStringLiteral("/proc"));
      dialog->selectFile(QStringLiteral("/proc/kmsg"));
      QTest::qWait(500);
      dialog->reject();
    });
    QCOMPARE(prompts.AskScriptFileName(QStringLiteral("/proc/kmsg"), QStringLiteral("/proc/")), std::nullopt);
    WhenOpen<QFileDialog>([&](QFileDialog* dialog) {
      QCOMPARE(QDir(dialog->directory()).canonicalPath(), fallback);
      dialog->reject();
    });
    QCOMPARE(prompts.AskScriptFileName(QString(), QStringLiteral("/no/such/folder/")), std::nullopt);
  }

  // The other files' dialog: its filter and suffix, and the same folder rules.
  void saveDialogForOtherFiles() {
    QWidget owner;
    QtUserPrompts prompts(&owner);
    QTemporaryDir folder;
    WhenOpen<QFileDialog>([&](QFileDialog* dialog) {
      QCOMPARE(dialog->nameFilters(), QStringList{QStringLiteral("DXF 图 (*.dxf)")});
      QCOMPARE(dialog->defaultSuffix(), QStringLiteral("dxf"));
      QCOMPARE(QDir(dialog->directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
      dialog->selectFile(QStringLiteral("sheet"));
      QMetaObject::invokeMethod(dialog, "accept");
    });
    const ruvo::app::OutputFileKind dxf{QStringLiteral("DXF 图 (*.dxf)"), QStringLiteral("dxf")};
    const std::optional<QString> chosen = prompts.AskSaveFileName(dxf, folder.path(), QStringLiteral("布管图.dxf"));
    QVERIFY(chosen.has_value());
    QCOMPARE(QFileInfo(*chosen).fileName(), QStringLiteral("sheet.dxf"));
    WhenOpen<QFileDialog>([&](QFileDialog* dialog) {
      QCOMPARE(QDir(dialog->directory()).canonicalPath(), QDir(SaveFolders::Fallback()).canonicalPath());
      dialog->reject();
    });
    QCOMPARE(prompts.AskSaveFileName(dxf, QStringLiteral("/sys/kernel"), QString()), std::nullopt);
  }

  // A dialog offering several kinds: their filters in order, the one offered chosen at first; the
  // kind the user picks comes back with the path, its suffix added to a bare name.
  void saveDialogOfferingSeveralKinds() {
    QWidget owner;
    QtUserPrompts prompts(&owner);
    QTemporaryDir folder;
    const std::vector<ruvo::app::OutputFileKind> kinds{{QStringLiteral("DXF 图 (*.dxf)"), QStringLiteral("dxf")},
                                                       {QString::fromUtf8("DXF 图纸 (*.dxf)"), QStringLiteral("dxf")},
                                                       {QStringLiteral("CSV (*.csv)"), QStringLiteral("csv")}};
    WhenOpen<QFileDialog>([&](QFileDialog* dialog) {
      QCOMPARE(dialog->nameFilters(), QStringList({kinds[0].filter, kinds[1].filter, kinds[2].filter}));
      QCOMPARE(dialog->selectedNameFilter(), kinds[1].filter);
      dialog->selectNameFilter(kinds[2].filter);
      emit dialog->filterSelected(kinds[2].filter);  // as the user's choice in the box does
      QCOMPARE(dialog->defaultSuffix(), QStringLiteral("csv"));
      dialog->selectFile(QStringLiteral("holes"));
      QMetaObject::invokeMethod(dialog, "accept");
    });
    const std::optional<ruvo::app::ChosenFile> chosen = prompts.AskSaveFileChoice(kinds, 1, folder.path(), QString());
    QVERIFY(chosen.has_value());
    QCOMPARE(chosen->kind, size_t{2});
    QCOMPARE(QFileInfo(chosen->path).fileName(), QStringLiteral("holes.csv"));
    WhenOpen<QFileDialog>([&](QFileDialog* dialog) { dialog->reject(); });
    QVERIFY(!prompts.AskSaveFileChoice(kinds, 0, folder.path(), QString()).has_value());
  }
};

QTEST_MAIN(QtUserPromptsTest)
#include "qt_user_prompts_test.moc"

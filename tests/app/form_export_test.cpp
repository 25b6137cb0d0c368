// The export command: the save dialog, the script of the last layout, the layout that follows in
// every case, and the order in which failures are shown.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include <sys/stat.h>

#include "app/layout_outputs.h"
#include "app/output_notice.h"
#include "form_window.h"

using ruvo::app::test::FormWindow;
using ruvo::app::test::ScriptedPrompts;
using Shown = ScriptedPrompts::Shown;
using Kind = ScriptedPrompts::Kind;
using ruvo::app::test::ui;

namespace {

QStringList ScriptLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

}  // namespace

class FormExportTest : public QObject {
  Q_OBJECT

 private slots:
  // A fresh, empty folder for each test.
  void init() {
    folderOwner_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folderOwner_->isValid());
  }

  // The script holds the last layout; the diagram then shows the inputs as they stand.
  void writesTheLastLayoutThenLaysOutAgain() {
    FormWindow window;
    ui(window.form).btDo->click();
    const int tubes = window.form.lastLayout().tubeCount;
    ui(window.form).edDs->setText(QStringLiteral("600"));
    const QString path = folder().filePath(QStringLiteral("layout.scr"));
    window.prompts->answers = {path};

    ui(window.form).Button2->click();

    QCOMPARE(window.prompts->questions.size(), size_t{1});
    QCOMPARE(window.prompts->questions[0].first, QString());
    QCOMPARE(window.prompts->questions[0].second, window.form.ScriptFolder());
    QCOMPARE(window.form.ScriptFileName(), path);
    QCOMPARE(window.form.outputNotice()->notice(), ruvo::app::SavedNotice(path));
    const QStringList lines = ScriptLines(path);
    QCOMPARE(lines.size(), tubes + 7);
    QCOMPARE(lines[0], QStringLiteral("osmode 16399"));
    QCOMPARE(lines[1], QStringLiteral("_circle 400,400,0.00 400"));
    QCOMPARE(lines.last(), QStringLiteral("_Line 80,160,0.00 720,160,0.00 "));
    QCOMPARE(window.form.lastLayout().LayoutShellDiameter, 600.0);
    QCOMPARE(window.prompts->shown.size(), size_t{0});
  }

  void scaleDividesEveryNumber() {
    FormWindow window;
    ui(window.form).btDo->click();
    ui(window.form).cbScale->setCurrentIndex(12);  // "400"
    const QString path = folder().filePath(QStringLiteral("small.scr"));
    window.prompts->answers = {path};
    window.form.Button2Click();
    QCOMPARE(ScriptLines(path).value(1), QStringLiteral("_circle 1,1,0.00 1"));
  }

  // The second export offers the file chosen the first time.
  void remembersTheFileName() {
    FormWindow window;
    ui(window.form).btDo->click();
    const QString path = folder().filePath(QStringLiteral("again.scr"));
    window.prompts->answers = {path, std::nullopt};
    window.form.Button2Click();
    window.form.Button2Click();
    QCOMPARE(window.prompts->questions.size(), size_t{2});
    QCOMPARE(window.prompts->questions[1].first, path);
    QCOMPARE(window.form.ScriptFileName(), path);  // a cancel keeps it
  }

  void cancelWritesNothingAndStillLaysOut() {
    FormWindow window;
    window.form.Button2Click();
    QVERIFY(QDir(folder().path()).isEmpty());
    QVERIFY(!window.DiagramIsBlank());
    QCOMPARE(window.form.ScriptFileName(), QString());
    QCOMPARE(window.prompts->shown.size(), size_t{0});
  }

  // Before any layout there is nothing to write: no file, no message, and the diagram is drawn.
  void exportBeforeAnyLayoutCreatesNoFile() {
    FormWindow window;
    const QString path = folder().filePath(QStringLiteral("none.scr"));
    window.prompts->answers = {path};
    window.form.Button2Click();
    QVERIFY(!QFile::exists(path));
    QCOMPARE(window.form.ScriptFileName(), path);
    QVERIFY(!window.DiagramIsBlank());
    QCOMPARE(window.prompts->shown.size(), size_t{0});
  }

  // A failed export is shown after the layout that follows it has been drawn.
  void failuresAreShownAfterTheRedraw_data() {
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("message");
    QTest::newRow("scale abc") << "abc"
                               << "bad.scr"
                               << "'abc' is not a valid floating point value.";
    QTest::newRow("scale 0") << "0"
                             << "zero.scr"
                             << "比例不能为 0.";
    QTest::newRow("no such folder") << "1"
                                    << "missing/x.scr"
                                    << "File not found.";
  }
  void failuresAreShownAfterTheRedraw() {
    QFETCH(QString, scale);
    QFETCH(QString, fileName);
    QFETCH(QString, message);
    FormWindow window;
    ui(window.form).btDo->click();
    ui(window.form).edDs->setText(QStringLiteral("600"));
    ui(window.form).cbScale->setEditText(scale);
    const QString path = folder().filePath(fileName);
    window.prompts->answers = {path};
    double shellWhenShown = 0;
    window.prompts->onShow = [&](const Shown&) {
      shellWhenShown = window.form.lastLayout().LayoutShellDiameter;
    };

    window.form.Button2Click();

    QCOMPARE(window.prompts->shown.size(), size_t{1});
    QCOMPARE(window.prompts->shown[0], (Shown{Kind::Error, message}));
    QCOMPARE(shellWhenShown, 600.0);
    QVERIFY(!QFile::exists(path));
    QVERIFY(window.form.outputNotice()->isHidden());  // nothing saved, nothing confirmed
  }

  // When the layout after the export is refused too, no failure is lost: the export's comes first.
  void exportFailureIsShownBeforeTheLayoutError_data() {
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("exportMessage");
    QTest::newRow("scale abc") << "abc" << "a.scr" << "'abc' is not a valid floating point value.";
    QTest::newRow("full disk") << "1" << "/dev/full" << "Disk full.";
  }
  void exportFailureIsShownBeforeTheLayoutError() {
    QFETCH(QString, scale);
    QFETCH(QString, target);
    QFETCH(QString, exportMessage);
    FormWindow window;
    ui(window.form).btDo->click();
    ui(window.form).cbScale->setEditText(scale);
    ui(window.form).edDs->setText(QStringLiteral("xyz"));
    window.prompts->answers = {target.startsWith(QLatin1Char('/')) ? target : folder().filePath(target)};
    window.form.Button2Click();
    const std::vector<Shown> expected = {
        {Kind::Error, exportMessage},
        {Kind::Error, QStringLiteral("'xyz' is not a valid floating point value.")}};
    QCOMPARE(window.prompts->shown, expected);
  }

  // A pipe that nobody reads fails at once with its message; the window does not wait for a reader.
  void pipeWithoutAReaderFailsAtOnce() {
    const QString pipe = folder().filePath(QStringLiteral("pipe"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    FormWindow window;
    ui(window.form).btDo->click();
    window.prompts->answers = {pipe};
    window.form.Button2Click();
    const std::vector<Shown> expected = {{Kind::Error, QStringLiteral("No program is reading the pipe.")}};
    QCOMPARE(window.prompts->shown, expected);
    QVERIFY(!window.DiagramIsBlank());
  }

  // The 4200 mm notice is no error: the export's failure still follows it.
  void shellNoticeIsFollowedByTheExportFailure() {
    FormWindow window;
    ui(window.form).btDo->click();
    ui(window.form).cbScale->setEditText(QStringLiteral("abc"));
    ui(window.form).edDs->setText(QStringLiteral("5000"));
    window.prompts->answers = {folder().filePath(QStringLiteral("a.scr"))};
    window.form.Button2Click();
    const std::vector<Shown> expected = {
        {Kind::Message, QStringLiteral("壳内径不能超过 4200 mm")},
        {Kind::Error, QStringLiteral("'abc' is not a valid floating point value.")}};
    QCOMPARE(window.prompts->shown, expected);
  }

 private:
  std::unique_ptr<QTemporaryDir> folderOwner_;
  const QTemporaryDir& folder() const { return *folderOwner_; }
};

QTEST_MAIN(FormExportTest)
#include "form_export_test.moc"

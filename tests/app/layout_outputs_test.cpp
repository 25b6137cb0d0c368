// The output actions of the window: offered by 输出…, the diagram's right-click menu and the view,
// available once there is a layout; each file the writer's own bytes, opened by a real reader; the
// folder each kind remembers; failures in the script export's error box; printing through the
// preview, the printed page, the picture on the clipboard.
#include "app/layout_outputs.h"

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QFile>
#include <QPdfWriter>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <optional>

#include "app/bend_schedule_dialog.h"
#include "app/layout_print.h"
#include "app/layout_view_controls.h"
#include "app/sheet_options_dialog.h"
#include "app/output_notice.h"
#include "checks/check_text.h"
#include "document/design_file.h"
#include "checks/layout_checks.h"
#include "engine/compartments.h"
#include "export/bend_schedule.h"
#include "export/release_sheet_dxf.h"
#include "export/drilling_list.h"
#include "export/dxf_writer.h"
#include "picture/picture_writer.h"
#include "solid/step_file.h"
#include "standards/standards_data.h"
#include "form_window.h"
#include "support/layout_fixture.h"

using ruvo::app::LayoutOutputs;
using ruvo::app::LayoutScene;
using ruvo::app::test::FormControls;
using ruvo::app::test::FormWindow;
using ruvo::app::test::ScriptedPrompts;
using ruvo::app::test::ui;

namespace {

// Closes the next modal window once it is open; true through `seen` when it was a `Modal`.
template <typename Modal>
void CloseWhenOpen(bool& seen) {
  QTimer::singleShot(0, [&seen] {
    QDeadlineTimer deadline(10000);
    while (QApplication::activeModalWidget() == nullptr && !deadline.hasExpired()) QTest::qWait(10);
    QWidget* modal = QApplication::activeModalWidget();
    seen = qobject_cast<Modal*>(modal) != nullptr;
    if (modal != nullptr) modal->close();
  });
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Bytes(const std::string& text) { return QByteArray(text.data(), static_cast<qsizetype>(text.size())); }

// Runs a reader: its standard output, or nothing when it failed.
std::optional<QByteArray> Read(const QString& program, const QStringList& arguments) {
  QProcess reader;
  reader.start(program, arguments);
  if (!reader.waitForFinished(60000) || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
    qWarning("%s: %s", qPrintable(program), reader.readAllStandardError().constData());
    return std::nullopt;
  }
  return reader.readAllStandardOutput();
}

// Debian's Python, which has python3-ezdxf, whatever python3 comes first on the PATH.
QString SystemPython() {
  return QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                          : QStringLiteral("python3");
}

QStringList Texts(const QList<QAction*>& actions) {
  QStringList texts;
  for (const QAction* action : actions) {
    if (!action->isSeparator()) texts << action->text();
  }
  return texts;
}

}  // namespace

class LayoutOutputsTest : public QObject {
  Q_OBJECT

 private slots:
  void menuFollowsTheLayout() {
    FormWindow window;
    LayoutOutputs* outputs = window.form.viewControls()->outputs();
    const QStringList texts = Texts(outputs->menu()->actions());
    QCOMPARE(texts.first(), QString::fromUtf8("打印…"));
    QCOMPARE(texts.last(), QString::fromUtf8("复制图片"));
    QCOMPARE(outputs->printAction()->shortcut(), QKeySequence(QKeySequence::Print));
    QVERIFY(window.form.actions().contains(outputs->printAction()));
    for (QAction* action : outputs->menu()->actions()) QVERIFY(action->isSeparator() || !action->isEnabled());
    ui(window.form).btDo->click();
    // Every output of a straight-tube layout, the bend schedule and its preview excepted (a U-tube
    // bundle's alone).
    for (QAction* action : outputs->menu()->actions()) {
      QCOMPARE(action->isSeparator() || action->isEnabled(),
               action != outputs->fileAction(QStringLiteral("bends")) && action != outputs->bendScheduleAction());
    }
    window.form.viewControls()->OpenView();
    QVERIFY(window.form.viewControls()->view()->actions().contains(outputs->printAction()));
  }

  // The 输出… button and the diagram's right-click both offer the outputs.
  void buttonAndRightClickShowTheMenu() {
    FormWindow window;
    window.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window.form));
    ui(window.form).btDo->click();
    window.form.viewControls()->outputButton()->click();
    QMenu* menu = window.form.viewControls()->outputs()->menu();
    QTRY_VERIFY(menu->isVisible());
    menu->close();
    bool opened = false;
    QTimer::singleShot(0, [&opened] {
      QDeadlineTimer deadline(5000);
      while (qobject_cast<QMenu*>(QApplication::activePopupWidget()) == nullptr && !deadline.hasExpired()) {
        QTest::qWait(10);
      }
      if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        opened = Texts(popup->actions()).contains(QString::fromUtf8("复制图片")) &&
                 Texts(popup->actions()).contains(QString::fromUtf8("查看布管图…"));
        popup->close();
      }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(100, 100),
                            ui(window.form).PaintBox1->mapToGlobal(QPoint(100, 100)));
    QApplication::sendEvent(ui(window.form).PaintBox1, &event);
    QVERIFY(opened);
  }

  // U形管 beside the head type and the bend radius beside the shell diameter lay out a U-tube bundle,
  // whose bend schedule 弯管表… writes; an arrangement without a plate on the axis is refused.
  void uTubeBundle() {
    FormWindow window;
    const FormControls form = ui(window.form);
    QCOMPARE(form.cbUTube->geometry().top(), 52);
    QVERIFY(form.cbUTube->geometry().left() > form.cbSTD->geometry().right());
    QVERIFY(form.edBendRadius->geometry().left() > form.edDs->geometry().right());
    QVERIFY(form.cbUTube->geometry().right() < window.form.width());
    QVERIFY(!form.edBendRadius->isEnabled());
    form.cbPass->setCurrentIndex(1);  // 2 passes
    form.cbUTube->setChecked(true);
    QVERIFY(form.edBendRadius->isEnabled());
    form.edBendRadius->setText(QStringLiteral("80"));
    form.edTubeLength->setText(QStringLiteral("6000"));  // the developed lengths follow it
    form.btDo->click();
    const ruvo::LayoutResult& result = window.form.lastLayout();
    QVERIFY(result.request.uTube);
    QCOMPARE(result.bendRadius, 80.0);
    for (int k = 1; k <= result.tubeCount; ++k) QVERIFY(std::fabs(result.Tube(k).y) >= 80);
    QAction* bends = window.form.viewControls()->outputs()->fileAction(QStringLiteral("bends"));
    QVERIFY(bends->isEnabled());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bends.csv"));
    window.prompts->answers = {path};
    bends->trigger();
    QCOMPARE(Contents(path), QByteArray::fromStdString(ruvo::FormatBendSchedule(ruvo::UneditedTubeSheet(result))));
    QVERIFY(Contents(path).startsWith("bend,radius_mm,utubes,developed_length_mm,total_length_mm\r\n1,80.0,"));

    // The empty box bends to GB 151's smallest radius for the tubes: 40 mm for d0 19, not 2·d0.
    form.edBendRadius->clear();
    form.edd0->setText(QStringLiteral("19"));
    form.edPt->setText(QStringLiteral("25"));
    form.btDo->click();
    QCOMPARE(window.form.lastLayout().bendRadius, 40.0);

    form.cbPass->setCurrentIndex(3);  // 6 passes: no plate on the horizontal axis
    form.btDo->click();
    QCOMPARE(window.prompts->shown.size(), size_t{1});
    QVERIFY(window.prompts->shown[0].text.startsWith(QString::fromUtf8("U形管只能用于")));
    QCOMPARE(window.form.lastLayout().request.passCode, 2);  // the refused layout left the last one
  }

  // The bend schedule shown as a table, whatever its columns: its header's fields as the titles, each
  // further line a row; 保存 CSV… saves it as 弯管表… does. A straight-tube layout has none.
  void bendSchedulePreview() {
    FormWindow window;
    const FormControls form = ui(window.form);
    LayoutOutputs* outputs = window.form.viewControls()->outputs();
    form.btDo->click();
    QVERIFY(!outputs->bendScheduleAction()->isEnabled());
    form.cbPass->setCurrentIndex(1);  // 2 passes
    form.cbUTube->setChecked(true);
    form.edTubeLength->setText(QStringLiteral("6000"));
    form.btDo->click();
    QVERIFY(outputs->bendScheduleAction()->isEnabled());
    outputs->bendScheduleAction()->trigger();
    auto* dialog = window.form.findChild<ruvo::app::BendScheduleDialog*>();
    QVERIFY(dialog != nullptr);
    QVERIFY(dialog->isVisible());
    const std::string csv = ruvo::FormatBendSchedule(window.form.document()->built());
    QStringList lines = QString::fromStdString(csv).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    const QStringList titles = lines.takeFirst().split(QLatin1Char(','));
    QCOMPARE(dialog->table->columnCount(), titles.size());
    for (int c = 0; c < titles.size(); ++c) QCOMPARE(dialog->table->horizontalHeaderItem(c)->text(), titles[c]);
    QCOMPARE(dialog->table->rowCount(), lines.size());
    QVERIFY(lines.size() >= 2);  // a radius at least, and the total
    for (int r = 0; r < lines.size(); ++r) {
      const QStringList fields = lines[r].split(QLatin1Char(','));
      for (int c = 0; c < fields.size(); ++c) {
        const QTableWidgetItem* item = dialog->table->item(r, c);
        QCOMPARE(item != nullptr ? item->text() : QString(), fields[c]);
      }
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bends.csv"));
    window.prompts->answers = {path};
    dialog->saveButton->click();
    QCOMPARE(Contents(path), Bytes(csv));
    dialog->closeButton->click();
  }

  // What the preview reads a CSV text into: quoted fields with commas, quotes and line ends, LF or
  // CR LF, empty lines and empty fields.
  void csvRecords_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<QStringList>>("records");
    using L = QList<QStringList>;
    QTest::newRow("CR LF") << QByteArray("radius,utubes\r\n80,12\r\ntotal,12\r\n")
                           << L{{"radius", "utubes"}, {"80", "12"}, {"total", "12"}};
    QTest::newRow("LF, no last end") << QByteArray("a,b\nc,d") << L{{"a", "b"}, {"c", "d"}};
    QTest::newRow("empty fields") << QByteArray("total,,5,\r\n") << L{{"total", "", "5", ""}};
    QTest::newRow("empty lines") << QByteArray("\r\na\r\n\r\nb\r\n") << L{{"a"}, {"b"}};
    QTest::newRow("quoted") << QByteArray("\"R, mm\",\"say \"\"hi\"\"\"\r\n\"two\r\nlines\",x\r\n")
                            << L{{"R, mm", "say \"hi\""}, {"two\r\nlines", "x"}};
    QTest::newRow("a note") << QByteArray("# origin: centre\r\nx,y\r\n") << L{{"# origin: centre"}, {"x", "y"}};
  }
  void csvRecords() {
    QFETCH(QByteArray, text);
    QFETCH(QList<QStringList>, records);
    const std::vector<QStringList> read = ruvo::app::CsvRecords(std::string_view(text.constData(), static_cast<size_t>(text.size())));
    QCOMPARE(QList<QStringList>(read.begin(), read.end()), records);
  }

  // The DXF's save dialog offers the release sheet round the drawing as a second file type (ruvo-cli's
  // --dxf-sheet): chosen, it asks for the title block, paper and scale and writes the sheet's DXF; the
  // next dialog offers it again, and the bare drawing stays a choice.
  void dxfWithTheReleaseSheet() {
    FormWindow window;
    ui(window.form).cbPass->setCurrentIndex(2);  // 4 passes
    ui(window.form).btDo->click();
    LayoutOutputs* outputs = window.form.viewControls()->outputs();
    QAction* dxf = outputs->fileAction(QStringLiteral("dxf"));
    QTemporaryDir folder;
    const QString bare = folder.filePath(QStringLiteral("bare.dxf"));
    window.prompts->answers = {bare};
    dxf->trigger();
    QCOMPARE(window.prompts->offeredKinds, std::vector<size_t>{0});
    QVERIFY(window.prompts->sheetQuestions.empty());
    const ruvo::BuiltLayout& built = window.form.document()->built();
    QCOMPARE(Contents(bare), Bytes(ruvo::FormatDxf(built)));

    ruvo::ReleaseSheetOptions asked;
    asked.titleBlock.number = "HX-7";
    asked.paper = ruvo::PaperRequest{"A2", true};
    asked.scale = 5;
    const QString sheet = folder.filePath(QStringLiteral("sheet.dxf"));
    window.prompts->kindAnswers = {1};
    window.prompts->sheetAnswers = {asked};
    window.prompts->answers = {sheet};
    dxf->trigger();
    QCOMPARE(window.prompts->sheetQuestions.size(), size_t{1});
    ruvo::ReleaseSheetOptions expected = asked;
    expected.failedChecks = ruvo::checks::FailedCheckLines(ruvo::checks::RunChecks(built, ruvo::standards::Gb151Values()));
    const QString reference = folder.filePath(QStringLiteral("reference.dxf"));
    ruvo::WriteDxfSheet(QFile::encodeName(reference).toStdString(), built, expected);
    QCOMPARE(Contents(sheet), Contents(reference));
    const std::optional<QByteArray> read =
        Read(SystemPython(), {QStringLiteral("-c"),
                              QStringLiteral("import ezdxf, sys; d = ezdxf.readfile(sys.argv[1]); "
                                             "print('SHEET-THICK' in d.layers, any('HX-7' in t.dxf.text for t in "
                                             "d.modelspace().query('TEXT')))"),
                              sheet});
    QVERIFY(read.has_value());
    QCOMPARE(read->trimmed(), QByteArray("True True"));

    // Offered again; the sheet's dialog cancelled writes nothing.
    const QString cancelled = folder.filePath(QStringLiteral("cancelled.dxf"));
    window.prompts->sheetAnswers = {std::nullopt};
    window.prompts->answers = {cancelled};
    dxf->trigger();
    QCOMPARE(window.prompts->offeredKinds, (std::vector<size_t>{0, 0, 1}));
    QVERIFY(!QFile::exists(cancelled));
  }

  // Each file action writes, at the chosen path, what the writer of that file makes of the last
  // layout, and a real reader opens it (the readers scripts/setup installs).
  void fileActions_data() {
    QTest::addColumn<QString>("key");
    for (const char* key : {"pdf", "svg", "png", "dxf", "csv"}) QTest::newRow(key) << QString::fromLatin1(key);
  }
  void fileActions() {
    QFETCH(QString, key);
    FormWindow window;
    ui(window.form).cbPass->setCurrentIndex(3);  // 6 passes
    ui(window.form).btDo->click();
    const ruvo::LayoutResult& result = window.form.lastLayout();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("layout.") + key);
    window.prompts->answers = {path};
    window.form.viewControls()->outputs()->fileAction(key)->trigger();
    QCOMPARE(window.prompts->shown.size(), size_t{0});
    QCOMPARE(window.prompts->saveQuestions.size(), size_t{1});
    QCOMPARE(window.prompts->saveQuestions[0].suffix, key);
    // Confirmed below the window's added buttons, the file named.
    QVERIFY(window.form.outputNotice()->isVisibleTo(&window.form));
    QCOMPARE(window.form.outputNotice()->notice(), ruvo::app::SavedNotice(path));
    QVERIFY2(window.form.outputNotice()->text().endsWith(QStringLiteral("layout.") + key),
             qPrintable(window.form.outputNotice()->text()));
    const QByteArray written = Contents(path);
    QVERIFY(!written.isEmpty());
    std::optional<QByteArray> read;
    const QString tubes = QString::number(result.tubeCount);
    if (key == QStringLiteral("pdf")) {
      QVERIFY(written.startsWith("%PDF-"));  // its dates make every PDF's bytes its own
      read = Read(QStringLiteral("pdfinfo"), {path});
      QVERIFY(read && read->contains("Pages:           1"));
      // The release sheet: the data table's tubes per pass, the title block's scale.
      QStringList counts;
      for (const int n : ruvo::BalanceOf(result).tubes) counts << QString::number(n);
      const QString text =
          QString::fromUtf8(Read(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).value_or(QByteArray()));
      QVERIFY2(text.contains(QString::fromUtf8("各管程管数")) && text.contains(counts.join(QLatin1Char('/'))),
               qPrintable(text));
      QVERIFY2(text.contains(QString::fromUtf8("比例")) && text.contains(QRegularExpression(QStringLiteral("\\b1:\\d+\\b"))),
               qPrintable(text));
    } else if (key == QStringLiteral("svg")) {
      QCOMPARE(written, Bytes(ruvo::picture::SvgOf(ruvo::UneditedTubeSheet(result))));
      read = Read(QStringLiteral("rsvg-convert"), {QStringLiteral("-o"), folder.filePath(QStringLiteral("svg.png")), path});
      QVERIFY(read.has_value());
    } else if (key == QStringLiteral("png")) {
      QCOMPARE(written, Bytes(ruvo::picture::PngOf(ruvo::UneditedTubeSheet(result))));
      read = Read(QStringLiteral("identify"), {path});
      QVERIFY(read && read->contains("PNG 2000x"));
    } else if (key == QStringLiteral("dxf")) {
      QCOMPARE(written, Bytes(ruvo::FormatDxf(ruvo::UneditedTubeSheet(result))));
      read = Read(SystemPython(), {QStringLiteral("-c"),
                                   QStringLiteral("import ezdxf, sys; d = ezdxf.readfile(sys.argv[1]); "
                                                  "print(len(d.modelspace().query('CIRCLE')))"),
                                   path});
      QVERIFY(read.has_value());
      QCOMPARE(read->trimmed(), QString::number(result.tubeCount + 2).toLatin1());
    } else {
      QCOMPARE(written, Bytes(ruvo::FormatDrillingList(ruvo::UneditedTubeSheet(result))));
      read = Read(SystemPython(), {QStringLiteral("-c"),
                                   QStringLiteral("import csv, sys; print(len(list(csv.DictReader(open(sys.argv[1])))))"),
                                   path});
      QVERIFY(read.has_value());
      QCOMPARE(read->trimmed(), tubes.toLatin1());
    }
  }

  // The drilling list asks for its order and origin before its file name: the file follows them,
  // and so do the hole numbers and coordinates the open layout view shows. Cancel asks nothing more.
  void drillingOptionsReachTheFileAndTheView() {
    FormWindow window;
    ui(window.form).btDo->click();
    window.form.viewControls()->OpenView();
    LayoutOutputs* outputs = window.form.viewControls()->outputs();
    const ruvo::LayoutResult& result = window.form.lastLayout();
    QTemporaryDir folder;
    const ruvo::DrillingListOptions asked{ruvo::DrillingPath::Serpentine, ruvo::DrillingOrigin::LowerLeft};
    window.prompts->drillingAnswers = {asked};
    window.prompts->answers = {folder.filePath(QStringLiteral("holes.csv"))};
    outputs->fileAction(QStringLiteral("csv"))->trigger();
    QCOMPARE(window.prompts->drillingQuestions.size(), size_t{1});
    QVERIFY(window.prompts->drillingQuestions[0] == ruvo::DrillingListOptions{});
    QCOMPARE(Contents(folder.filePath(QStringLiteral("holes.csv"))), Bytes(ruvo::FormatDrillingList(ruvo::UneditedTubeSheet(result), asked)));

    // The view numbers as the file does: the second row's rightmost hole is its first drilled.
    const ruvo::app::SharedScene scene = window.form.viewControls()->view()->canvas()->scene();
    QVERIFY(scene->drilling == asked);
    const auto& secondRow = scene->index.rows().at(1);
    const int last = secondRow.first + secondRow.count - 1;
    QCOMPARE(scene->index.NumberAt(last), secondRow.first + 1);
    QCOMPARE(scene->index.PlaceOf(scene->index.TubeAt(last)).column, secondRow.count);

    // Cancel: no file name asked, the options as they were.
    window.prompts->drillingAnswers = {std::nullopt};
    outputs->fileAction(QStringLiteral("csv"))->trigger();
    QCOMPARE(window.prompts->drillingQuestions.size(), size_t{2});
    QVERIFY(window.prompts->drillingQuestions[1] == asked);
    QCOMPARE(window.prompts->saveQuestions.size(), size_t{1});
    QVERIFY(outputs->settings().drilling == asked);
  }

  // The PDF asks for its title block, paper and scale first: the page follows them. The dialog reads
  // back what it shows.
  void sheetOptionsReachThePdf() {
    FormWindow window;
    ui(window.form).btDo->click();
    ruvo::ReleaseSheetOptions asked;
    asked.titleBlock.number = "HX-9";
    asked.paper = ruvo::PaperRequest{"A4", true};
    asked.scale = 20;
    {
      ruvo::app::SheetOptionsDialog dialog(nullptr, asked);
      QCOMPARE(dialog.field("number")->text(), QStringLiteral("HX-9"));
      dialog.field("designer")->setText(QString::fromUtf8("张三"));
      const ruvo::ReleaseSheetOptions read = dialog.options();
      QCOMPARE(read.titleBlock.designer, std::string("张三"));
      QCOMPARE(read.paper->name, std::string("A4"));
      QCOMPARE(read.paper->landscape, std::optional<bool>(true));
      QCOMPARE(read.scale, std::optional<double>(20));
      asked = read;
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
    window.prompts->sheetAnswers = {asked};
    window.prompts->answers = {path};
    window.form.viewControls()->outputs()->fileAction(QStringLiteral("pdf"))->trigger();
    QCOMPARE(window.prompts->sheetQuestions.size(), size_t{1});
    const std::optional<QByteArray> info = Read(QStringLiteral("pdfinfo"), {path});
    QVERIFY(info && info->contains("842 x 595 pts (A4)"));
    const QString text = QString::fromUtf8(Read(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).value_or(QByteArray()));
    QVERIFY2(text.contains(QStringLiteral("HX-9")) && text.contains(QString::fromUtf8("张三")) &&
                 text.contains(QStringLiteral("1:20")),
             qPrintable(text));
  }

  // The sheet's dialog offers every text of the title block, the five sheets either way up and the
  // scales of GB/T 14690 (1:7 is none); the title block it is given is the design's, which its file
  // keeps.
  void sheetDialogOffersEveryFieldSheetAndScale() {
    ruvo::app::SheetOptionsDialog dialog(nullptr, ruvo::ReleaseSheetOptions{});
    ruvo::TitleBlockTexts expected;
    for (const char* key : {"title", "number", "designer", "checker", "date", "sheet", "company", "standardizer",
                            "process", "approver", "material", "weight", "stage"}) {
      QLineEdit* edit = dialog.field(key);
      QVERIFY2(edit != nullptr, key);
      const QString text = QString::fromUtf8("填 ") + QLatin1String(key);
      edit->setText(text);
      QVERIFY(ruvo::SetTitleBlockField(expected, key, text.toStdString()));
    }
    QVERIFY(dialog.options().titleBlock == expected);
    for (const char* paper : {"A4L", "A4P", "A3L", "A3P", "A2L", "A2P", "A1L", "A1P", "A0L", "A0P"}) {
      QVERIFY2(dialog.paperBox()->findData(QString::fromLatin1(paper)) >= 0, paper);
    }
    dialog.paperBox()->setCurrentIndex(dialog.paperBox()->findData(QStringLiteral("A0P")));
    QCOMPARE(dialog.options().paper->name, std::string("A0"));
    QCOMPARE(dialog.options().paper->landscape, std::optional<bool>(false));
    QStringList scales;
    for (int i = 1; i < dialog.scaleBox()->count(); ++i) {
      scales << dialog.scaleBox()->itemText(i);
      QVERIFY(ruvo::IsStandardScale(dialog.scaleBox()->itemData(i).toDouble()));
    }
    QCOMPARE(scales.mid(0, 12), QStringList({"1:1", "1:1.5", "1:2", "1:2.5", "1:3", "1:4", "1:5", "1:6", "1:10", "1:15",
                                             "1:20", "1:25"}));
    QVERIFY(scales.contains(QStringLiteral("1:1000")));
    QVERIFY(!scales.contains(QStringLiteral("1:7")));
    dialog.scaleBox()->setCurrentIndex(dialog.scaleBox()->findText(QStringLiteral("1:2.5")));
    QCOMPARE(dialog.options().scale, std::optional<double>(2.5));

    FormWindow window;
    ui(window.form).btDo->click();
    window.prompts->sheetAnswers = {dialog.options()};
    window.form.viewControls()->outputs()->fileAction(QStringLiteral("pdf"))->trigger();  // no file chosen
    QVERIFY(window.form.CurrentDesign().titleBlock == expected);
    QVERIFY(ruvo::DesignFromText(ruvo::DesignText(window.form.CurrentDesign())).titleBlock == expected);
    QCOMPARE(window.form.viewControls()->outputs()->settings().sheet.scale, std::optional<double>(2.5));
  }

  // The next dialog of a kind opens where the last file of that kind went, offering its name; an
  // unwritable choice fails in the error box the script export shows for it.
  void foldersAndFailures() {
    FormWindow window;
    ui(window.form).btDo->click();
    LayoutOutputs* outputs = window.form.viewControls()->outputs();
    QTemporaryDir folder;
    window.prompts->answers = {folder.filePath(QStringLiteral("first.dxf"))};
    outputs->fileAction(QStringLiteral("dxf"))->trigger();
    outputs->fileAction(QStringLiteral("csv"))->trigger();  // cancelled
    const QString missing = folder.filePath(QStringLiteral("gone/out.dxf"));
    window.prompts->answers = {missing};
    outputs->fileAction(QStringLiteral("dxf"))->trigger();
    const std::vector<ScriptedPrompts::SaveQuestion>& asked = window.prompts->saveQuestions;
    QCOMPARE(asked.size(), size_t{3});
    QCOMPARE(asked[0].folder, ruvo::app::SaveFolders::Fallback());
    QCOMPARE(asked[0].fileName, QString::fromUtf8("布管图.dxf"));
    QCOMPARE(asked[1].folder, ruvo::app::SaveFolders::Fallback());
    QCOMPARE(asked[1].fileName, QString::fromUtf8("管孔坐标.csv"));
    QCOMPARE(asked[2].folder, folder.path());
    QCOMPARE(asked[2].fileName, QStringLiteral("first.dxf"));
    QCOMPARE(window.prompts->shown.size(), size_t{1});
    QCOMPARE(window.prompts->shown[0].kind, ScriptedPrompts::Kind::Error);
    // The notice still names the file that was written, not the one that failed.
    QCOMPARE(window.form.outputNotice()->notice(), ruvo::app::SavedNotice(folder.filePath(QStringLiteral("first.dxf"))));
    // The script export's box for a file in the same missing folder, its name apart.
    window.prompts->answers = {folder.filePath(QStringLiteral("gone/out.dxf"))};
    ui(window.form).Button2->click();
    QCOMPARE(window.prompts->shown.size(), size_t{2});
    QCOMPARE(window.prompts->shown[0], window.prompts->shown[1]);
  }

  void printOpensThePreview() {
    FormWindow window;
    ui(window.form).btDo->click();
    bool seen = false;
    CloseWhenOpen<QPrintPreviewDialog>(seen);
    window.form.viewControls()->outputs()->printAction()->trigger();
    QVERIFY(seen);
  }

  // The printed page, here into a PDF: the release sheet with its title block, table and dimensions.
  void printedPage_data() {
    QTest::addColumn<QString>("pass");
    QTest::addColumn<QString>("Ds");
    QTest::newRow("default") << "1" << "800";
    QTest::newRow("six passes, large shell") << "6" << "2000";
  }
  void printedPage() {
    QFETCH(QString, pass);
    QFETCH(QString, Ds);
    ruvo::RequestTexts texts;
    texts.pass = pass.toStdString();
    texts.Ds = Ds.toStdString();
    const LayoutScene scene(ruvo::test::LayOut(texts));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("page.pdf"));
    {
      QPdfWriter pdf(path);
      pdf.setPageSize(QPageSize(QPageSize::A4));
      ruvo::app::PaintLayoutPage(pdf, scene);
    }
    QVERIFY(Contents(path).startsWith("%PDF-"));
    const std::optional<QByteArray> info = Read(QStringLiteral("pdfinfo"), {path});
    QVERIFY(info && info->contains("Pages:           1"));
    const QString text =
        QString::fromUtf8(Read(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).value_or(QByteArray()));
    // The release sheet: its title block's scale and its data table.
    QVERIFY2(text.contains(QString::fromUtf8("比例")), qPrintable(text));
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("\\b1:\\d+\\b"))), qPrintable(text));
    QVERIFY2(text.contains(QString::fromUtf8("各管程管数")), qPrintable(text));
    QVERIFY2(text.contains(QString::fromUtf8("Ø") + Ds), qPrintable(text));
  }

  // The largest standard scale at which the drawing and its notes fit the page.
  void pageScale() {
    QCOMPARE(ruvo::app::PageScale(100, 100, 210, 297), 1.0);
    QCOMPARE(ruvo::app::PageScale(900, 837, 210, 297), 5.0);
    QCOMPARE(ruvo::app::PageScale(1000, 930, 210, 297), 10.0);
    QCOMPARE(ruvo::app::PageScale(5000, 4650, 297, 210), 50.0);
  }

  // The notice lies in the right panel's free space, clear of every other control; a long path
  // keeps the file's name and loses its middle.
  void noticeInTheFreeSpaceOfThePanel() {
    FormWindow window;
    const QString path = QStringLiteral("/home/someone/") + QString(80, QLatin1Char('d')) + QStringLiteral("/布管图.pdf");
    window.form.outputNotice()->Show(ruvo::app::SavedNotice(path));
    const QRect notice = window.form.outputNotice()->geometry();
    QVERIFY(window.form.rect().contains(notice));
    QVERIFY(notice.left() > ui(window.form).Panel1->geometry().right());
    for (const QWidget* other : window.form.findChildren<QWidget*>()) {
      if (other == window.form.outputNotice() || other->parentWidget() != &window.form || !other->isVisibleTo(&window.form)) {
        continue;
      }
      QVERIFY2(!other->geometry().intersects(notice), qPrintable(other->objectName()));
    }
    const QString shown = window.form.outputNotice()->text();
    QVERIFY(shown.startsWith(QString::fromUtf8("已保存 /home/")));
    QVERIFY(shown.endsWith(QString::fromUtf8("/布管图.pdf")));
    QVERIFY(window.form.outputNotice()->fontMetrics().horizontalAdvance(shown) <= notice.width());
    QCOMPARE(window.form.outputNotice()->toolTip(), ruvo::app::SavedNotice(path));
  }

  void copyPutsThePictureOnTheClipboard() {
    FormWindow window;
    ui(window.form).cbPass->setCurrentIndex(3);  // 6 passes
    ui(window.form).btDo->click();
    QApplication::clipboard()->clear();
    window.form.viewControls()->outputs()->copyAction()->trigger();
    const QImage picture = QApplication::clipboard()->image();
    // The PNG file's picture.
    QImage png;
    QVERIFY(png.loadFromData(Bytes(ruvo::picture::PngOf(ruvo::UneditedTubeSheet(window.form.lastLayout())))));
    QCOMPARE(picture.size(), png.size());
    QCOMPARE(picture.convertToFormat(QImage::Format_Grayscale8), png.convertToFormat(QImage::Format_Grayscale8));
    QVERIFY(window.form.outputNotice()->isVisibleTo(&window.form));
    QCOMPARE(window.form.outputNotice()->notice(), ruvo::app::CopiedNotice());
  }

  // The STEP solid asks for the plate first (50 mm and the shell's diameter the first time, then what
  // was given, which the design keeps), the file is the solid of that plate; Cancel asks nothing more.
  void stepAsksForThePlateFirst() {
    if (!ruvo::solid::SolidsAvailable()) QSKIP("built without Open CASCADE");
    FormWindow window;
    ui(window.form).btDo->click();
    LayoutOutputs* outputs = window.form.viewControls()->outputs();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sheet.step"));
    window.prompts->plateAnswers = {ruvo::solid::TubeSheetPlate{.thickness = 36, .diameter = 820}};
    window.prompts->answers = {path};
    outputs->fileAction(QStringLiteral("step"))->trigger();
    QCOMPARE(window.prompts->plateQuestions.size(), size_t{1});
    QCOMPARE(window.prompts->plateQuestions[0].thickness, 50.0);
    QCOMPARE(window.prompts->plateQuestions[0].diameter, 800.0);
    QVERIFY(window.prompts->plateQuestions[0].grooves);
    QVERIFY((window.form.document()->design().sheetPlate == ruvo::SheetPlateSize{.thickness = 36, .diameter = 820}));
    QCOMPARE(window.prompts->saveQuestions.back().suffix, QStringLiteral("step"));
    const QByteArray bytes = Contents(path);
    QVERIFY(bytes.startsWith("ISO-10303-21;"));
    // The title block's default title names the part: 管板布管图.
    QVERIFY(bytes.contains("PRODUCT('\\X2\\7BA1677F5E037BA156FE\\X0\\'"));
    QCOMPARE(window.form.outputNotice()->notice(), ruvo::app::SavedNotice(path));

    window.prompts->plateAnswers = {std::nullopt};
    outputs->fileAction(QStringLiteral("step"))->trigger();
    QCOMPARE(window.prompts->plateQuestions.size(), size_t{2});
    QCOMPARE(window.prompts->plateQuestions[1].thickness, 36.0);
    QCOMPARE(window.prompts->plateQuestions[1].diameter, 820.0);
    QCOMPARE(window.prompts->saveQuestions.size(), size_t{1});
  }
};

QTEST_MAIN(LayoutOutputsTest)
#include "layout_outputs_test.moc"

// The English window: the paths of the Chinese window's tests walked again in English (lay out, the
// outputs, the design aids, the layout view and its edits, the dialogs, the messages), with no Chinese
// character in anything it shows; every caption of the right panel within its fixed width; the
// language's choice, remembered in the settings, and the Chinese edition beside it.
#include <algorithm>

#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QTranslator>

#include "app/added_controls.h"
#include "support/chinese_characters.h"
#include "app/bend_schedule_dialog.h"
#include "app/candidates_dialog.h"
#include "app/drilling_options_dialog.h"
#include "app/layout_outputs.h"
#include "app/layout_view.h"
#include "app/layout_view_controls.h"
#include "app/output_notice.h"
#include "app/qt_user_prompts.h"
#include "app/sheet_options_dialog.h"
#include "app/sheet_plate_dialog.h"
#include "app/smallest_shell_dialog.h"
#include "app/tube_table_dialog.h"
#include "app/window_language.h"
#include "base/translation.h"
#include "checks/check_text.h"
#include "checks/layout_checks.h"
#include "engine/layout.h"
#include "engine/request_inputs.h"
#include "export/bend_schedule.h"
#include "form_window.h"
#include "modal_dialog.h"
#include "picture/layout_page.h"

using ruvo::Language;
using ruvo::RequestTexts;
using ruvo::app::TFormVORN;
using ruvo::app::test::FormWindow;
using ruvo::app::test::ScriptedPrompts;
using ruvo::app::test::ui;
using ruvo::app::test::WhenOpen;

namespace {

// The English edition for one test: the window's texts from the embedded translation, the core's
// from its table; the Chinese source language again afterwards.
class EnglishEdition {
 public:
  EnglishEdition() {
    if (!translator_.load(QLatin1String(ruvo::app::kEnglishTranslation))) qFatal("no embedded English translation");
    QCoreApplication::installTranslator(&translator_);
    ruvo::SetLanguage(Language::kEnglish);
  }
  ~EnglishEdition() {
    QCoreApplication::removeTranslator(&translator_);
    ruvo::SetLanguage(Language::kChinese);
  }

 private:
  QTranslator translator_;
};

bool HasChinese(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return ruvo::test::IsCjk(c.unicode()); });
}

struct ShownText {
  QString where;
  QString text;
};

QString NameOf(const QObject* object) {
  return QString::fromLatin1(object->metaObject()->className()) + QLatin1Char('#') + object->objectName();
}

void CollectActions(const QList<QAction*>& actions, const QString& where, std::vector<ShownText>& texts) {
  for (const QAction* action : actions) {
    const QString at = where + QStringLiteral(" > ") + action->objectName();
    texts.push_back({at, action->text()});
    texts.push_back({at, action->toolTip()});
    if (action->menu() != nullptr) {
      texts.push_back({at, action->menu()->title()});
      CollectActions(action->menu()->actions(), at, texts);
    }
  }
}

// Every text `root` and its children can show, shown now or on a change: titles, captions, tool
// tips, items, headers and cells, the texts of spin boxes, menus and actions.
std::vector<ShownText> TextsOf(QWidget* root) {
  std::vector<ShownText> texts;
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  for (QWidget* widget : widgets) {
    const QString where = NameOf(widget);
    texts.push_back({where, widget->windowTitle()});
    texts.push_back({where, widget->toolTip()});
    if (auto* label = qobject_cast<QLabel*>(widget)) texts.push_back({where, label->text()});
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts.push_back({where, button->text()});
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      texts.push_back({where, edit->text()});
      texts.push_back({where, edit->placeholderText()});
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      for (int i = 0; i < combo->count(); ++i) {
        texts.push_back({where, combo->itemText(i)});
        texts.push_back({where, combo->itemData(i, Qt::ToolTipRole).toString()});
      }
    }
    if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
      texts.push_back({where, spin->suffix() + spin->prefix() + spin->specialValueText()});
    }
    if (auto* spin = qobject_cast<QDoubleSpinBox*>(widget)) {
      texts.push_back({where, spin->suffix() + spin->prefix() + spin->specialValueText()});
    }
    if (auto* table = qobject_cast<QTableWidget*>(widget)) {
      for (int c = 0; c < table->columnCount(); ++c) {
        if (const QTableWidgetItem* header = table->horizontalHeaderItem(c)) texts.push_back({where, header->text()});
      }
      for (int r = 0; r < table->rowCount(); ++r) {
        for (int c = 0; c < table->columnCount(); ++c) {
          if (const QTableWidgetItem* item = table->item(r, c)) {
            texts.push_back({where, item->text()});
            texts.push_back({where, item->toolTip()});
          }
        }
      }
    }
    if (auto* menu = qobject_cast<QMenu*>(widget)) texts.push_back({where, menu->title()});
    if (auto* button = qobject_cast<QPushButton*>(widget); button != nullptr && button->menu() != nullptr) {
      CollectActions(button->menu()->actions(), where, texts);
    }
    CollectActions(widget->actions(), where, texts);
  }
  return texts;
}

// Where a text comes from the core's own words (the checks, the legend, the pass lanes' notes): these
// are English once the core's translation has them, which the test then asks too.
bool FromTheCore(const QString& where) {
  // The checks' lines, the legend, the pass lanes' note under the deviation, the layout's notices,
  // and the title block's first texts (src/export) in the drawing sheet's dialog.
  for (const char* name :
       {"#check-", "#LayoutLegend", "#lbDeviation", "#LayoutStatus", "QLineEdit#title", "QLineEdit#sheet"}) {
    if (where.contains(QLatin1String(name))) return true;
  }
  return false;
}

// The core speaks English: its checks' titles and the diagram's legend have no Chinese left.
bool CoreSpeaksEnglish() {
  for (const ruvo::checks::CheckDefinition& check : ruvo::checks::RegisteredChecks()) {
    if (HasChinese(QString::fromUtf8(check.title.data(), static_cast<qsizetype>(check.title.size())))) return false;
  }
  const ruvo::LayoutResult layout = ruvo::LayoutTubes(ruvo::ReadRequest(RequestTexts{}, '.'));
  for (const ruvo::PlacedText& line : layout.legend) {
    if (HasChinese(QString::fromStdString(line.text))) return false;
  }
  return true;
}

// Fails on any text with a Chinese character: the window's own always, the core's once it speaks
// English (until then they are listed, not failed).
void ExpectNoChinese(const std::vector<ShownText>& texts, const char* step) {
  QStringList own;
  QStringList core;
  for (const ShownText& shown : texts) {
    // The language menu names Chinese in its own words, in either edition.
    if (!HasChinese(shown.text) || shown.text == QString::fromUtf8("中文")) continue;
    (FromTheCore(shown.where) ? core : own) << shown.where + QStringLiteral(": ") + shown.text;
  }
  own.removeDuplicates();
  core.removeDuplicates();
  QVERIFY2(own.isEmpty(), qPrintable(QString::fromLatin1(step) + QStringLiteral(":\n") + own.join(QLatin1Char('\n'))));
  if (CoreSpeaksEnglish()) {
    QVERIFY2(core.isEmpty(),
             qPrintable(QString::fromLatin1(step) + QStringLiteral(":\n") + core.join(QLatin1Char('\n'))));
  } else if (!core.isEmpty()) {
    qInfo("%s: the core's texts, English once its translation has them:\n%s", step,
          qPrintable(core.join(QLatin1Char('\n'))));
  }
}

std::vector<ShownText> MessagesOf(const ScriptedPrompts& prompts) {
  std::vector<ShownText> texts;
  for (const ScriptedPrompts::Shown& box : prompts.shown) texts.push_back({QStringLiteral("message box"), box.text});
  return texts;
}

// The widest line of `text` in `font`, pixels.
int WidestLine(const QFont& font, const QString& text) {
  const QFontMetrics metrics(font);
  int widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n'))) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

// The room a control has for its caption, pixels: a label's contents, a button's or check box's
// contents beside its frame, indicator and menu arrow.
int CaptionRoom(QWidget* control) {
  if (auto* label = qobject_cast<QLabel*>(control)) return label->contentsRect().width();
  QStyleOptionButton option;
  option.initFrom(control);
  if (qobject_cast<QCheckBox*>(control) != nullptr) {
    return control->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, control).width();
  }
  auto* button = qobject_cast<QPushButton*>(control);
  if (button->menu() != nullptr) option.features |= QStyleOptionButton::HasMenu;
  int room = control->style()->subElementRect(QStyle::SE_PushButtonContents, &option, control).width();
  if (button->menu() != nullptr)
    room -= control->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, control);
  return room;
}


// One design per case, each walked through the whole window.
struct Case {
  const char* name;
  RequestTexts inputs;
};

RequestTexts Inputs(std::initializer_list<std::pair<const char*, const char*>> typed) {
  RequestTexts texts;
  for (const auto& [key, value] : typed) {
    const std::string v = value;
    if (std::string_view(key) == "Ds") texts.Ds = v;
    if (std::string_view(key) == "pass") texts.pass = v;
    if (std::string_view(key) == "length") texts.tubeLength = v;
  }
  return texts;
}

std::vector<Case> Cases() {
  RequestTexts uTubes = Inputs({{"pass", "2"}, {"length", "6000"}});
  uTubes.uTube = true;
  RequestTexts fixedSquare = Inputs({{"Ds", "600"}, {"pass", "4"}});
  fixedSquare.headType = 1;
  fixedSquare.pattern = 1;
  fixedSquare.rotated = true;
  fixedSquare.centred = false;
  fixedSquare.shiftColumns = true;
  fixedSquare.exactLimit = true;
  RequestTexts twelve = Inputs({{"Ds", "1200"}, {"pass", "12"}, {"length", "4500"}});
  twelve.partitionOffset = 0.03;
  return {{"default", RequestTexts{}}, {"u-tubes", uTubes}, {"fixed-square", fixedSquare}, {"twelve-passes", twelve}};
}

// Ticks every component of the tube sheet in the layout view's panel, with an inlet stream that
// asks for the plate and baffles whose spacing counts them.
void TickEveryComponent(QWidget* view) {
  for (const char* name :
       {"cbTieRods", "cbDummyTubes", "cbImpingement", "cbBaffles", "cbSealingStrips", "cbMechanicalCleaning"}) {
    view->findChild<QCheckBox*>(QString::fromLatin1(name))->setChecked(true);
  }
  view->findChild<QDoubleSpinBox*>(QStringLiteral("edNozzleRhoV2"))->setValue(3000);
  view->findChild<QSpinBox*>(QStringLiteral("edBaffleSpacing"))->setValue(500);
}

}  // namespace

class EnglishWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // The captions the described window and its additions show, in English, within their fixed
  // widths in the window's font (the long forms are tool tips).
  void everyCaptionFitsItsPlace() {
    EnglishEdition english;
    FormWindow window;
    window.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window.form));
    ui(window.form).btDo->click();
    QStringList clipped;
    int measured = 0;
    for (QWidget* control : window.form.findChildren<QWidget*>()) {
      QString caption;
      if (auto* label = qobject_cast<QLabel*>(control)) {
        if (label->wordWrap() || Qt::mightBeRichText(label->text())) continue;  // the core's check lines
        caption = label->text();
      } else if (qobject_cast<QCheckBox*>(control) != nullptr || qobject_cast<QPushButton*>(control) != nullptr) {
        caption = qobject_cast<QAbstractButton*>(control)->text();
      }
      if (caption.isEmpty()) continue;
      ++measured;
      const int needed = WidestLine(control->font(), caption);
      const int room = CaptionRoom(control);
      if (needed > room)
        clipped
            << QStringLiteral("%1 \"%2\": %3 px in %4 px").arg(control->objectName(), caption).arg(needed).arg(room);
    }
    QVERIFY2(measured >= 30, qPrintable(QString::number(measured)));
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    // The described controls' short captions, their long forms in tool tips.
    QCOMPARE(ui(window.form).lbDs->text(), QStringLiteral("Ds"));
    QCOMPARE(ui(window.form).lbd0->text(), QStringLiteral("Tube OD"));
    QVERIFY(ui(window.form).lbd0->toolTip().startsWith(QStringLiteral("Tube outside diameter")));
    QCOMPARE(ui(window.form).btDo->text(), QStringLiteral("Lay out"));
    QCOMPARE(window.form.windowTitle(), QStringLiteral("Ruvo Tube Layout"));
  }

  // Each case laid out, exported, saved, compared, tabled, sized, viewed and edited in English:
  // everything works as in Chinese, and nothing shown on the way has a Chinese character.
  void everyPathInEnglish_data() {
    QTest::addColumn<int>("index");
    const std::vector<Case> cases = Cases();
    for (size_t i = 0; i < cases.size(); ++i) QTest::newRow(cases[i].name) << static_cast<int>(i);
  }
  void everyPathInEnglish() {
    QFETCH(int, index);
    const Case c = Cases()[static_cast<size_t>(index)];
    EnglishEdition english;
    FormWindow window;
    QTemporaryDir folder;
    ExpectNoChinese(TextsOf(&window.form), "before the first layout");

    window.form.SetInputTexts(c.inputs);
    ui(window.form).btDo->click();
    QCOMPARE(window.prompts->shown.size(), size_t{0});
    QVERIFY(!window.DiagramIsBlank());
    QCOMPARE(window.form.lastLayout().tubeCount, ruvo::LayoutTubes(ruvo::ReadRequest(c.inputs, '.')).tubeCount);
    // The input notice shows on a change.
    ui(window.form).edDs->setText(QStringLiteral("700"));
    ExpectNoChinese(TextsOf(&window.form), "laid out, an input changed");
    window.form.SetInputTexts(c.inputs);
    ui(window.form).btDo->click();

    // The script and every file of the output menu, each confirmed in English.
    const QString script = folder.filePath(QStringLiteral("sheet.scr"));
    window.prompts->answers = {script};
    ui(window.form).Button2->click();
    QVERIFY(QFile::exists(script));
    QCOMPARE(window.form.outputNotice()->notice(), QStringLiteral("Saved ") + script);
    ruvo::app::LayoutOutputs* outputs = window.form.viewControls()->outputs();
    for (const char* key : {"pdf", "svg", "png", "dxf", "csv"}) {
      const QString path = folder.filePath(QStringLiteral("layout.") + QLatin1String(key));
      window.prompts->answers = {path};
      outputs->fileAction(QLatin1String(key))->trigger();
      QVERIFY2(QFile::exists(path), key);
    }
    for (const ScriptedPrompts::SaveQuestion& question : window.prompts->saveQuestions) {
      QVERIFY2(!HasChinese(question.fileName), qPrintable(question.fileName));
    }
    for (const ruvo::app::FileOutput& output : ruvo::app::WindowFileOutputs()) {
      for (const QString& text : {output.actionText, output.kind.filter, output.defaultName,
                                  output.sheetKind ? output.sheetKind->filter : QString()}) {
        QVERIFY2(!HasChinese(text), qPrintable(text));
      }
    }
    if (c.inputs.uTube) {
      outputs->bendScheduleAction()->trigger();
      auto* bends = window.form.findChild<ruvo::app::BendScheduleDialog*>();
      QVERIFY(bends != nullptr);
      ExpectNoChinese(TextsOf(bends), "the bend schedule");
    }

    // The layout view with every component, its panel, menus and status bar.
    window.form.viewControls()->OpenView();
    ruvo::app::LayoutView* view = window.form.viewControls()->view();
    TickEveryComponent(view);
    view->canvas()->SetSelection({{window.form.lastLayout().Tube(1).x, window.form.lastLayout().Tube(1).y}});
    view->tieRodAction()->trigger();
    ExpectNoChinese(TextsOf(view), "the layout view");
    ExpectNoChinese(TextsOf(&window.form), "the window with every component");

    // The design aids' dialogs, computed.
    ui(window.form).btCompare->click();
    auto* candidates = window.form.findChild<ruvo::app::CandidatesDialog*>();
    QVERIFY(candidates != nullptr && candidates->table->rowCount() > 0);
    ExpectNoChinese(TextsOf(candidates), "the candidates");
    candidates->close();
    ui(window.form).btTable->click();
    auto* table = window.form.findChild<ruvo::app::TubeTableDialog*>();
    table->fromEdit->setText(QStringLiteral("500"));
    table->toEdit->setText(QStringLiteral("600"));
    table->axisBox->setCurrentIndex(3);  // the best centring, named in every cell
    QSignalSpy tabled(table, &ruvo::app::TubeTableDialog::computed);
    table->computeButton->click();
    QVERIFY(tabled.wait(60000));
    ExpectNoChinese(TextsOf(table), "the tube-count table");
    table->close();
    ui(window.form).btSize->click();
    auto* size = window.form.findChild<ruvo::app::SmallestShellDialog*>();
    size->tubesEdit->setText(QStringLiteral("40"));
    size->stepEdit->setText(QStringLiteral("10"));
    QSignalSpy sized(size, &ruvo::app::SmallestShellDialog::computed);
    size->computeButton->click();
    QVERIFY(sized.wait(60000));
    QVERIFY(size->applyButton->isEnabled());
    ExpectNoChinese(TextsOf(size), "the smallest shell");
    size->close();

    // The dialogs the outputs ask through.
    ruvo::app::DrillingOptionsDialog drilling(&window.form, {});
    ExpectNoChinese(TextsOf(&drilling), "the drilling options");
    ruvo::app::SheetOptionsDialog sheet(&window.form, {});
    ExpectNoChinese(TextsOf(&sheet), "the drawing sheet");
    ruvo::app::SheetPlateDialog plate(&window.form, {20, 800});
    ExpectNoChinese(TextsOf(&plate), "the tube sheet's plate");
    QCOMPARE(window.prompts->shown.size(), size_t{0});
  }

  // The refusals and warnings of the layout command and the pitch box, said in English.
  void messagesInEnglish_data() {
    QTest::addColumn<QString>("Ds");
    QTest::addColumn<QString>("Pt");
    QTest::addColumn<QString>("pass");
    QTest::newRow("shell too large") << "5000"
                                     << "32"
                                     << "2";
    QTest::newRow("not a number") << "8x0"
                                  << "32"
                                  << "2";
    QTest::newRow("pitch too small") << "800"
                                     << "26"
                                     << "2";
    QTest::newRow("no U-tubes") << "800"
                                << "32"
                                << "6";
  }
  void messagesInEnglish() {
    QFETCH(QString, Ds);
    QFETCH(QString, Pt);
    QFETCH(QString, pass);
    EnglishEdition english;
    FormWindow window;
    ui(window.form).edDs->setText(Ds);
    ui(window.form).edPt->setText(Pt);
    ui(window.form).cbPass->setEditText(pass);
    ui(window.form).cbUTube->setChecked(pass == QStringLiteral("6"));
    window.form.edPtExit();
    ui(window.form).btDo->click();
    QVERIFY(!window.prompts->shown.empty());
    ExpectNoChinese(MessagesOf(*window.prompts), "the messages");
    ExpectNoChinese(TextsOf(&window.form), "the window after a refusal");
  }

  // The real boxes and the script's save dialog: their words, buttons and filter in English.
  void theBoxesAndTheScriptDialogInEnglish() {
    EnglishEdition english;
    QWidget owner;
    ruvo::app::QtUserPrompts prompts(&owner);
    std::vector<ShownText> texts;
    WhenOpen<QMessageBox>([&](QMessageBox* box) {
      texts = TextsOf(box);
      texts.push_back({QStringLiteral("box"), box->text()});
      QCOMPARE(box->text(), QStringLiteral("\"a.ruvo\" has unsaved changes."));
    });
    QCOMPARE(prompts.AskSaveChanges(QStringLiteral("a.ruvo")), ruvo::app::UnsavedChoice::Cancel);
    ExpectNoChinese(texts, "the unsaved changes' box");
    QTemporaryDir folder;
    QStringList filters;
    WhenOpen<QFileDialog>([&](QFileDialog* dialog) { filters = dialog->nameFilters(); });
    QVERIFY(!prompts.AskScriptFileName(QString(), folder.path()));
    QCOMPARE(filters, QStringList{QStringLiteral("AutoCAD scripts (*.scr)")});
  }

  // The printed page's notes and the SVG's title, which ruvo-cli writes too: the core's translation of
  // the window's texts.
  void thePrintedPageInEnglish() {
    EnglishEdition english;
    const ruvo::LayoutResult layout = ruvo::LayoutTubes(ruvo::ReadRequest(Inputs({{"pass", "2"}}), '.'));
    const QString counts = ruvo::picture::PassCountsNote(layout);
    QVERIFY2(counts.startsWith(QStringLiteral("Tubes per pass ")) && !HasChinese(counts), qPrintable(counts));
    QCOMPARE(ruvo::picture::ScaleNote(20), QStringLiteral("Scale 1:20"));
  }

  // The language's choice: 语言… beside 查看… and 输出…, 中文 and English each in its own words, the
  // chosen one checked; a choice remembered in the settings (a scratch file here, never the user's)
  // and said in the language chosen.
  void theChoiceIsRememberedAndSaidInItsLanguage() {
    EnglishEdition english;
    FormWindow window;
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("ruvo.conf"));
    ruvo::app::LanguageChoice* choice = window.form.languageChoice();
    choice->KeepIn(std::make_unique<QSettings>(file, QSettings::IniFormat));
    QCOMPARE(choice->button()->geometry(), ruvo::app::AddedControlRect("btLanguage"));
    QCOMPARE(choice->button()->text(), QStringLiteral("Language…"));
    QMenu* menu = choice->button()->menu();
    QCOMPARE(menu->actions().size(), 2);
    QCOMPARE(menu->actions()[0]->text(), QString::fromUtf8("中文"));
    QCOMPARE(menu->actions()[1]->text(), QStringLiteral("English"));
    QVERIFY(menu->actions()[1]->isChecked() && !menu->actions()[0]->isChecked());

    menu->actions()[0]->trigger();
    QVERIFY(menu->actions()[0]->isChecked() && !menu->actions()[1]->isChecked());
    QCOMPARE(QSettings(file, QSettings::IniFormat).value(QStringLiteral("language")).toString(), QStringLiteral("zh"));
    QCOMPARE(window.prompts->shown.size(), size_t{1});
    QCOMPARE(window.prompts->shown[0].text, QString::fromUtf8("界面语言将在下次启动 Ruvo 时改为中文。"));
    menu->actions()[1]->trigger();
    QCOMPARE(QSettings(file, QSettings::IniFormat).value(QStringLiteral("language")).toString(), QStringLiteral("en"));
    QCOMPARE(window.prompts->shown.size(), size_t{2});
    QCOMPARE(window.prompts->shown[1].text, QStringLiteral("Ruvo will be in English from its next start."));
    // Choosing the language already chosen says nothing.
    menu->actions()[1]->trigger();
    QCOMPARE(window.prompts->shown.size(), size_t{2});
    // A new window reads the choice back.
    FormWindow next;
    next.form.languageChoice()->KeepIn(std::make_unique<QSettings>(file, QSettings::IniFormat));
    QCOMPARE(next.form.languageChoice()->chosen(), Language::kEnglish);
  }

  // The language at start-up: the one remembered, else the locale's (Chinese for a Chinese locale and
  // for none at all).
  void theRememberedLanguageElseTheLocales_data() {
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("english");
    QTest::newRow("nothing, English locale") << QString() << "en_US" << true;
    QTest::newRow("nothing, German locale") << QString() << "de_DE" << true;
    QTest::newRow("nothing, Chinese locale") << QString() << "zh_CN" << false;
    QTest::newRow("nothing, C locale") << QString() << "C" << false;
    QTest::newRow("Chinese over English") << "zh"
                                          << "en_GB" << false;
    QTest::newRow("English over Chinese") << "en"
                                          << "zh_TW" << true;
    QTest::newRow("unknown, the locale") << "fr"
                                         << "zh_CN" << false;
  }
  void theRememberedLanguageElseTheLocales() {
    QFETCH(QString, remembered);
    QFETCH(QString, locale);
    QFETCH(bool, english);
    QTemporaryDir folder;
    QSettings settings(folder.filePath(QStringLiteral("ruvo.conf")), QSettings::IniFormat);
    if (!remembered.isEmpty()) settings.setValue(QStringLiteral("language"), remembered);
    QCOMPARE(ruvo::app::WindowLanguage(settings, locale), english ? Language::kEnglish : Language::kChinese);
  }

  // The Chinese edition: the new button in Chinese beside 查看… and 输出…, and no tool tip on the
  // described controls, whose texts stay as described.
  void theChineseEditionKeepsItsWords() {
    FormWindow window;
    QCOMPARE(window.form.languageChoice()->button()->text(), QString::fromUtf8("语言…"));
    QCOMPARE(window.form.languageChoice()->chosen(), Language::kChinese);
    QVERIFY(window.form.languageChoice()->button()->menu()->actions()[0]->isChecked());
    for (QWidget* control :
         std::initializer_list<QWidget*>{ui(window.form).lbSTD, ui(window.form).lbDs, ui(window.form).lbd0,
                                         ui(window.form).btDo, ui(window.form).Button2, ui(window.form).Label1}) {
      QVERIFY2(control->toolTip().isEmpty(), qPrintable(control->objectName()));
    }
    QCOMPARE(ui(window.form).lbd0->text(), QString::fromUtf8("换热管外径"));
    QCOMPARE(window.form.windowTitle(), QString::fromUtf8("Ruvo排管引擎"));
  }

  // What main.cpp does for English: the core's language and the window's translation, installed.
  // Last: it stays for the rest of the process.
  void useLanguageInstallsTheEnglishTexts() {
    ruvo::app::UseLanguage(*QCoreApplication::instance(), Language::kEnglish);
    QCOMPARE(ruvo::CurrentLanguage(), Language::kEnglish);
    QCOMPARE(QCoreApplication::translate("FormVORN", "排管"), QStringLiteral("Lay out"));
    ruvo::SetLanguage(Language::kChinese);
  }
};

QTEST_MAIN(EnglishWindowTest)
#include "english_window_test.moc"

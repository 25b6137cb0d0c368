// FormVORN: its start state, the layout command with its refusals, the pitch warning, the pass
// selector's enabling rules, the partition shift buttons and the Enter key.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "app/logo_stamp.h"
#include "app/qt_drawing_surface.h"
#include "drawing/diagram.h"
#include "drawing/recording_surface.h"
#include "engine/layout.h"
#include "engine/request_inputs.h"
#include "form_window.h"

using ruvo::app::TComboBox;
using ruvo::app::TDefEdit;
using ruvo::app::TFormVORN;
using ruvo::app::test::FormWindow;
using ruvo::app::test::ScriptedPrompts;
using ruvo::app::test::SetText;
using Shown = ScriptedPrompts::Shown;
using Kind = ScriptedPrompts::Kind;
using ruvo::app::test::ui;

namespace {

// Finds the visible text by the widget's type: combo boxes give their current text and line edits
// their text. Check boxes and push buttons are QAbstractButtons, so cbroate gives its caption. A
// widget of none of these types gives an empty string, so a row with text "" in controlsAtStart
// matches it as well as an empty label or button.
QString ShownText(const QWidget* control) {
  if (const auto* combo = qobject_cast<const QComboBox*>(control)) return combo->currentText();
  if (const auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
  if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  return {};
}

// findChild searches all descendants by object name, so controls inside Panel1 are found too. A
// missing name calls qFatal, which aborts the whole run rather than failing one row, so a misspelt
// name in any data table stops every later test.
QWidget* Control(TFormVORN& form, const QString& name) {
  QWidget* control = form.findChild<QWidget*>(name);
  if (control == nullptr) qFatal("no control %s", qPrintable(name));
  return control;
}

// The layout of the request read from `texts`, on a paint box of the window's size.
ruvo::LayoutResult LayoutOf(const ruvo::RequestTexts& texts) {
  // Builds the same request and layout the window builds, so a test can set only the fields it
  // changes and compare the window's result with this one.
  return ruvo::LayoutTubes(ruvo::ReadRequest(texts, '.'));
}

// Collects the item texts in index order, so a list comparison checks both the items and their
// order.
QStringList ItemsOf(const QComboBox* combo) {
  QStringList items;
  for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
  return items;
}

}  // namespace

// Each slot builds its own FormWindow, so no state carries from one test to the next.
// window.prompts collects every box the form shows, so tests count and compare them instead of
// dismissing dialogs.
class FormVornTest : public QObject {
  Q_OBJECT

 private slots:
  // Before any layout the offset is 0, no script file is chosen, the diagram is blank and the last
  // layout holds no tubes.
  void windowAtStart() {
    FormWindow window;
    TFormVORN& form = window.form;
    QCOMPARE(form.objectName(), QStringLiteral("FormVORN"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Ruvo排管引擎"));
    QCOMPARE(form.size(), QSize(1024, 768));
    QCOMPARE(form.font().pixelSize(), 12);
    QCOMPARE(form.font().families().value(0), QStringLiteral("SimSun"));
    QCOMPARE(form.PartitionOffset(), 0.0);
    QCOMPARE(form.ScriptFileName(), QString());
    QVERIFY(form.ScriptFolder().endsWith(QLatin1Char('/')));
    // btDo being the default button is what makes Enter lay out from the inputs in
    // enterPressesTheLayoutButton.
    QVERIFY(ui(form).btDo->isDefault());
    // The panel colour (192, 220, 192) is the background that the logo test's AND darkens where
    // the logo has ink.
    QCOMPARE(ui(form).Panel1->palette().color(QPalette::Window), QColor(192, 220, 192));
    QVERIFY(window.DiagramIsBlank());
    QCOMPARE(form.lastLayout().tubeCount, 0);
  }

  // Geometries are relative to each widget's parent, which is why PaintBox1 sits at (1, 1) inside
  // Panel1 while the other controls use window coordinates.
  void controlsAtStart_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    const struct {
      const char* name;
      QRect geometry;
      const char* text;
      bool enabled;
    } rows[] = {
        {"Image1", {752, 7, 177, 28}, "", true},
        {"lbSTD", {769, 53, 48, 12}, "封头型式", true},
        {"cbSTD", {873, 51, 90, 20}, "浮头", true},
        {"lbDs", {769, 79, 24, 12}, "壳径", true},
        {"edDs", {874, 76, 90, 20}, "800", true},
        {"lbd0", {769, 108, 60, 12}, "换热管外径", true},
        {"edd0", {874, 105, 90, 20}, "25", true},
        {"lbPt", {769, 135, 36, 12}, "管心距", true},
        {"edPt", {874, 132, 90, 20}, "32", true},
        {"lbss", {769, 163, 174, 12}, "壳内园-限定园间距（半径之差）", true},
        {"edss", {874, 184, 60, 20}, "[GB 151]", true},
        {"edssGB", {936, 184, 46, 20}, "", true},
        {"lbbs", {769, 213, 102, 12}, "管表面-分程板间距", true},
        {"edbs", {874, 208, 60, 20}, "[GB 151]", true},
        {"edbsGB", {937, 206, 46, 20}, "", true},
        {"lbPass", {769, 243, 36, 12}, "管程数", true},
        {"cbPass", {874, 241, 90, 20}, "1", true},
        {"lbat", {769, 269, 48, 12}, "排列方式", true},
        {"cbat", {874, 267, 90, 20}, "正三角形", true},
        {"linaxes", {770, 294, 48, 12}, "布管方式", true},
        {"cbinaxes", {874, 292, 90, 20}, "对中", true},
        {"cbroate", {772, 316, 65, 17}, "转角", true},
        {"SBLeft", {875, 318, 23, 22}, "", false},
        {"SBZero", {906, 318, 23, 22}, "", false},
        {"SBRight", {938, 318, 23, 22}, "", false},
        {"btDo", {823, 357, 75, 25}, "排管", true},
        {"Button2", {772, 393, 75, 25}, "ACAD 输出", true},
        {"Label1", {853, 400, 48, 12}, "比例 1：", true},
        {"cbScale", {909, 396, 41, 20}, "1", true},
        {"Button3", {820, 497, 75, 25}, "关闭", true},
        {"Panel1", {3, 3, 742, 690}, "", true},
        {"PaintBox1", {1, 1, 740, 688}, "", true},
    };
    // The control's name doubles as the row tag, so a failing row reports which control differs.
    for (const auto& row : rows) {
      QTest::newRow(row.name) << QString::fromUtf8(row.name) << row.geometry << QString::fromUtf8(row.text)
                              << row.enabled;
    }
  }
  void controlsAtStart() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    FormWindow window;
    const QWidget* control = Control(window.form, name);
    QCOMPARE(control->geometry(), geometry);
    // Compares against ShownText, so widgets with no text type must be listed with "".
    QCOMPARE(ShownText(control), text);
    QCOMPARE(control->isEnabled(), enabled);
  }

  void pictureAndItemsAtStart() {
    FormWindow window;
    TFormVORN& form = window.form;
    QCOMPARE(ui(form).Image1->pixmap().size(), QSize(177, 28));
    QCOMPARE(ItemsOf(ui(form).cbSTD), (QStringList{"浮头", "固定管板"}));
    QCOMPARE(ItemsOf(ui(form).cbPass),
             (QStringList{"1", "2", "4", "6", "8", "10", "12", "2-2", "4-2", "4-3", "6-2", "6-3", "8-2"}));
    QCOMPARE(ItemsOf(ui(form).cbat), (QStringList{"正三角形", "正方形"}));
    QCOMPARE(ItemsOf(ui(form).cbinaxes), (QStringList{"对中", "跨中"}));
    QCOMPARE(ItemsOf(ui(form).cbScale),
             (QStringList{"1", "2", "4", "8", "10", "20", "30", "40", "50", "100", "150", "200", "400"}));
    // Every combo is editable, which is what lets other tests type texts such as "abc" or "4-x-2"
    // that match no item.
    for (const TComboBox* combo : {ui(form).cbSTD, ui(form).cbPass, ui(form).cbat, ui(form).cbinaxes, ui(form).cbScale}) {
      QVERIFY(combo->isEditable());
      QCOMPARE(combo->SelectedIndex(), 0);
    }
    QVERIFY(!ui(form).cbroate->isChecked());
    // Both boxes start with the gray default text; acceptedInputs shows that only this exact text
    // makes the layout fill in the standard value.
    for (const TDefEdit* box : {ui(form).edss, ui(form).edbs}) {
      QCOMPARE(box->defaultText(), QStringLiteral("[GB 151]"));
      QCOMPARE(box->fontColour(), TDefEdit::FontColour::GrayText);
    }
    // With Qt::NoFocus, Tab never lands on these buttons, which is why the tabOrder list omits
    // them, and clicking one leaves the focus on the input that had it.
    for (const QToolButton* button : {ui(form).SBLeft, ui(form).SBZero, ui(form).SBRight}) {
      QVERIFY(!button->icon().isNull());
      QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }
  }

  // Tab walks the inputs in their keyboard order, starting from the layout button.
  void tabOrder() {
    FormWindow window;
    // Focus only exists in an active window, so the form is shown and the test waits until it is
    // active before reading the focus widget.
    window.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    QCOMPARE(QApplication::focusWidget(), ui(window.form).btDo);
    const QStringList expected = {"Button2", "edDs",    "edd0",     "edPt",    "cbPass", "cbat",
                                  "cbroate", "Button3", "cbinaxes", "cbScale", "cbSTD",  "edss",
                                  "edbs",    "edssGB",  "edbsGB",   "btDo"};
    QStringList visited;
    // Sixteen presses, one per expected name; the last returns to btDo, so the list covers the
    // whole cycle.
    for (int i = 0; i < expected.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
    // Events queued by the focus changes run here before the boxes are counted; leaving edPt with
    // the default pitch 32 for d0 25 must raise no warning.
    QCoreApplication::processEvents();
    QCOMPARE(window.prompts->shown.size(), size_t{0});
  }

  void defaultLayoutShowsTheStandardClearances() {
    FormWindow window;
    ui(window.form).btDo->click();
    QCOMPARE(window.prompts->shown.size(), size_t{0});
    // With the defaults the standard clearances come out as 22.5 and 9.5 and 475 tubes; legend
    // item 3 carries that count.
    QCOMPARE(ui(window.form).edssGB->text(), QStringLiteral("22.5"));
    QCOMPARE(ui(window.form).edbsGB->text(), QStringLiteral("9.5"));
    QCOMPARE(window.form.lastLayout().tubeCount, 475);
    QCOMPARE(window.form.lastLayout().legend.at(3).text, std::string("布管数:475"));
    QVERIFY(!window.DiagramIsBlank());
  }

  // The picture is the default request as the canvas draws it, with the logo ANDed in at its eight
  // places: darker where the logo has ink, untouched under its white and everywhere else.
  void defaultLayoutWithTheLogoStampedOverIt() {
    FormWindow window;
    ui(window.form).btDo->click();
    // Default RequestTexts are the window's start texts, so this is the layout btDo just made.
    const ruvo::LayoutResult layout = ruvo::LayoutTubes(ruvo::ReadRequest(ruvo::RequestTexts{}, '.'));
    // A fresh picture of the paint box's size, drawn with the box's own font, so only the logo can
    // make it differ from the window's.
    QImage plain = ui(window.form).PaintBox1->NewPicture();
    {
      ruvo::app::QtDrawingSurface surface(plain, ui(window.form).PaintBox1->font());
      ruvo::DrawDiagram(layout, ruvo::DiagramView(ruvo::kDiagramFrame, 800), surface);
    }
    const QImage& logo = window.form.logo();
    const QImage& shown = window.picture();
    // One corner per stamp; a pixel inside several stamps is ANDed with each of them in turn.
    const auto corners = ruvo::app::LogoStampCorners(shown.size(), logo.size());
    int darkened = 0;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        // AND on QRgb works channel by channel: a white logo pixel leaves the pixel as it was,
        // while panel colour 0xFFC0DCC0 under logo ink 0xFF808080 becomes 0xFF808080.
        QRgb expected = plain.pixel(x, y);
        for (const QPoint& corner : corners) {
          if (QRect(corner, logo.size()).contains(x, y))
            expected &= logo.pixel(x - corner.x(), y - corner.y());
        }
        // Fails at the first wrong pixel and names its coordinates.
        if (shown.pixel(x, y) != expected) QFAIL(qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
        darkened += shown.pixel(x, y) != plain.pixel(x, y) ? 1 : 0;
      }
    }
    // Requires more than 1000 changed pixels, so a run where no stamp took effect cannot pass just
    // because plain and shown agree.
    QVERIFY(darkened > 1000);
  }

  // A refused input or layout shows its box and changes nothing: not the diagram, not the last
  // result, not the standard-value boxes. Later inputs are not read.
  void refusedLayouts_data() {
    // Each row lists pairs of control name and text, applied in order before the second layout.
    QTest::addColumn<QStringList>("changes");  // control, text, control, text, ...
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    const int error = static_cast<int>(Kind::Error);
    const int message = static_cast<int>(Kind::Message);
    QTest::newRow("Ds abc") << QStringList{"edDs", "abc"} << error
                            << "'abc' is not a valid floating point value.";
    QTest::newRow("Ds empty") << QStringList{"edDs", ""} << error
                              << "'' is not a valid floating point value.";
    QTest::newRow("Ds with unit") << QStringList{"edDs", "800 mm"} << error
                                  << "'800 mm' is not a valid floating point value.";
    // Only the first bad input is reported: Ds is read before Pt, and the next row shows Pt is
    // read before d0.
    QTest::newRow("Ds before Pt") << QStringList{"edDs", "x", "edPt", "y"} << error
                                  << "'x' is not a valid floating point value.";
    QTest::newRow("Pt before d0") << QStringList{"edPt", "y", "edd0", "z"} << error
                                  << "'y' is not a valid floating point value.";
    QTest::newRow("d0 thousands") << QStringList{"edd0", "1,000"} << error
                                  << "'1,000' is not a valid floating point value.";
    QTest::newRow("ss lower-case default")
        << QStringList{"edss", "[gb 151]"} << error << "'[gb 151]' is not a valid floating point value.";
    QTest::newRow("bs abc") << QStringList{"edbs", "abc"} << error
                            << "'abc' is not a valid floating point value.";
    QTest::newRow("pass abc") << QStringList{"cbPass", "abc"} << error
                              << "'abc' is not a valid integer value.";
    // The hyphens are removed before the integer is read, so "4-x-2" is reported as '4x2'.
    QTest::newRow("pass hyphens") << QStringList{"cbPass", "4-x-2"} << error
                                  << "'4x2' is not a valid integer value.";
    // A shell above 4200 mm is refused with a Message box, not an Error, even at 4200.5.
    QTest::newRow("Ds above 4200") << QStringList{"edDs", "4200.5"} << message << "壳内径不能超过 4200 mm";
    // The 4200 check comes before Pt is read, so the bad pitch is never reported.
    QTest::newRow("4200 before Pt") << QStringList{"edDs", "5000", "edPt", "abc"} << message
                                    << "壳内径不能超过 4200 mm";
    // Ds 0 passes reading and the 4200 limit; the engine itself refuses it.
    QTest::newRow("engine refuses Ds 0")
        << QStringList{"edDs", "0"} << error << "壳径、管外径和管心距必须大于 0.";
  }
  void refusedLayouts() {
    QFETCH(QStringList, changes);
    QFETCH(int, kind);
    QFETCH(QString, message);
    FormWindow window;
    TFormVORN& form = window.form;
    // A first accepted layout gives a picture and a result that the refused one must leave alone.
    ui(form).btDo->click();
    const QImage before = window.picture();
    const ruvo::LayoutResult resultBefore = form.lastLayout();
    // Marker texts reveal whether the refused layout overwrote the standard-value boxes.
    ui(form).edssGB->setText(QStringLiteral("earlier"));
    ui(form).edbsGB->setText(QStringLiteral("earlier"));
    // If a refused layout still drew, the shell of 600 would show up in the compared result.
    SetText(Control(form, QStringLiteral("edDs")), QStringLiteral("600"));  // a change that must not show
    // Steps through name and text pairs; the i + 1 bound skips an odd trailing name.
    for (qsizetype i = 0; i + 1 < changes.size(); i += 2) SetText(Control(form, changes[i]), changes[i + 1]);

    ui(form).btDo->click();

    QCOMPARE(window.prompts->shown.size(), size_t{1});
    QCOMPARE(static_cast<int>(window.prompts->shown[0].kind), kind);
    QCOMPARE(window.prompts->shown[0].text, message);
    QCOMPARE(window.picture(), before);
    QCOMPARE(form.lastLayout().CircleTable, resultBefore.CircleTable);
    QCOMPARE(form.lastLayout().LayoutShellDiameter, resultBefore.LayoutShellDiameter);
    QCOMPARE(ui(form).edssGB->text(), QStringLiteral("earlier"));
    QCOMPARE(ui(form).edbsGB->text(), QStringLiteral("earlier"));
  }

  // Inputs the layout accepts, and what the standard-value box shows afterwards: only the exact
  // default text asks for the value to be shown.
  void acceptedInputs_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("Ds");
    QTest::addColumn<double>("ss");
    QTest::addColumn<QString>("edssGB");
    // 4200 is the largest accepted shell, and its standard ss is 23.5 instead of 22.5.
    QTest::newRow("Ds 4200") << "edDs"
                             << "4200" << 4200.0 << 23.5 << "23.5";
    // Blanks around a number and exponent notation are both accepted as 800.
    QTest::newRow("Ds with blanks") << "edDs"
                                    << "  800  " << 800.0 << 22.5 << "22.5";
    QTest::newRow("Ds with exponent") << "edDs"
                                      << "8e2" << 800.0 << 22.5 << "22.5";
    // An empty ss box still lays out with the standard 22.5, but edssGB keeps its earlier text:
    // only the exact default text asks for the value to be shown.
    QTest::newRow("ss empty") << "edss"
                              << "" << 800.0 << 22.5 << "earlier";
    QTest::newRow("ss default") << "edss"
                                << "[GB 151]" << 800.0 << 22.5 << "22.5";
    QTest::newRow("ss other default") << "edss"
                                      << "[默认]" << 800.0 << 22.5 << "earlier";
    // The default with blanks around it no longer counts as the default, so edssGB is not written.
    QTest::newRow("ss default with blanks") << "edss"
                                            << "  [GB 151] " << 800.0 << 22.5 << "earlier";
    // A number in edss replaces the standard clearance.
    QTest::newRow("ss 12") << "edss"
                           << "12" << 800.0 << 12.0 << "earlier";
  }
  void acceptedInputs() {
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(double, Ds);
    QFETCH(double, ss);
    QFETCH(QString, edssGB);
    FormWindow window;
    // Marks edssGB so the test can tell whether the layout wrote the standard value into it.
    ui(window.form).edssGB->setText(QStringLiteral("earlier"));
    SetText(Control(window.form, control), text);
    ui(window.form).btDo->click();
    QCOMPARE(window.prompts->shown.size(), size_t{0});
    QCOMPARE(window.form.lastLayout().LayoutShellDiameter, Ds);
    QCOMPARE(window.form.lastLayout().ss, ss);
    QCOMPARE(ui(window.form).edssGB->text(), edssGB);
  }

  // Selected indices and texts reach the engine as the layout command reads them: the window's
  // layout equals the one of the request read from those texts.
  void choicesReachTheEngine_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("headType");
    QTest::addColumn<QString>("pass");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<bool>("centred");
    QTest::newRow("pass 4-3") << "cbPass"
                              << "4-3" << 0 << "4-3" << 0 << true;
    QTest::newRow("pass 8-2") << "cbPass"
                              << "8-2" << 0 << "8-2" << 0 << true;
    QTest::newRow("pass 6-3") << "cbPass"
                              << "6-3" << 0 << "6-3" << 0 << true;
    QTest::newRow("straddling") << "cbinaxes"
                                << "跨中" << 0 << "1" << 0 << false;
    // A typed axis text matching no item lays out as not centred; only the first item counts as
    // centred.
    QTest::newRow("axis text matching no item") << "cbinaxes"
                                                << "居中吗" << 0 << "1" << 0 << false;
    QTest::newRow("square") << "cbat"
                            << "正方形" << 0 << "1" << 1 << true;
    // A pattern text matching no item reaches the engine as index -1.
    QTest::newRow("pattern text matching no item") << "cbat"
                                                   << "三角" << 0 << "1" << -1 << true;
    QTest::newRow("fixed tubesheet") << "cbSTD"
                                     << "固定管板" << 1 << "1" << 0 << true;
  }
  void choicesReachTheEngine() {
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(int, headType);
    QFETCH(QString, pass);
    QFETCH(int, pattern);
    QFETCH(bool, centred);
    FormWindow window;
    SetText(Control(window.form, control), text);
    ui(window.form).btDo->click();
    QCOMPARE(window.prompts->shown.size(), size_t{0});

    // Only the four fields of the row are set; the remaining RequestTexts defaults must match the
    // window's start texts for the tables to be equal.
    ruvo::RequestTexts texts;
    texts.headType = headType;
    texts.pass = pass.toStdString();
    texts.pattern = pattern;
    texts.centred = centred;
    const ruvo::LayoutResult expected = LayoutOf(texts);
    QCOMPARE(window.form.lastLayout().CircleTable, expected.CircleTable);
    QCOMPARE(window.form.lastLayout().legend, expected.legend);
  }

  void turnedPatternReachesTheEngine() {
    FormWindow window;
    ui(window.form).cbroate->setChecked(true);
    ui(window.form).btDo->click();
    ruvo::RequestTexts texts;
    texts.rotated = true;
    QCOMPARE(window.form.lastLayout().CircleTable, LayoutOf(texts).CircleTable);
  }

  void pitchWarning_data() {
    QTest::addColumn<QString>("Pt");
    QTest::addColumn<QString>("d0");
    QTest::addColumn<QList<int>>("kinds");  // the boxes shown, as Kind values
    QTest::addColumn<QString>("message");
    const int error = static_cast<int>(Kind::Error);
    const int message = static_cast<int>(Kind::Message);
    // For d0 25, a pitch of 27 passes silently while 26.9 gives the "管心距太小！" message.
    QTest::newRow("27 for 25") << "27"
                               << "25" << QList<int>{} << "";
    QTest::newRow("26.9 for 25") << "26.9"
                                 << "25" << QList<int>{message} << "管心距太小！";
    // A pitch or diameter that cannot be read is reported as an error instead of the warning.
    QTest::newRow("Pt abc") << "abc"
                            << "25" << QList<int>{error} << "'abc' is not a valid floating point value.";
    QTest::newRow("d0 abc") << "32"
                            << "abc" << QList<int>{error} << "'abc' is not a valid floating point value.";
  }
  void pitchWarning() {
    QFETCH(QString, Pt);
    QFETCH(QString, d0);
    QFETCH(QList<int>, kinds);
    QFETCH(QString, message);
    FormWindow window;
    ui(window.form).edPt->setText(Pt);
    ui(window.form).edd0->setText(d0);
    // Calls the exit handler directly, with no focus change involved.
    window.form.edPtExit();
    // shown is a standard container with a size_t size, so it is cast to compare with the QList
    // count.
    QCOMPARE(static_cast<qsizetype>(window.prompts->shown.size()), kinds.size());
    if (!kinds.isEmpty()) {
      QCOMPARE(static_cast<int>(window.prompts->shown[0].kind), kinds[0]);
      QCOMPARE(window.prompts->shown[0].text, message);
    }
    QVERIFY(window.DiagramIsBlank());  // the warning lays nothing out
  }

  // Leaving the pitch box for another control warns once the focus has moved on.
  void pitchWarningWhenTheFocusLeaves() {
    FormWindow window;
    window.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    // The box takes focus first so the Tab below leaves it and triggers the exit check.
    ui(window.form).edPt->setFocus(Qt::TabFocusReason);
    ui(window.form).edPt->setText(QStringLiteral("26"));
    QTest::keyClick(ui(window.form).edPt, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui(window.form).cbPass);
    // QTRY_COMPARE keeps processing events until the box appears or the timeout passes, since the
    // warning may arrive after the key press returns.
    QTRY_COMPARE(window.prompts->shown.size(), size_t{1});
    QCOMPARE(window.prompts->shown[0], (Shown{Kind::Message, QStringLiteral("管心距太小！")}));
  }

  void passSelectorEnablingRules_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("axisChoice");
    QTest::addColumn<bool>("shifts");
    // Indexed like the cbPass items: the axis choice is enabled for "1", "6", "4-3" and "8-2", and
    // the shift buttons only for "10" and "12".
    const bool axis[] = {true,  false, false, true,  false, false, false,
                         false, false, true,  false, false, true};
    const bool shift[] = {false, false, false, false, false, true, true,
                          false, false, false, false, false, false};
    // Thirteen rows, one per cbPass item.
    for (int i = 0; i < 13; ++i) QTest::addRow("item %d", i) << i << axis[i] << shift[i];
  }
  void passSelectorEnablingRules() {
    QFETCH(int, index);
    QFETCH(bool, axisChoice);
    QFETCH(bool, shifts);
    FormWindow window;
    TFormVORN& form = window.form;
    // Moves off the wanted index first, so the second call is a real change and its handler runs.
    ui(form).cbPass->setCurrentIndex(index == 0 ? 1 : 0);  // make the next choice a change
    ui(form).cbPass->setCurrentIndex(index);
    QCOMPARE(ui(form).linaxes->isEnabled(), axisChoice);
    QCOMPARE(ui(form).cbinaxes->isEnabled(), axisChoice);
    for (const QToolButton* button : {ui(form).SBLeft, ui(form).SBZero, ui(form).SBRight})
      QCOMPARE(button->isEnabled(), shifts);
    // Disabling the axis choice keeps its selection.
    QCOMPARE(ui(form).cbinaxes->currentIndex(), 0);  // the choice itself is kept
    QVERIFY(window.DiagramIsBlank());            // and nothing is laid out
  }

  // The text decides the shift buttons; the selected index (here the typed item, or -1) the axis choice.
  void typedPassTexts() {
    FormWindow window;
    TFormVORN& form = window.form;
    // The typed "10" selects item 5, so the shifts are enabled and the axis choice is not.
    SetText(ui(form).cbPass, QStringLiteral("10"));
    QVERIFY(ui(form).SBRight->isEnabled());
    QVERIFY(!ui(form).cbinaxes->isEnabled());
    // "1x" matches no item and is not a shifting arrangement, so both stay off.
    SetText(ui(form).cbPass, QStringLiteral("1x"));
    QVERIFY(!ui(form).SBRight->isEnabled());
    QVERIFY(!ui(form).cbinaxes->isEnabled());
    // "6" selects item 3, which enables the axis choice.
    SetText(ui(form).cbPass, QStringLiteral("6"));
    QVERIFY(ui(form).cbinaxes->isEnabled());
  }

  // Eight presses from 0 reach 0.08 exactly, the ninth stays there; each press lays out again.
  void shiftButtonsStepWithinTheBounds() {
    FormWindow window;
    TFormVORN& form = window.form;
    // Item 6 is "12", one of the two arrangements that enables the shift buttons.
    ui(form).cbPass->setCurrentIndex(6);  // "12"
    // Each press first blanks the diagram, so a drawn diagram afterwards proves that this press
    // laid out.
    auto press = [&](QToolButton* button) {
      window.BlankDiagram();
      QTest::mouseClick(button, Qt::LeftButton);
      QVERIFY(!window.DiagramIsBlank());
    };
    for (int i = 1; i <= 8; ++i) press(ui(form).SBRight);
    // Checked with == rather than QCOMPARE, whose double comparison is fuzzy, so eight steps of
    // 0.01 must land on exactly 0.08.
    QVERIFY(form.PartitionOffset() == 0.08);
    press(ui(form).SBRight);
    QVERIFY(form.PartitionOffset() == 0.08);
    // Sixteen left presses from 0.08 cross zero and reach the lower bound of -0.08; the next press
    // keeps it there.
    for (int i = 1; i <= 16; ++i) press(ui(form).SBLeft);
    QVERIFY(form.PartitionOffset() == -0.08);
    press(ui(form).SBLeft);
    QVERIFY(form.PartitionOffset() == -0.08);
    press(ui(form).SBZero);
    QCOMPARE(form.PartitionOffset(), 0.0);
    // A zero press at offset 0 still lays out and shows no box.
    press(ui(form).SBZero);
    QCOMPARE(window.prompts->shown.size(), size_t{0});
  }

  // The shift moves the 12-pass arrangement's outer lane, and a change of arrangement resets it
  // without laying out.
  void shiftReachesTheEngineAndResetsOnAChangeOfPass() {
    FormWindow window;
    TFormVORN& form = window.form;
    ui(form).cbPass->setCurrentIndex(6);
    ui(form).btDo->click();
    const std::vector<ruvo::CircleRecord> centred = form.lastLayout().CircleTable;
    // Each press lays out again, so after eight steps the last layout already holds the shifted
    // table.
    for (int i = 0; i < 8; ++i) form.SBRightClick();
    QVERIFY(form.lastLayout().CircleTable != centred);
    // Going to item 5 and back to 6 resets the offset to 0 without laying out, so the next layout
    // matches the centred one.
    ui(form).cbPass->setCurrentIndex(5);
    ui(form).cbPass->setCurrentIndex(6);
    QCOMPARE(form.PartitionOffset(), 0.0);
    ui(form).btDo->click();
    QCOMPARE(form.lastLayout().CircleTable, centred);
  }

  // A shift still counts when the layout after it is refused.
  void shiftSurvivesARefusedLayout() {
    FormWindow window;
    ui(window.form).cbPass->setCurrentIndex(6);
    // An unreadable shell makes the layout after the press fail with one error box, yet the offset
    // of 0.01 is kept.
    ui(window.form).edDs->setText(QStringLiteral("abc"));
    window.form.SBRightClick();
    QCOMPARE(window.prompts->shown.size(), size_t{1});
    QVERIFY(window.form.PartitionOffset() == 0.01);
  }

  // Enter lays out from any input, a combo box included, without committing the combo's text.
  void enterPressesTheLayoutButton_data() {
    QTest::addColumn<QString>("control");
    // The rows include two combo boxes and the check box, not only line edits.
    for (const char* name : {"edDs", "edss", "cbPass", "cbScale", "cbroate", "btDo"})
      QTest::newRow(name) << name;
  }
  void enterPressesTheLayoutButton() {
    QFETCH(QString, control);
    FormWindow window;
    window.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    // A shift of 0.01 is set first: Enter re-selecting the pass item would reset it to 0, which
    // the offset check below would catch.
    ui(window.form).cbPass->setCurrentIndex(6);
    window.form.SBRightClick();
    window.BlankDiagram();
    QWidget* input = Control(window.form, control);
    input->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!window.DiagramIsBlank());
    QVERIFY(window.form.PartitionOffset() == 0.01);
    // Enter lays out but leaves the window open.
    QVERIFY(window.form.isVisible());
  }

  void enterOnTheCloseButtonCloses() {
    FormWindow window;
    window.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    ui(window.form).Button3->setFocus(Qt::TabFocusReason);
    // Return on the focused close button hides the form instead of laying out, so the diagram
    // stays blank.
    QTest::keyClick(ui(window.form).Button3, Qt::Key_Return);
    QVERIFY(!window.form.isVisible());
    QVERIFY(window.DiagramIsBlank());
  }

  // The diagram is kept in a picture, so hiding and showing the window again does not lose it.
  void diagramSurvivesRepaints() {
    FormWindow window;
    window.form.show();
    // The window must be exposed before btDo draws, and again after it is shown a second time.
    QVERIFY(QTest::qWaitForWindowExposed(&window.form));
    ui(window.form).btDo->click();
    const QImage drawn = window.picture();
    window.form.hide();
    window.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window.form));
    // The box is grabbed after a hide and show, so what it paints now must come from the picture
    // kept at layout time.
    const QImage onScreen = ui(window.form).PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(onScreen, drawn);
  }
};

// QTEST_MAIN supplies main with the application object; the moc include is needed because Q_OBJECT
// is declared in this .cpp file.
QTEST_MAIN(FormVornTest)
#include "form_vorn_test.moc"

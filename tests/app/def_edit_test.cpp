// TDefEdit: the grey default text, emptied on entry and brought back when the box is left blank.
#include "app/def_edit.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <vector>

using ruvo::app::TDefEdit;
using Colour = TDefEdit::FontColour;

namespace {

// A window with the box under test and a neighbour to move the focus to, set up as the main window
// sets up its clearance boxes.
struct Host {
  QWidget window;
  TDefEdit* box = new TDefEdit(&window);
  QLineEdit* neighbour = new QLineEdit(&window);

  Host() {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(box);
    layout->addWidget(neighbour);
    box->SetFontColour(Colour::GrayText);
    box->setText(QStringLiteral("[GB 151]"));
    box->SetDefaultText(QStringLiteral("[GB 151]"));
    box->Loaded();
    window.show();
    window.activateWindow();
    neighbour->setFocus(Qt::OtherFocusReason);
  }
  void Enter() { box->setFocus(Qt::TabFocusReason); }
  void Leave() { neighbour->setFocus(Qt::TabFocusReason); }
};

}  // namespace

class DefEditTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    Host probe;
    QVERIFY(QTest::qWaitForWindowActive(&probe.window));
    probe.Enter();
    QVERIFY2(probe.box->hasFocus(), "the platform must hand out the focus for these tests");
  }

  void newBoxShowsItsOwnDefaultInTheOrdinaryColour() {
    TDefEdit box;
    QCOMPARE(box.text(), QStringLiteral("[默认]"));
    QCOMPARE(box.defaultText(), QStringLiteral("[默认]"));
    QCOMPARE(box.fontColour(), Colour::WindowText);
    QCOMPARE(box.textColour(), QLineEdit().palette().color(QPalette::Text));
  }

  void afterLoadingTheDefaultShowsInGrey() {
    Host host;
    QCOMPARE(host.box->text(), QStringLiteral("[GB 151]"));
    QCOMPARE(host.box->fontColour(), Colour::GrayText);
    QVERIFY(host.box->textColour() != QLineEdit().palette().color(QPalette::Text));
  }

  // Entering a box that shows its default empties it and turns it black; leaving it at once, or with
  // blanks only, brings the default back in grey; a value typed stays, in black.
  void focusRules_data() {
    QTest::addColumn<QString>("typed");  // typed after entering; "<keep>" types nothing
    QTest::addColumn<QString>("textOnEntry");
    QTest::addColumn<QString>("textAfterLeaving");
    QTest::addColumn<bool>("greyAfterLeaving");
    QTest::newRow("left at once") << "<keep>"
                                  << ""
                                  << "[GB 151]" << true;
    QTest::newRow("blanks only") << "   "
                                 << ""
                                 << "[GB 151]" << true;
    QTest::newRow("a value") << "12"
                             << ""
                             << "12" << false;
    QTest::newRow("default with a blank before") << " [GB 151]"
                                                 << ""
                                                 << " [GB 151]" << true;
    QTest::newRow("default in lower case") << "[gb 151]"
                                           << ""
                                           << "[gb 151]" << false;
  }
  void focusRules() {
    QFETCH(QString, typed);
    QFETCH(QString, textOnEntry);
    QFETCH(QString, textAfterLeaving);
    QFETCH(bool, greyAfterLeaving);
    Host host;
    QVERIFY(QTest::qWaitForWindowActive(&host.window));
    host.Enter();
    QCOMPARE(host.box->text(), textOnEntry);
    QCOMPARE(host.box->fontColour(), Colour::WindowText);
    if (typed != QStringLiteral("<keep>")) QTest::keyClicks(host.box, typed);
    host.Leave();
    QCOMPARE(host.box->text(), textAfterLeaving);
    QCOMPARE(host.box->fontColour(), greyAfterLeaving ? Colour::GrayText : Colour::WindowText);
  }

  void enteringAValueKeepsIt() {
    Host host;
    QVERIFY(QTest::qWaitForWindowActive(&host.window));
    host.Enter();
    QTest::keyClicks(host.box, QStringLiteral("7.5"));
    host.Leave();
    host.Enter();
    QCOMPARE(host.box->text(), QStringLiteral("7.5"));
    host.Leave();
    QCOMPARE(host.box->text(), QStringLiteral("7.5"));
    QCOMPARE(host.box->fontColour(), Colour::WindowText);
  }

  // " [GB 151]" counts as the default when leaving but is no exact match when entering.
  void defaultWithABlankIsNotEmptiedOnEntry() {
    Host host;
    QVERIFY(QTest::qWaitForWindowActive(&host.window));
    host.Enter();
    QTest::keyClicks(host.box, QStringLiteral(" [GB 151]"));
    host.Leave();
    host.Enter();
    QCOMPARE(host.box->text(), QStringLiteral(" [GB 151]"));
    QCOMPARE(host.box->fontColour(), Colour::WindowText);
    host.Leave();
    QCOMPARE(host.box->fontColour(), Colour::GrayText);
  }

  // The control's enter and exit events run before its own rule.
  void eventHandlersRunBeforeTheRule() {
    Host host;
    QVERIFY(QTest::qWaitForWindowActive(&host.window));
    std::vector<QString> seen;
    connect(host.box, &TDefEdit::entered, this,
            [&] { seen.push_back(QStringLiteral("enter:") + host.box->text()); });
    connect(host.box, &TDefEdit::exited, this,
            [&] { seen.push_back(QStringLiteral("exit:") + host.box->text()); });
    host.Enter();
    host.Leave();
    const std::vector<QString> expected = {QStringLiteral("enter:[GB 151]"), QStringLiteral("exit:")};
    QCOMPARE(seen, expected);
  }

  void loadingRunsTheExitEventOnce() {
    TDefEdit box;
    QSignalSpy exits(&box, &TDefEdit::exited);
    box.setText(QString());
    box.Loaded();
    QCOMPARE(exits.count(), 1);
    QCOMPARE(box.text(), QStringLiteral("[默认]"));
    QCOMPARE(box.fontColour(), Colour::GrayText);
  }

  // Assigning a new default changes only what later focus changes compare with.
  void assigningTheDefaultLeavesTheTextAlone() {
    Host host;
    QVERIFY(QTest::qWaitForWindowActive(&host.window));
    host.box->SetDefaultText(QStringLiteral("[默认]"));
    QCOMPARE(host.box->text(), QStringLiteral("[GB 151]"));
    QCOMPARE(host.box->property("defaultText").toString(), QStringLiteral("[默认]"));
    host.Enter();
    QCOMPARE(host.box->text(), QStringLiteral("[GB 151]"));  // no longer its default
    QTest::keyClick(host.box, Qt::Key_End);
    for (int i = 0; i < 8; ++i) QTest::keyClick(host.box, Qt::Key_Backspace);
    host.Leave();
    QCOMPARE(host.box->text(), QStringLiteral("[默认]"));
  }

  // Switching to another window is no exit: a box being typed into stays as it is.
  void windowDeactivationIsNoExit() {
    Host host;
    QVERIFY(QTest::qWaitForWindowActive(&host.window));
    host.Enter();
    QSignalSpy exits(host.box, &TDefEdit::exited);
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(exits.count(), 0);
    QCOMPARE(host.box->text(), QString());
    QCOMPARE(host.box->fontColour(), Colour::WindowText);
  }
};

QTEST_MAIN(DefEditTest)
#include "def_edit_test.moc"

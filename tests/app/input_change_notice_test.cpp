// The stale-input notice beside 排管: shown from the first change of any input after a layout until
// the next layout, not for a change that lays out the same, and placed clear of every other control.
#include "app/input_change_notice.h"

#include <QCheckBox>
#include <QTemporaryDir>
#include <QTest>

#include "app/added_controls.h"
#include "app/layout_view_controls.h"
#include "form_window.h"

using ruvo::app::TFormVORN;
using ruvo::app::test::FormWindow;
using ruvo::app::test::SetText;
using ruvo::app::test::ui;

namespace {

bool NoticeShown(const TFormVORN& form) { return !form.inputNotice()->label()->isHidden(); }

}  // namespace

class InputChangeNoticeTest : public QObject {
  Q_OBJECT

 private slots:
  void hiddenUntilThereIsALayout() {
    FormWindow window;
    QCOMPARE(window.form.inputNotice()->label()->text(), QString::fromUtf8("输入已更改，\n按 排管 更新"));
    QVERIFY(!NoticeShown(window.form));
    ui(window.form).edDs->setText(QStringLiteral("900"));
    QVERIFY(!NoticeShown(window.form));
  }

  // Each input, changed after a layout: the notice until the next layout.
  void anyChangedInputUntilTheNextLayout_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");  // typed; for the check box: "on"
    QTest::newRow("shell") << "edDs" << "900";
    QTest::newRow("tube") << "edd0" << "19";
    QTest::newRow("pitch") << "edPt" << "40";
    QTest::newRow("shell clearance") << "edss" << "12";
    QTest::newRow("partition clearance") << "edbs" << "8";
    QTest::newRow("passes") << "cbPass" << "4";
    QTest::newRow("head") << "cbSTD" << "固定管板";
    QTest::newRow("pattern") << "cbat" << "正方形";
    QTest::newRow("axis") << "cbinaxes" << "跨中";
    QTest::newRow("turned") << "cbroate" << "on";
    QTest::newRow("unreadable") << "edPt" << "abc";
    QTest::newRow("u-tube") << "cbUTube" << "on";  // refused for one pass: the notice stays
  }
  void anyChangedInputUntilTheNextLayout() {
    QFETCH(QString, control);
    QFETCH(QString, text);
    FormWindow window;
    TFormVORN& form = window.form;
    ui(form).btDo->click();
    QVERIFY(!NoticeShown(form));
    QWidget* input = form.findChild<QWidget*>(control);
    if (auto* box = qobject_cast<QCheckBox*>(input)) {
      box->setChecked(true);
    } else if (auto* combo = qobject_cast<QComboBox*>(input)) {
      combo->setCurrentIndex(combo->findText(text));
    } else {
      SetText(input, text);
    }
    QVERIFY(NoticeShown(form));
    ui(form).btDo->click();
    // A refused layout leaves it.
    QCOMPARE(NoticeShown(form), text == QStringLiteral("abc") || control == QStringLiteral("cbUTube"));
  }

  // Typing an equal value, or going back to the laid-out one, is no change.
  void sameValuesAreNoChange() {
    FormWindow window;
    TFormVORN& form = window.form;
    ui(form).btDo->click();
    ui(form).edDs->setText(QStringLiteral("800.0"));
    QVERIFY(!NoticeShown(form));
    ui(form).edPt->setText(QStringLiteral("33"));
    QVERIFY(NoticeShown(form));
    ui(form).edPt->setText(QStringLiteral("32"));
    QVERIFY(!NoticeShown(form));
    // The bend radius lays out nothing for straight tubes.
    ui(form).edBendRadius->setText(QStringLiteral("80"));
    QVERIFY(!NoticeShown(form));
  }

  // A shift whose layout is refused still differs from the layout on screen.
  void refusedShiftKeepsTheNotice() {
    FormWindow window;
    TFormVORN& form = window.form;
    ui(form).cbPass->setCurrentIndex(6);
    ui(form).btDo->click();
    ui(form).edDs->setText(QStringLiteral("x"));
    ui(form).SBRight->click();
    QVERIFY(NoticeShown(form));
    ui(form).edDs->setText(QStringLiteral("800"));
    QVERIFY(NoticeShown(form));  // the shift is still new
    ui(form).btDo->click();
    QVERIFY(!NoticeShown(form));
  }

  // The export lays out again: the notice goes with that layout.
  void exportsRelayoutClearsIt() {
    QTemporaryDir folder;
    FormWindow window;
    TFormVORN& form = window.form;
    ui(form).btDo->click();
    ui(form).edPt->setText(QStringLiteral("40"));
    window.prompts->answers = {folder.filePath(QStringLiteral("a.scr"))};
    ui(form).Button2->click();
    QVERIFY(!NoticeShown(form));
  }

  // The added controls stand where their table puts them, in the free space: no other control of
  // the window under them.
  void addedControlsOverlapNothing() {
    FormWindow window;
    TFormVORN& form = window.form;
    for (const ruvo::app::AddedControlPlace& place : ruvo::app::kAddedControls) {
      auto* mine = form.findChild<QWidget*>(QString::fromUtf8(place.name));
      QVERIFY2(mine != nullptr, place.name);
      QCOMPARE(mine->geometry(), place.geometry);
      QVERIFY(QRect(0, 0, 1024, 768).contains(mine->geometry()));
      for (QWidget* other : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other == mine || other->isWindow()) continue;
        QVERIFY2(!mine->geometry().intersects(other->geometry()),
                 qPrintable(mine->objectName() + QStringLiteral(" overlaps ") + other->objectName()));
      }
    }
  }
};

QTEST_MAIN(InputChangeNoticeTest)
#include "input_change_notice_test.moc"

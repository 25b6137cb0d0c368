// The window's pass block and offset label: the numbers ruvo-cli gives for the same inputs, after
// every layout and every shift.
#include <QTest>

#include "form_window.h"
#include "support/cli_runner.h"

using ruvo::app::TFormVORN;
using ruvo::app::test::FormWindow;
using ruvo::app::test::SetText;
using ruvo::app::test::ui;

namespace {

// The counts line of ruvo-cli's summary for these options: "71 / 71 / 75 / 75 / 71 / 71 (偏差 3.7%)".
QString CliPassLine(const std::vector<std::string>& args) {
  // The marker's text follows on the same line, so the slice ends at the next newline. When that
  // line is the output's last, find gives npos and substr takes the rest. A missing marker yields
  // an empty string, which no block line equals, so the comparison fails instead of crashing.
  const ruvo::test::CliRun run = ruvo::test::RunCli(args);
  const std::string marker = "各管程管数:";
  const size_t at = run.out.find(marker);
  if (at == std::string::npos) return {};
  return QString::fromStdString(run.out.substr(at + marker.size(), run.out.find('\n', at) - at - marker.size()));
}

// This rebuilds the CLI's counts line from the block's two labels. Only the first two
// space-separated fields of the deviation are kept, so "偏差 3.7% 超过 5%" becomes "(偏差 3.7%)" and any
// trailing mark drops out.
QString BlockLine(const TFormVORN& form) {
  const QString deviation = ui(form).passBalance->deviation->text();  // "偏差 3.7%" and maybe a mark
  return ui(form).passBalance->counts->text() + QStringLiteral(" (") + deviation.section(QLatin1Char(' '), 0, 1) +
         QLatin1Char(')');
}

}  // namespace

class PassBalanceBlockTest : public QObject {
  Q_OBJECT

 private slots:
  // Every CLI call passes "--decimal-separator ." so that its numbers print as the block's do.
  void showsTheCliNumbersAfterEachLayout() {
    FormWindow window;
    TFormVORN& form = window.form;
    QCOMPARE(ui(form).partitionOffsetLabel->text(), QString::fromUtf8("偏移 0.00"));
    ui(form).btDo->click();
    QCOMPARE(BlockLine(form), CliPassLine({"--decimal-separator", "."}));

    // With the default inputs, six passes stay within 5%, so the deviation carries no 超过 mark.
    ui(form).cbPass->setCurrentIndex(ui(form).cbPass->findText(QStringLiteral("6")));
    ui(form).btDo->click();
    QCOMPARE(ui(form).passBalance->counts->text(), QStringLiteral("71 / 71 / 75 / 75 / 71 / 71"));
    QVERIFY(!ui(form).passBalance->deviation->text().contains(QString::fromUtf8("超过")));

    // Each field set here has its matching CLI option in `twelve`. Twelve rotated passes on this
    // shell exceed 5%.
    SetText(ui(form).edDs, QStringLiteral("1200"));
    SetText(ui(form).edd0, QStringLiteral("19"));
    SetText(ui(form).edPt, QStringLiteral("25"));
    ui(form).cbroate->setChecked(true);
    ui(form).cbPass->setCurrentIndex(ui(form).cbPass->findText(QStringLiteral("12")));
    ui(form).btDo->click();
    const std::vector<std::string> twelve = {"--Ds", "1200", "--d0", "19", "--Pt", "25", "--pass", "12",
                                             "--rotated", "--decimal-separator", "."};
    QCOMPARE(BlockLine(form), CliPassLine(twelve));
    QVERIFY(ui(form).passBalance->counts->text().startsWith(QStringLiteral("131 / 136 / 131 / 146 / 127 / 146")));
    QVERIFY(ui(form).passBalance->deviation->text().contains(QString::fromUtf8("超过 5%")));

    // Each shift lays out again: the block and the offset follow.
    for (int i = 0; i < 3; ++i) ui(form).SBLeft->click();
    QCOMPARE(ui(form).partitionOffsetLabel->text(), QString::fromUtf8("偏移 −0.03"));
    // The label's width must hold its whole text, including the minus sign.
    QVERIFY(ui(form).partitionOffsetLabel->sizeHint().width() <= ui(form).partitionOffsetLabel->width());
    std::vector<std::string> shifted = twelve;
    // std::to_string gives the form's exact offset, so the CLI lays out at the window's offset
    // rather than at the label's two-decimal value.
    shifted.insert(shifted.end(), {"--offset", std::to_string(form.PartitionOffset())});
    QCOMPARE(BlockLine(form), CliPassLine(shifted));
    // Resetting brings back the unshifted layout, whose counts begin as before.
    ui(form).SBZero->click();
    QCOMPARE(ui(form).partitionOffsetLabel->text(), QString::fromUtf8("偏移 0.00"));
    QVERIFY(ui(form).passBalance->counts->text().startsWith(QStringLiteral("131 / 136 / 131")));
    QVERIFY(!ui(form).SBLeft->toolTip().isEmpty() && !ui(form).SBZero->toolTip().isEmpty() &&
            !ui(form).SBRight->toolTip().isEmpty());
  }

  // Where the walk leaves a plate no lane, the block's deviation says so, in the words of ruvo-cli's
  // summary.
  void saysWhereAPlateHasNoLane() {
    FormWindow window;
    TFormVORN& form = window.form;
    ui(form).btDo->click();
    // The default layout leaves every plate a lane, so no 隔板 note appears before the change.
    QVERIFY(!ui(form).passBalance->deviation->toolTip().contains(QString::fromUtf8("隔板")));
    // cbat index 1 is matched on the CLI side by "--pattern square". With pitch 43.5 and passes
    // 4-3, the CLI reports two plates without a lane.
    ui(form).cbPass->setCurrentIndex(ui(form).cbPass->findText(QStringLiteral("4-3")));
    ui(form).cbat->setCurrentIndex(1);
    SetText(ui(form).edPt, QStringLiteral("43.5"));
    ui(form).btDo->click();
    const ruvo::test::CliRun run =
        ruvo::test::RunCli({"--pass", "4-3", "--pattern", "square", "--Pt", "43.5", "--decimal-separator", "."});
    const QString cli = QString::fromStdString(run.out);
    QVERIFY(cli.contains(QString::fromUtf8("\n隔板:2 处布管未留通道,未画出\n")));
    QVERIFY(ui(form).passBalance->deviation->toolTip().endsWith(QString::fromUtf8("\n隔板:2 处布管未留通道,未画出")));
  }

  // The block sits in free space: it overlaps no control of the window.
  void blockAndLabelOverlapNoControl() {
    FormWindow window;
    for (QWidget* added : {static_cast<QWidget*>(ui(window.form).passBalance),
                           static_cast<QWidget*>(ui(window.form).partitionOffsetLabel)}) {
      // Only direct children of the form are compared. Unnamed or hidden ones are skipped, and the
      // block and label are not tested against each other.
      for (QWidget* other : window.form.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (other == added || other->objectName().isEmpty() || !other->isVisibleTo(&window.form)) continue;
        if (other == ui(window.form).passBalance || other == ui(window.form).partitionOffsetLabel) continue;
        QVERIFY2(!added->geometry().intersects(other->geometry()), qPrintable(other->objectName()));
      }
      // Each of the two must also lie wholly inside the form.
      QVERIFY(window.form.rect().contains(added->geometry()));
    }
  }
};

// Through one_program_tests.h, this registers the case as "pass_balance_block_test" instead of
// defining main().
QTEST_MAIN(PassBalanceBlockTest)
#include "pass_balance_block_test.moc"

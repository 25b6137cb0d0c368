// Qt's own texts follow the user's locale once its translation is installed.
#include "app/qt_translations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

class QtTranslationsTest : public QObject {
  Q_OBJECT

 private slots:
  // A locale Qt has no translation for keeps English (run first: nothing is installed yet).
  void localeWithoutATranslation() {
    QVERIFY(!ruvo::app::InstallQtTranslations(*QCoreApplication::instance(), QLocale(QLocale::Swahili)));
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
  }

  void chineseStandardButtons() {
    QVERIFY(ruvo::app::InstallQtTranslations(*QCoreApplication::instance(),
                                             QLocale(QLocale::Chinese, QLocale::China)));
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Save |
                         QDialogButtonBox::Yes | QDialogButtonBox::No);
    QCOMPARE(box.button(QDialogButtonBox::Ok)->text(), QString::fromUtf8("确定"));
    QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8("取消"));
    QCOMPARE(box.button(QDialogButtonBox::Save)->text(), QString::fromUtf8("保存"));
    QCOMPARE(box.button(QDialogButtonBox::Yes)->text(), QString::fromUtf8("是(&Y)"));
    QCOMPARE(box.button(QDialogButtonBox::No)->text(), QString::fromUtf8("否(&N)"));
  }
};

QTEST_MAIN(QtTranslationsTest)
#include "qt_translations_test.moc"

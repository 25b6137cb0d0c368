// The output actions of the window: offered by 输出…, the diagram's right-click menu and the view,
// available once there is a layout; printing through the preview, the printed page, the picture on
// the clipboard.
#include "app/layout_outputs.h"

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QFile>
#include <QPdfWriter>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/layout_print.h"
#include "app/layout_view_controls.h"
#include "form_window.h"
#include "support/layout_fixture.h"

using ruvo::app::LayoutOutputs;
using ruvo::app::LayoutScene;
using ruvo::app::test::FormWindow;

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
    LayoutOutputs* outputs = window.form.viewControls->outputs();
    const QStringList texts = Texts(outputs->menu()->actions());
    QCOMPARE(texts.first(), QString::fromUtf8("打印…"));
    QCOMPARE(texts.last(), QString::fromUtf8("复制图片"));
    QCOMPARE(outputs->printAction()->shortcut(), QKeySequence(QKeySequence::Print));
    QVERIFY(window.form.actions().contains(outputs->printAction()));
    for (QAction* action : outputs->menu()->actions()) QVERIFY(action->isSeparator() || !action->isEnabled());
    window.form.btDo->click();
    for (QAction* action : outputs->menu()->actions()) QVERIFY(action->isSeparator() || action->isEnabled());
    window.form.viewControls->OpenView();
    QVERIFY(window.form.viewControls->view()->actions().contains(outputs->printAction()));
  }

  // The 输出… button and the diagram's right-click both offer the outputs.
  void buttonAndRightClickShowTheMenu() {
    FormWindow window;
    window.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window.form));
    window.form.btDo->click();
    window.form.viewControls->outputButton()->click();
    QMenu* menu = window.form.viewControls->outputs()->menu();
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
                            window.form.PaintBox1->mapToGlobal(QPoint(100, 100)));
    QApplication::sendEvent(window.form.PaintBox1, &event);
    QVERIFY(opened);
  }

  void printOpensThePreview() {
    FormWindow window;
    window.form.btDo->click();
    bool seen = false;
    CloseWhenOpen<QPrintPreviewDialog>(seen);
    window.form.viewControls->outputs()->printAction()->trigger();
    QVERIFY(seen);
  }

  // The printed page, here into a PDF: the whole drawing, every tube a circle.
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
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    QVERIFY(bytes.trimmed().endsWith("%%EOF"));
    QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
  }

  void copyPutsThePictureOnTheClipboard() {
    FormWindow window;
    window.form.cbPass->setCurrentIndex(3);  // 6 passes
    window.form.btDo->click();
    QApplication::clipboard()->clear();
    window.form.viewControls->outputs()->copyAction()->trigger();
    const QImage picture = QApplication::clipboard()->image();
    QCOMPARE(picture.size(), QSize(2000, 2000));
    QCOMPARE(picture, ruvo::app::ClipboardPicture(*window.form.viewControls->Scene()));
  }
};

QTEST_MAIN(LayoutOutputsTest)
#include "layout_outputs_test.moc"

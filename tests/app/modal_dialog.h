// Answering a modal window in a widget test: the window's own boxes and dialogs run their event loop,
// so the test's look at them is queued before the call that opens them.
#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace ruvo::app::test {

// Runs `answer` on the modal window of type Modal once it is open (within 5 s), then closes it. A
// check failing inside `answer` returns from it early; the window is closed then all the same, so the
// test never waits for a person.
template <typename Modal>
void WhenOpen(std::function<void(Modal*)> answer) {
  QTimer::singleShot(0, [answer] {
    QDeadlineTimer deadline(5000);
    while (qobject_cast<Modal*>(QApplication::activeModalWidget()) == nullptr && !deadline.hasExpired()) {
      QTest::qWait(10);
    }
    QPointer<Modal> modal = qobject_cast<Modal*>(QApplication::activeModalWidget());
    if (modal == nullptr) {
      if (QWidget* other = QApplication::activeModalWidget()) other->close();
      QFAIL("the expected dialog did not open");
    }
    answer(modal);
    if (modal != nullptr && modal->isVisible()) modal->close();
  });
}

}  // namespace ruvo::app::test

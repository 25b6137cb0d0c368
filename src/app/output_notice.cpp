// The save and copy notice.
#include "app/output_notice.h"

#include <QFontMetrics>

#include "app/added_controls.h"

namespace ruvo::app {

OutputNotice::OutputNotice(QWidget* form) : QLabel(form) {
  setObjectName(QStringLiteral("lbOutputNotice"));
  setGeometry(AddedControlRect("lbOutputNotice"));
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setStyleSheet(QStringLiteral("color: #006000;"));
  hide();
  timer_.setSingleShot(true);
  timer_.setInterval(kNoticeMilliseconds);
  // The notice hides itself when the timer runs out.
  connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
}

void OutputNotice::Show(const QString& notice) {
  notice_ = notice;
  // Elided to the label's width at the time of the call.
  setText(fontMetrics().elidedText(notice, Qt::ElideMiddle, width()));
  setToolTip(notice);
  show();
  // start() restarts a running timer, so each new notice stays the full interval.
  timer_.start();
}

}  // namespace ruvo::app

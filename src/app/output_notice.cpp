// The save and copy notice.
#include "app/output_notice.h"

#include <QFontMetrics>

namespace ruvo::app {

OutputNotice::OutputNotice(QWidget* form) : QLabel(form) {
  setObjectName(QStringLiteral("lbOutputNotice"));
  // Under the design buttons (y 560, 24 high), in the panel's free space; nothing moves for it.
  setGeometry(772, 592, 240, 18);
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setStyleSheet(QStringLiteral("color: #006000;"));
  hide();
  timer_.setSingleShot(true);
  timer_.setInterval(kNoticeMilliseconds);
  connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
}

void OutputNotice::Show(const QString& notice) {
  notice_ = notice;
  setText(fontMetrics().elidedText(notice, Qt::ElideMiddle, width()));
  setToolTip(notice);
  show();
  timer_.start();
}

}  // namespace ruvo::app

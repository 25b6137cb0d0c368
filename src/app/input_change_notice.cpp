// The stale-input notice.
#include "app/input_change_notice.h"

#include <exception>

#include "app/added_controls.h"
#include "app/form_vorn.h"
#include "engine/request_inputs.h"

namespace ruvo::app {

InputChangeNotice::InputChangeNotice(TFormVORN* form) : QObject(form), form_(form) {
  label_ = new QLabel(QString::fromUtf8(kInputChangedNotice), form);
  label_->setObjectName(QStringLiteral("lbInputChanged"));
  label_->setGeometry(AddedControlRect("lbInputChanged"));
  label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label_->setStyleSheet(QStringLiteral("color: #b00000;"));
  label_->hide();
  // A refused layout leaves a moved offset or a typed text standing: the notice then stays.
  connect(form, &TFormVORN::inputsChanged, this, &InputChangeNotice::Check);
  connect(form, &TFormVORN::layoutShown, this, &InputChangeNotice::Check);
}

bool InputChangeNotice::InputsDiffer() const {
  const LayoutResult& shown = form_->lastLayout();
  if (shown.CircleTable.empty()) return false;  // nothing on screen to disagree with
  try {
    return ReadRequest(form_->InputTexts(), form_->decimalSeparator()) != shown.request;
  } catch (const std::exception&) {
    return true;  // an input that cannot be read is not the one laid out
  }
}

void InputChangeNotice::Check() { label_->setVisible(InputsDiffer()); }

}  // namespace ruvo::app

// The stale-input notice.
#include "app/input_change_notice.h"

#include <exception>

#include "app/added_controls.h"
#include "built/tube_sheet_rules.h"
#include "document/typed_lengths.h"
#include "engine/request_inputs.h"

namespace ruvo::app {

InputChangeNotice::InputChangeNotice(DesignDocument* document, QWidget* window) : QObject(window), document_(document) {
  label_ = new QLabel(QString::fromUtf8(kInputChangedNotice), window);
  label_->setObjectName(QStringLiteral("lbInputChanged"));
  label_->setGeometry(AddedControlRect("lbInputChanged"));
  label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label_->setStyleSheet(QStringLiteral("color: #b00000;"));
  label_->hide();
  // A refused layout leaves a moved offset or a typed text standing: the notice then stays.
  connect(document, &DesignDocument::designChanged, this, &InputChangeNotice::Check);
  connect(document, &DesignDocument::layoutChanged, this, &InputChangeNotice::Check);
}

bool InputChangeNotice::InputsDiffer() const {
  if (!document_->hasLayout()) return false;  // nothing on screen to disagree with
  try {
    const Design& design = document_->design();
    const char separator = document_->decimalSeparator();
    return ReadRequest(InputsInMillimetres(design.inputs, design.units, separator), separator, StandardBendRadius()) !=
           document_->layout().request;
  } catch (const std::exception&) {
    return true;  // an input that cannot be read is not the one laid out
  }
}

void InputChangeNotice::Check() { label_->setVisible(InputsDiffer()); }

}  // namespace ruvo::app

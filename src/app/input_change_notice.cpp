// The stale-input notice.
#include "app/input_change_notice.h"

#include <QCheckBox>
#include <QToolButton>
#include <exception>

#include "app/form_vorn.h"
#include "engine/request_inputs.h"

namespace ruvo::app {
namespace {

// Two requests lay out alike when every field the engine reads is equal (the tube length included: the
// area shown is the layout's).
bool SameRequest(const LayoutRequest& a, const LayoutRequest& b) {
  return a.headType == b.headType && a.Ds == b.Ds && a.Pt == b.Pt && a.d0 == b.d0 && a.ss == b.ss &&
         a.bs == b.bs && a.partitionOffset == b.partitionOffset && a.passCode == b.passCode &&
         a.pattern == b.pattern && a.rotated == b.rotated && a.centred == b.centred &&
         a.shiftColumns == b.shiftColumns && a.tubeLength == b.tubeLength && a.decimalSeparator == b.decimalSeparator;
}

}  // namespace

InputChangeNotice::InputChangeNotice(TFormVORN* form) : QObject(form), form_(form) {
  label_ = new QLabel(QString::fromUtf8(kInputChangedNotice), form);
  label_->setObjectName(QStringLiteral("lbInputChanged"));
  // Right of 排管 (823, 357, 75 x 25), in the free space above the export row.
  label_->setGeometry(903, 356, 117, 28);
  label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label_->setStyleSheet(QStringLiteral("color: #b00000;"));
  label_->hide();

  for (QLineEdit* box : {static_cast<QLineEdit*>(form->edDs), static_cast<QLineEdit*>(form->edd0),
                         static_cast<QLineEdit*>(form->edPt), static_cast<QLineEdit*>(form->edss),
                         static_cast<QLineEdit*>(form->edbs), form->edTubeLength}) {
    connect(box, &QLineEdit::textChanged, this, &InputChangeNotice::Check);
  }
  for (QComboBox* combo : {static_cast<QComboBox*>(form->cbSTD), static_cast<QComboBox*>(form->cbPass),
                           static_cast<QComboBox*>(form->cbat), static_cast<QComboBox*>(form->cbinaxes)}) {
    connect(combo, &QComboBox::editTextChanged, this, &InputChangeNotice::Check);
    connect(combo, &QComboBox::currentIndexChanged, this, &InputChangeNotice::Check);
  }
  connect(form->cbroate, &QCheckBox::toggled, this, &InputChangeNotice::Check);
  connect(form->cbShiftColumns, &QCheckBox::toggled, this, &InputChangeNotice::Check);
  // The shift buttons move the offset and lay out; a refused layout leaves the offset moved.
  for (QToolButton* button : {form->SBLeft, form->SBZero, form->SBRight}) {
    connect(button, &QToolButton::clicked, this, &InputChangeNotice::Check);
  }
  connect(form, &TFormVORN::layoutShown, this, &InputChangeNotice::Check);
}

bool InputChangeNotice::InputsDiffer() const {
  const LayoutResult& shown = form_->lastLayout();
  if (shown.CircleTable.empty()) return false;  // nothing on screen to disagree with
  try {
    return !SameRequest(ReadRequest(form_->InputTexts(), form_->decimalSeparator()), shown.request);
  } catch (const std::exception&) {
    return true;  // an input that cannot be read is not the one laid out
  }
}

void InputChangeNotice::Check() { label_->setVisible(InputsDiffer()); }

}  // namespace ruvo::app

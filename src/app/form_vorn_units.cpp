// The unit of lengths in FormVORN: the menu 单位 (mm or in), the unit beside every length box, and
// the inch tubes that fill d0's box. In mm the window is the described one; in inches the boxes are
// read in inches and become their exact millimetres before the layout command reads them.
#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "app/added_controls.h"
#include "app/form_vorn.h"
#include "base/number_text.h"
#include "base/unit_messages.h"
#include "document/typed_lengths.h"
#include "standards/inch_tubes.h"

namespace ruvo::app {
namespace {

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }
QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

void TFormVORN::CreateUnitControls() {
  btUnits = new QToolButton(this);
  btUnits->setObjectName(QStringLiteral("btUnits"));
  btUnits->setGeometry(AddedControlRect("btUnits"));
  btUnits->setText(Text(messages::kUnitMenu.text()));
  btUnits->setPopupMode(QToolButton::InstantPopup);
  btUnits->setFocusPolicy(Qt::ClickFocus);
  auto* menu = new QMenu(btUnits);
  auto* group = new QActionGroup(menu);
  for (const auto& [unit, caption] : {std::pair{LengthUnit::Millimetre, messages::kUnitMillimetres},
                                      std::pair{LengthUnit::Inch, messages::kUnitInches}}) {
    QAction* action = menu->addAction(Text(caption.text()));
    action->setObjectName(QStringLiteral("unit_") + QString::fromUtf8(UnitName(unit)));
    action->setCheckable(true);
    group->addAction(action);
    connect(action, &QAction::triggered, this, [this, unit = unit] { SetUnits(unit); });
  }
  btUnits->setMenu(menu);

  for (const char* name : {"lbDsUnit", "lbd0Unit", "lbPtUnit", "lbssUnit", "lbbsUnit"}) {
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromUtf8(name));
    label->setGeometry(AddedControlRect(name));
    label->setAlignment(QString::fromUtf8(name) == QStringLiteral("lbssUnit") || QString::fromUtf8(name) == QStringLiteral("lbbsUnit")
                            ? Qt::AlignLeft | Qt::AlignTop
                            : Qt::AlignRight | Qt::AlignTop);
    unitLabels_.push_back(label);
  }

  cbInchTube = new QComboBox(this);
  cbInchTube->setObjectName(QStringLiteral("cbInchTube"));
  cbInchTube->setGeometry(AddedControlRect("cbInchTube"));
  cbInchTube->setFocusPolicy(Qt::ClickFocus);
  cbInchTube->setToolTip(Text(messages::kInchTubeTip.text()));
  cbInchTube->addItem(Text(messages::kInchTubeNone.text()));
  for (const standards::InchTubeSize& size : standards::InchTubeValues().sizes) {
    cbInchTube->addItem(Text(FormatText(messages::kInchTubeItem, {size.name})),
                        Text(standards::InchDecimalText(size.od)));
  }
  // A choice fills the box in the unit shown, then the selector offers the sizes again.
  connect(cbInchTube, &QComboBox::activated, this, [this](int index) {
    if (index <= 0) return;
    std::string d0 = cbInchTube->itemData(index).toString().toStdString();
    if (document_->design().units == LengthUnit::Millimetre) d0 = MillimetreText(d0, LengthUnit::Inch, '.');
    for (char& c : d0) {
      if (c == '.') c = decimalSeparator_;
    }
    edd0->setText(Text(d0));
    cbInchTube->setCurrentIndex(0);
  });

  tubeLengthCaption_ = lbTubeLength->text();
  bendRadiusTip_ = edBendRadius->toolTip();
  connect(document_, &DesignDocument::designReplaced, this, &TFormVORN::ShowUnits);
  connect(document_, &DesignDocument::unitsRestored, this, &TFormVORN::UnitsRestored);
  ShowUnits();
}

RequestTexts TFormVORN::InputTextsInMillimetres() const {
  return InputsInMillimetres(InputTexts(), document_->design().units, decimalSeparator_);
}

void TFormVORN::SetUnits(LengthUnit unit) {
  const LengthUnit from = document_->design().units;
  if (unit == from) return;
  // The document holds what the boxes show; the length texts alone change (a text that is no number,
  // as a clearance's default, stays), the selectors keep their state and the partition offset its value.
  TypedInputsChanged();
  document_->SetUnits(unit, InputsInUnit(document_->design().inputs, from, unit, decimalSeparator_));
}

void TFormVORN::UnitsRestored() {
  ShowUnits();
  if (document_->hasLayout()) ShowClearancesUsed();
}

void TFormVORN::ShowUnits() {
  const LengthUnit unit = document_->design().units;
  const QString name = QString::fromUtf8(UnitName(unit));
  for (QLabel* label : unitLabels_) label->setText(name);
  for (QAction* action : btUnits->menu()->actions()) action->setChecked(action->objectName().endsWith(name));
  // The captions and tips that name mm keep their text in mm.
  QString caption = tubeLengthCaption_;
  QString tip = bendRadiusTip_;
  if (unit != LengthUnit::Millimetre) {
    caption.replace(QStringLiteral("(mm)"), QLatin1Char('(') + name + QLatin1Char(')'));
    tip.replace(QStringLiteral("(mm)"), QLatin1Char('(') + name + QLatin1Char(')'));
  }
  lbTubeLength->setText(caption);
  edBendRadius->setToolTip(tip);
}

}  // namespace ruvo::app

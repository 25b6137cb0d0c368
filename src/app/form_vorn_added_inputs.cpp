// The inputs FormVORN adds beside the described ones: 列跨中 right of the axis selector, and the tube
// length with the heat-transfer area below the design buttons and the output notice. Both stay out of the keyboard order,
// which is the described window's.
#include <QCoreApplication>

#include "app/added_controls.h"
#include "app/form_vorn.h"
#include "engine/heat_transfer_area.h"
#include "engine/pass_code.h"

namespace ruvo::app {

void TFormVORN::CreateAddedInputs() {
  cbShiftColumns = new QCheckBox(QCoreApplication::translate("FormVORN", "列跨中"), this);
  cbShiftColumns->setObjectName(QStringLiteral("cbShiftColumns"));
  // Right of 布管方式's selector (874, 292, 90 x 20), on its line.
  cbShiftColumns->setGeometry(AddedControlRect("cbShiftColumns"));
  cbShiftColumns->setFocusPolicy(Qt::ClickFocus);
  cbShiftColumns->setToolTip(QCoreApplication::translate(
      "FormVORN",
      "列跨中：每根管沿水平方向移动半个管列间距，竖直轴线两侧对称；可与“跨中”同用。\n"
      "竖直轴线上有分程隔板时（4、6、8、10、2-2、4-3、6-2、6-3、8-2 管程）由分程槽决定，此项不起作用。"));
  // Enabled where it changes the layout; read either way, as the axis selector is.
  auto enable = [this] {
    bool applies = true;  // a pass text that cannot be read is refused by the layout anyway
    try {
      applies = AllowsColumnShift(PassCodeFromText(cbPass->currentText().toStdString()));
    } catch (const UserError&) {
    }
    cbShiftColumns->setEnabled(applies);
  };
  connect(cbPass, &TComboBox::changed, this, enable);
  enable();

  lbTubeLength = new QLabel(QCoreApplication::translate("FormVORN", "管长 (mm)"), this);
  lbTubeLength->setObjectName(QStringLiteral("lbTubeLength"));
  lbTubeLength->setGeometry(AddedControlRect("lbTubeLength"));
  edTubeLength = new QLineEdit(this);
  edTubeLength->setObjectName(QStringLiteral("edTubeLength"));
  edTubeLength->setGeometry(AddedControlRect("edTubeLength"));
  edTubeLength->setFocusPolicy(Qt::ClickFocus);
  edTubeLength->setToolTip(
      QCoreApplication::translate("FormVORN",
                                  "换热管直管长度；填写后给出外表面换热面积 π·d0·L·管数（总计和各管程）。\n"
                                  "U形管按展开长度 2L + πR 计，弯管表给出各弯管半径的展开长度"));
  areaLabel = new QLabel(this);
  areaLabel->setObjectName(QStringLiteral("areaLabel"));
  areaLabel->setGeometry(AddedControlRect("areaLabel"));

  // Both are inputs of the design: the stale-input notice and the file's title mark follow them.
  connect(cbShiftColumns, &QCheckBox::toggled, this, &TFormVORN::inputsChanged);
  connect(edTubeLength, &QLineEdit::textChanged, this, &TFormVORN::inputsChanged);
}

void TFormVORN::ShowArea() {
  // Of the tubes that carry fluid in the tube sheet as built.
  const std::optional<HeatTransferArea> area = HeatTransferAreaOf(document_->built());
  areaLabel->setText(area ? QCoreApplication::translate("FormVORN", "换热面积 %1 m²")
                                .arg(QString::fromStdString(AreaText(area->total, decimalSeparator_)))
                          : QString());
}

}  // namespace ruvo::app

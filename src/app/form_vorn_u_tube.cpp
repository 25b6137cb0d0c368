// The U-tube inputs FormVORN adds beside the described ones: "U形管" right of the head type and the
// bend radius right of the shell diameter. Both stay out of the keyboard order, which is the
// described window's.
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>

#include "app/added_controls.h"
#include "app/design_document.h"
#include "app/form_vorn.h"

namespace ruvo::app {

void TFormVORN::CreateUTubeInputs() {
  cbUTube = new QCheckBox(QCoreApplication::translate("FormVORN", "U形管"), this);
  cbUTube->setObjectName(QStringLiteral("cbUTube"));
  // Right of 封头型式's selector (873, 51, 90 x 20), on its line.
  cbUTube->setGeometry(AddedControlRect("cbUTube"));
  cbUTube->setFocusPolicy(Qt::ClickFocus);
  cbUTube->setToolTip(
      QCoreApplication::translate("FormVORN",
                                  "U形管束：水平中线上方的管孔与其下方的镜像管孔组成一根 U 形管。\n"
                                  "只用于水平中线上有分程隔板的管程：2、4、8、10、12、4-2、6-2、6-3。"));

  edBendRadius = new QLineEdit(this);
  edBendRadius->setObjectName(QStringLiteral("edBendRadius"));
  // Right of 壳径's box (874, 76, 90 x 20), on its line.
  edBendRadius->setGeometry(AddedControlRect("edBendRadius"));
  edBendRadius->setFocusPolicy(Qt::ClickFocus);
  ShowBendRadiusStandard();
  connect(document_, &DesignDocument::standardChanged, this, &TFormVORN::ShowBendRadiusStandard);
  edBendRadius->setEnabled(false);
  connect(cbUTube, &QCheckBox::toggled, edBendRadius, &QLineEdit::setEnabled);
  // Both are inputs of the design: the stale-input notice and the file's title mark follow them.
  connect(cbUTube, &QCheckBox::toggled, this, &TFormVORN::inputsChanged);
  connect(edBendRadius, &QLineEdit::textChanged, this, &TFormVORN::inputsChanged);
}

void TFormVORN::ShowBendRadiusStandard() {
  if (document_->design().standard == standards::Standard::Tema) {
    edBendRadius->setPlaceholderText(QString::fromUtf8("TEMA"));
    edBendRadius->setToolTip(
        QCoreApplication::translate("FormVORN",
                                    "最小弯管半径 R (mm)：管中心离水平中线不小于 R；空白时取 TEMA 数据的最小弯管半径\n"
                                    "(TEMA 无弯管半径表，按惯例取 d0 的倍数)。小于它的 R 照样布管，但 U形管弯管校核不通过。"));
    return;
  }
  edBendRadius->setPlaceholderText(QString::fromUtf8("GB 151"));
  edBendRadius->setToolTip(
      QCoreApplication::translate("FormVORN",
                                  "最小弯管半径 R (mm)：管中心离水平中线不小于 R；空白时取 GB 151 的最小弯管半径\n"
                                  "(按 d0 查表，表外取 2·d0)。小于它的 R 照样布管，但 U形管弯管校核不通过。"));
}

}  // namespace ruvo::app

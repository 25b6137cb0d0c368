// The drilling list's options dialog.
#include "app/drilling_options_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace ruvo::app {
// Each item's data is its enum value as an int, so options() reads the enums back through
// currentData, whatever the order or translated text of the items.
DrillingOptionsDialog::DrillingOptionsDialog(QWidget* owner, const DrillingListOptions& current)
    : QDialog(owner), path_(new QComboBox(this)), origin_(new QComboBox(this)) {
  setObjectName(QStringLiteral("DrillingOptionsDialog"));
  setWindowTitle(QCoreApplication::translate("DrillingOptionsDialog", "管孔坐标"));
  path_->setObjectName(QStringLiteral("drillingPath"));
  path_->addItem(QCoreApplication::translate("DrillingOptionsDialog", "逐行（每行从左到右）"),
                 static_cast<int>(DrillingPath::Rows));
  path_->addItem(QCoreApplication::translate("DrillingOptionsDialog", "蛇形（隔行从右到左，钻头行程短）"),
                 static_cast<int>(DrillingPath::Serpentine));
  // Selects the item whose data is current.path; a value with no item makes findData return -1,
  // which leaves no item selected.
  path_->setCurrentIndex(path_->findData(static_cast<int>(current.path)));
  origin_->setObjectName(QStringLiteral("drillingOrigin"));
  origin_->addItem(QCoreApplication::translate("DrillingOptionsDialog", "壳体中心（y 向上）"),
                   static_cast<int>(DrillingOrigin::Centre));
  origin_->addItem(QCoreApplication::translate("DrillingOptionsDialog", "外接正方形左下角（y 向上，坐标皆为正）"),
                   static_cast<int>(DrillingOrigin::LowerLeft));
  origin_->addItem(QCoreApplication::translate("DrillingOptionsDialog", "外接正方形左上角（y 向下）"),
                   static_cast<int>(DrillingOrigin::UpperLeft));
  origin_->setCurrentIndex(origin_->findData(static_cast<int>(current.origin)));

  // The form and the note have no parent until they are added to column; column's constructor
  // makes it this dialog's layout, so the dialog then owns them all.
  auto* form = new QFormLayout;
  form->addRow(QCoreApplication::translate("DrillingOptionsDialog", "钻孔顺序:"), path_);
  form->addRow(QCoreApplication::translate("DrillingOptionsDialog", "坐标原点:"), origin_);
  auto* note = new QLabel(
      QCoreApplication::translate("DrillingOptionsDialog", "孔号按钻孔顺序编排，布管图与打印件上的孔号随之改变。"));
  note->setWordWrap(true);
  // OK accepts and Cancel rejects, so the dialog's result tells the caller whether to take
  // options().
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* column = new QVBoxLayout(this);
  column->addLayout(form);
  column->addWidget(note);
  column->addWidget(buttons);
}

// Reads both boxes at the moment of the call, so the result is whatever they show, whether or not
// the dialog was accepted.
DrillingListOptions DrillingOptionsDialog::options() const {
  return {static_cast<DrillingPath>(path_->currentData().toInt()),
          static_cast<DrillingOrigin>(origin_->currentData().toInt())};
}

}  // namespace ruvo::app

// The dialog of the tube sheet's plate.
#include "app/sheet_plate_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>

namespace ruvo::app {
namespace {

// Decimals and range are set before the value, so the value is rounded to one decimal and clamped
// into 0.1 ... `maximum`. For example, a current 12.34 shows as 12.3 and a current 0 shows as 0.1,
// and plate() then returns those values.
QDoubleSpinBox* MillimetreBox(QWidget* parent, const char* name, double maximum, double value) {
  auto* box = new QDoubleSpinBox(parent);
  box->setObjectName(QString::fromUtf8(name));
  box->setDecimals(1);
  box->setRange(0.1, maximum);
  box->setSuffix(QStringLiteral(" mm"));
  box->setValue(value);
  return box;
}

}  // namespace

// Every widget is a child of the dialog, so plate() can still read them after exec() returns.
SheetPlateDialog::SheetPlateDialog(QWidget* owner, const solid::TubeSheetPlate& current) : QDialog(owner) {
  setWindowTitle(QCoreApplication::translate("SheetPlateDialog", "管板实体 (STEP)"));
  // Ds 4200 is the largest shell; a flange reaches beyond it.
  thickness_ = MillimetreBox(this, "sheetThickness", 1000, current.thickness);
  // The diameter's upper bound is ten times the thickness's.
  diameter_ = MillimetreBox(this, "sheetDiameter", 10000, current.diameter);
  auto* form = new QFormLayout(this);
  form->addRow(QCoreApplication::translate("SheetPlateDialog", "管板厚度："), thickness_);
  form->addRow(QCoreApplication::translate("SheetPlateDialog", "管板外径："), diameter_);
  form->addRow(new QLabel(
      QCoreApplication::translate("SheetPlateDialog", "拉杆螺纹孔为盲孔，从壳程侧钻入；外径默认为壳内径。"), this));
  grooves_ = new QCheckBox(QCoreApplication::translate("SheetPlateDialog", "管箱侧开分程隔板槽（按 GB 151 数据）"), this);
  grooves_->setObjectName(QStringLiteral("sheetGrooves"));
  // The checkbox starts from the plate's current grooves setting.
  grooves_->setChecked(current.grooves);
  form->addRow(grooves_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(buttons);
}

solid::TubeSheetPlate SheetPlateDialog::plate() const {
  // Returns the boxes' clamped, rounded values, not necessarily those of `current`.
  return {.thickness = thickness_->value(), .diameter = diameter_->value(), .grooves = grooves_->isChecked()};
}

}  // namespace ruvo::app

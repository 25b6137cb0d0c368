// The tube sheet's plate for its STEP solid, asked before the save dialog: its thickness and its
// outside diameter, mm, and whether its partition grooves are cut.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QDoubleSpinBox>

#include "solid/sheet_holes.h"

namespace ruvo::app {

class SheetPlateDialog : public QDialog {
  Q_OBJECT

 public:
  // `current` as the boxes show it at first.
  SheetPlateDialog(QWidget* owner, const solid::TubeSheetPlate& current);

  solid::TubeSheetPlate plate() const;
  QDoubleSpinBox* thicknessBox() const { return thickness_; }
  QDoubleSpinBox* diameterBox() const { return diameter_; }
  QCheckBox* groovesBox() const { return grooves_; }

 private:
  QDoubleSpinBox* thickness_;
  QDoubleSpinBox* diameter_;
  QCheckBox* grooves_;
};

}  // namespace ruvo::app

// The components of the tube sheet beside 布管图's legend: 自动布置拉杆, 布置挡管, 防冲区 (the nozzle's
// bore and side) and 目标管数. Each change is one edit of the hole editor; undo brings the boxes back.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QWidget>

#include "app/hole_editor.h"

namespace ruvo::app {

class TubeSheetPanel : public QWidget {
  Q_OBJECT

 public:
  TubeSheetPanel(HoleEditor* editor, QWidget* parent = nullptr);

  QCheckBox* tieRods() const { return tieRods_; }
  QCheckBox* dummyTubes() const { return dummyTubes_; }
  QCheckBox* impingement() const { return impingement_; }
  QSpinBox* nozzle() const { return nozzle_; }
  QComboBox* nozzleSide() const { return side_; }
  QCheckBox* target() const { return target_; }
  QSpinBox* targetTubes() const { return targetTubes_; }

 private:
  // The boxes as the editor's components say.
  void Show();
  // The components as the boxes say, as one edit.
  void Edit();

  HoleEditor* editor_;
  QCheckBox* tieRods_;
  QCheckBox* dummyTubes_;
  QCheckBox* impingement_;
  QSpinBox* nozzle_;
  QComboBox* side_;
  QCheckBox* target_;
  QSpinBox* targetTubes_;
  bool showing_ = false;
};

}  // namespace ruvo::app

// The components of the tube sheet beside 布管图's legend: 自动布置拉杆, 布置挡管, 防冲区 (the nozzle's
// bore and side), 目标管数, 折流板 (cut, its orientation and the spacing) and 旁路挡板, with the
// bundle's figures over the baffles. Each change is one edit of the hole editor; undo brings the
// boxes back. A component the panel has no box for (a tie-rod count from a design file) is kept.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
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
  QCheckBox* baffles() const { return baffles_; }
  QDoubleSpinBox* baffleCut() const { return baffleCut_; }
  QComboBox* cutOrientation() const { return cutOrientation_; }
  QSpinBox* baffleSpacing() const { return baffleSpacing_; }
  QCheckBox* sealingStrips() const { return sealingStrips_; }
  // The bundle's figures over the baffles asked for; empty without them.
  QLabel* bundleFigures() const { return bundleFigures_; }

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
  QCheckBox* baffles_;
  QDoubleSpinBox* baffleCut_;
  QComboBox* cutOrientation_;
  QSpinBox* baffleSpacing_;
  QCheckBox* sealingStrips_;
  QLabel* bundleFigures_;
  bool showing_ = false;
};

}  // namespace ruvo::app

// The components of the tube sheet beside 布管图's legend: 自动布置拉杆 (the standard's number or one
// typed), 布置挡管 (the standard's spacing or one chosen), 防冲区 (the nozzle's bore and side), 目标管数, 折流板 (cut, its orientation and the spacing) and 旁路挡板; what the checks
// are told of the service: the nozzle's outside diameter, the stream at the inlet (rho v2, fluid) and
// 机械清洗; with the bundle's figures over the baffles. Each change is one edit of the hole editor; undo brings the
// boxes back; the bundle's class sizes the holes of the drilling list.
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
  QSpinBox* tieRodCount() const { return tieRodCount_; }  // 0: the standard's number
  QComboBox* dummySpacing() const { return dummySpacing_; }
  QComboBox* bundleClass() const { return bundleClass_; }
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
  // 0: not given (the bore stands for it).
  QDoubleSpinBox* nozzleOutside() const { return nozzleOutside_; }
  // 0: not given.
  QDoubleSpinBox* nozzleRhoV2() const { return rhoV2_; }
  QComboBox* nozzleFluid() const { return fluid_; }  // clean, liquid, two-phase
  QCheckBox* mechanicalCleaning() const { return mechanicalCleaning_; }
  // The bundle's figures over the baffles asked for; empty without them.
  QLabel* bundleFigures() const { return bundleFigures_; }

 private:
  // The boxes as the editor's components say.
  void Show();
  // The components as the boxes say, as one edit.
  void Edit();
  // The tooltips and the tie rods' "standard" text name the document's rule set.
  void ShowStandard();

  HoleEditor* editor_;
  QCheckBox* tieRods_;
  QSpinBox* tieRodCount_;
  QComboBox* dummySpacing_;
  QComboBox* bundleClass_;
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
  QDoubleSpinBox* nozzleOutside_;
  QDoubleSpinBox* rhoV2_;
  QComboBox* fluid_;
  QCheckBox* mechanicalCleaning_;
  QLabel* bundleFigures_;
  bool showing_ = false;
};

}  // namespace ruvo::app

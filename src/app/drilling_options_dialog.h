// The drilling list's two choices, asked before its save dialog: the order of the holes (which is
// their numbering on every drawing and in the layout view) and the origin of their coordinates.
#pragma once

#include <QComboBox>
#include <QDialog>

#include "built/drilling_order.h"

namespace ruvo::app {

class DrillingOptionsDialog : public QDialog {
  Q_OBJECT

 public:
  DrillingOptionsDialog(QWidget* owner, const DrillingListOptions& current);

  DrillingListOptions options() const;
  QComboBox* pathBox() const { return path_; }
  QComboBox* originBox() const { return origin_; }

 private:
  QComboBox* path_;
  QComboBox* origin_;
};

}  // namespace ruvo::app

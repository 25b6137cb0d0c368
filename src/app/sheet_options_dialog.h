// The release drawing's title block and paper, asked before the PDF's save dialog.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <vector>

#include "export/release_sheet.h"

namespace ruvo::app {

class SheetOptionsDialog : public QDialog {
  Q_OBJECT

 public:
  SheetOptionsDialog(QWidget* owner, const ReleaseSheetOptions& current);

  // `current` with the fields as the dialog holds them.
  ReleaseSheetOptions options() const;
  QLineEdit* field(const char* key) const;
  QComboBox* paperBox() const { return paper_; }
  QComboBox* scaleBox() const { return scale_; }

 private:
  ReleaseSheetOptions current_;
  std::vector<std::pair<const char*, QLineEdit*>> fields_;  // by title block key
  QComboBox* paper_;
  QComboBox* scale_;
};

}  // namespace ruvo::app

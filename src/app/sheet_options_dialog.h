// The release drawing's title block and paper, asked before the PDF's save dialog (and the DXF's with
// its sheet): every text of the title block, the GB/T 14689 sheets A4 to A0 either way up, and the
// GB/T 14690 scales.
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
  // The box of the title block's field `key` (SetTitleBlockField's English names); null for another.
  QLineEdit* field(const char* key) const;
  QComboBox* paperBox() const { return paper_; }
  // The scales offered, each item's data N of 1 : N (0: 自动).
  QComboBox* scaleBox() const { return scale_; }

 private:
  ReleaseSheetOptions current_;
  std::vector<std::pair<const char*, QLineEdit*>> fields_;  // by title block key
  QComboBox* paper_;
  QComboBox* scale_;
};

}  // namespace ruvo::app

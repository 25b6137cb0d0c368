// "方案比较": the ranked candidates of the window's request in a sortable table; applying one sets the
// window's axis choice, column shift, turn and offset and lays out.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <vector>

#include "design/best_layout.h"

namespace ruvo::app {

class CandidatesDialog : public QDialog {
  Q_OBJECT

 public:
  // Column of each value in the table.
  enum Column { Rank, Axis, Shift, Turn, Offset, Tubes, Deviation, PassTubes, ColumnCount };

  CandidatesDialog(std::vector<design::Candidate> candidates, char decimalSeparator, QWidget* parent);

  // The candidate of the table's current row (after any sorting), or nullptr.
  const design::Candidate* CurrentCandidate() const;
  // Applies the current row: "应用", or a double click on a row.
  void ApplyCurrent();

  // Called with the candidate to apply.
  std::function<void(const design::Candidate&)> onApply;

  QTableWidget* table = nullptr;
  QPushButton* applyButton = nullptr;
  QLabel* hint = nullptr;
  QPushButton* closeButton = nullptr;

 private:
  std::vector<design::Candidate> candidates_;
};

}  // namespace ruvo::app

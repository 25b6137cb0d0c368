// The "校核" block under the picture: the option 精确限定圆, the rule set the checks apply (GB 151 or
// TEMA, kept in the design document), and one line per
// design check of the layout on screen as built, with the edits of 布管图 (✓ or ✗, how many, the worst
// value). A failed check's line is a link that opens 布管图 with the holes it names ringed.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

#include "app/design_document.h"
#include "base/length_unit.h"
#include "checks/check.h"
#include "checks/check_session.h"

namespace ruvo::app {

class ChecksBlock : public QWidget {
  Q_OBJECT

 public:
  // Placed in `window` under the picture; checks `document`'s tube sheet as built whenever it changes.
  ChecksBlock(DesignDocument* document, QWidget* window);

  // Off by default: lay out against the exact limit circle Ds/2 - ss.
  bool exactLimit() const { return exactLimit_->isChecked(); }
  QCheckBox* exactLimitBox() const { return exactLimit_; }
  // The rule set's selector: GB 151 (the default), TEMA; it sets and follows the document's.
  QComboBox* standardBox() const { return standard_; }
  // The checks of the layout on screen; empty before the first or when the data file was refused.
  const std::vector<checks::CheckResult>& results() const { return results_; }
  // The line of check `index` in the registry's order.
  QLabel* line(int index) const { return lines_[static_cast<size_t>(index)]; }

  // Asks for 布管图 with the holes of the failed check `id` ringed (`holesAsked`); nothing for an
  // unknown or passed one.
  void ShowHolesOf(const QString& id);

 signals:
  // The holes of a failed check, numbered as the drilling list numbers them, to be ringed in 布管图.
  void holesAsked(const QList<int>& holes);

 private:
  // The checks wait until the picture is on screen: a run is queued, and a newer sheet before it
  // starts replaces it.
  void SheetChanged();
  void RunQueued();
  // Shows the document's rule set in the selector.
  void ShowStandard();
  // Runs the checks with the values of the rule set chosen; a data file that cannot be read is shown
  // instead.
  void Run(const std::function<std::vector<checks::CheckResult>()>& run);
  void Show(const std::vector<checks::CheckResult>& results);
  void ShowRefusal(const QString& message);

  DesignDocument* document_;
  QCheckBox* exactLimit_ = nullptr;
  QComboBox* standard_ = nullptr;
  std::vector<QLabel*> lines_;
  std::vector<checks::CheckResult> results_;
  LengthUnit unit_ = LengthUnit::Millimetre;  // of the results' messages
  QTimer* queued_ = nullptr;
  checks::CheckSession session_;
};

}  // namespace ruvo::app

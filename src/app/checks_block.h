// The "校核" block under the picture: the option 精确限定圆 and one line per
// design check of the layout on screen (✓ or ✗, how many, the worst value). A failed check's line is
// a link that opens 布管图 with the holes it names ringed.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QWidget>
#include <vector>

#include "checks/check.h"

namespace ruvo::app {

class TFormVORN;

class ChecksBlock : public QWidget {
  Q_OBJECT

 public:
  // Placed in `form`'s right panel; follows every layout the form shows.
  explicit ChecksBlock(TFormVORN* form);

  // Off by default: lay out against the exact limit circle Ds/2 - ss.
  bool exactLimit() const { return exactLimit_->isChecked(); }
  QCheckBox* exactLimitBox() const { return exactLimit_; }
  // The checks of the layout on screen; empty before the first or when the data file was refused.
  const std::vector<checks::CheckResult>& results() const { return results_; }
  // The line of check `index` in the registry's order.
  QLabel* line(int index) const { return lines_[static_cast<size_t>(index)]; }

  // Opens 布管图 with the holes of the failed check `id` ringed; nothing for an unknown or passed one.
  void ShowHolesOf(const QString& id);

 private:
  void LayoutShown();
  void Show(const std::vector<checks::CheckResult>& results);
  void ShowRefusal(const QString& message);

  TFormVORN* form_;
  QCheckBox* exactLimit_ = nullptr;
  std::vector<QLabel*> lines_;
  std::vector<checks::CheckResult> results_;
};

}  // namespace ruvo::app

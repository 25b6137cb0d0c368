// The "校核" block under the picture: the option 精确限定圆 and one line per
// design check of the layout on screen as built, with the edits of 布管图 (✓ or ✗, how many, the worst
// value). A failed check's line is a link that opens 布管图 with the holes it names ringed.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QWidget>
#include <functional>
#include <vector>

#include "checks/check.h"

namespace ruvo::app {

class HoleEditor;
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

  // From now on the checks follow every edit of `editor`, and a layout with edits is checked as the
  // editor builds it.
  void FollowEditor(HoleEditor* editor);

 private:
  void LayoutShown();
  void EditorChanged();
  // Runs the checks with the GB 151 values; a data file that cannot be read is shown instead.
  void Run(const std::function<std::vector<checks::CheckResult>()>& run);
  void Show(const std::vector<checks::CheckResult>& results);
  void ShowRefusal(const QString& message);

  TFormVORN* form_;
  QCheckBox* exactLimit_ = nullptr;
  std::vector<QLabel*> lines_;
  std::vector<checks::CheckResult> results_;
  HoleEditor* editor_ = nullptr;
  bool current_ = false;        // the results are those of the layout on screen
  bool resultsEdited_ = false;  // and of an edited tube sheet
};

}  // namespace ruvo::app

// "最小壳径": the smallest shell holding a number of tubes with the window's other inputs, found in the
// background to a step of the user's choosing (a tenth of a millimetre by default); applying the answer
// puts it into the shell box and lays out. The tubes are counted as built with the tube sheet's
// components (tie rods, dummy tubes, the impingement plate, ...), as the window counts them; the
// inputs and components used are shown above the answer.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "base/length_unit.h"
#include "built/tube_sheet_edits.h"
#include "design/smallest_shell.h"
#include "standards/standard.h"

namespace ruvo::app {

class SmallestShellDialog : public QDialog {
  Q_OBJECT

 public:
  // `inputs`: the window's inputs when the dialog opens; the search replaces the shell diameter.
  // `components`: the tube sheet's, each shell searched is built with them (a target tube count, which
  // is what the search asks, and the hand edits, which belong to one layout, aside). `standard`: the
  // rule set the window chose, whose clearances, bend radii and components the search takes; `unit`:
  // the one the step is typed in and the answer shown in (the inputs and onApply's text stay in mm).
  SmallestShellDialog(RequestTexts inputs, TubeSheetComponents components, char decimalSeparator,
                      QWidget* parent, standards::Standard standard = standards::Standard::Gb151,
                      LengthUnit unit = LengthUnit::Millimetre);
  // Cancels a search still running and waits for it.
  ~SmallestShellDialog() override;

  // "计算": reads the tubes and the step, starts the search. A text that cannot be read is shown in
  // the result line.
  void Compute();
  void Cancel();
  // "应用": hands the answer's shell text to onApply.
  void Apply();

  bool Running() const { return worker_.joinable(); }
  const std::optional<design::SizeAnswer>& Answer() const { return answer_; }

  // Called with the shell diameter's text to put into the window.
  std::function<void(const QString&)> onApply;

  QLineEdit* tubesEdit = nullptr;
  QLineEdit* stepEdit = nullptr;
  QPushButton* computeButton = nullptr;
  QPushButton* cancelButton = nullptr;
  QPushButton* applyButton = nullptr;
  QPushButton* closeButton = nullptr;
  QProgressBar* busy = nullptr;
  QLabel* result = nullptr;
  QLabel* inputsLabel = nullptr;  // the inputs and the components the search uses

 signals:
  // A search has ended: answered, without an answer, cancelled or refused.
  void computed();

 private:
  void Finish(std::optional<design::SizeAnswer> answer, const QString& error);
  void SetRunning(bool running);
  // A diameter of the answer in the dialog's unit.
  QString DiameterText(const design::ShellChoice& shell) const;

  RequestTexts inputs_;
  standards::Standard standard_;
  LengthUnit unit_;
  TubeSheetComponents components_;
  char decimalSeparator_;
  int tubes_ = 0;
  std::optional<design::SizeAnswer> answer_;
  std::atomic<bool> cancel_{false};
  std::jthread worker_;
};

}  // namespace ruvo::app

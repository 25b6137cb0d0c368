// "管数表": a tube-count table of the window's tube, pitch and pattern over a range of shell diameters
// and all 13 arrangements, computed in the background with a progress bar and a cancel button, shown
// under the inputs it uses and saved as CSV with those inputs above the table.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/user_prompts.h"
#include "base/length_unit.h"
#include "design/tube_table.h"
#include "standards/standard.h"

namespace ruvo::app {

class TubeTableDialog : public QDialog {
  Q_OBJECT

 public:
  // The saved file's kind and first name.
  static OutputFileKind FileKind();
  static QString DefaultFileName();

  // `inputs`: the window's inputs as typed when the dialog opens (laid out or not); the rows replace
  // the shell diameter. They are shown above the table.
  // `standard`: the rule set the window chose, whose clearances and bend radii the table takes; `unit`:
  // the one the diameters are typed and shown in (`inputs` stay in mm).
  TubeTableDialog(RequestTexts inputs, char decimalSeparator, QWidget* parent,
                  standards::Standard standard = standards::Standard::Gb151, LengthUnit unit = LengthUnit::Millimetre);
  // Cancels a table still being computed and waits for it.
  ~TubeTableDialog() override;

  // "计算": reads the range, starts the table in the background. A range that cannot be read is
  // shown in the status line.
  void Compute();
  // "取消": stops the table being computed; what was computed is dropped.
  void Cancel();
  // "保存 CSV…": asks for a file and writes the table shown, the inputs it was computed from above it
  // (design::TableInputsCsv, then design::TableCsv).
  void Save();

  bool Running() const { return worker_.joinable(); }
  const std::optional<design::TubeTable>& Table() const { return table_; }

  // The save dialog: the window gives the one of its other outputs; on its own, the same dialog in the
  // documents folder. Gives the chosen path, or nothing when the user cancels.
  std::function<std::optional<QString>()> askFileName;

  QLabel* inputsLabel = nullptr;
  QLineEdit* fromEdit = nullptr;
  QLineEdit* toEdit = nullptr;
  QLineEdit* stepEdit = nullptr;
  QComboBox* axisBox = nullptr;  // 对中, 跨中, 两者, 最佳 (the best centring, named)
  QPushButton* computeButton = nullptr;
  QPushButton* cancelButton = nullptr;
  QPushButton* saveButton = nullptr;
  QPushButton* closeButton = nullptr;
  QProgressBar* progress = nullptr;
  QLabel* status = nullptr;
  QTableWidget* table = nullptr;

 signals:
  // A computation has ended: with a table, cancelled or refused.
  void computed();

 private:
  void Finish(std::optional<design::TubeTable> table, const QString& error);
  void ShowTable();
  void SetRunning(bool running);

  RequestTexts inputs_;
  char decimalSeparator_;
  standards::Standard standard_;
  LengthUnit unit_;
  std::vector<std::string> computingRows_;  // the rows of the table being computed, as typed
  std::optional<design::TubeTable> table_;
  design::TableSpec computing_;               // the plan of the table being computed
  std::optional<design::TableSpec> tablePlan_;  // the plan of the table shown
  std::atomic<bool> cancel_{false};
  std::jthread worker_;
};

}  // namespace ruvo::app

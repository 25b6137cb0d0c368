// "管数表": a tube-count table of the window's tube, pitch and pattern over a range of shell diameters
// and all 13 arrangements, computed in the background with a progress bar and a cancel button, shown
// and saved as CSV.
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
#include <thread>

#include "design/tube_table.h"

namespace ruvo::app {

class TubeTableDialog : public QDialog {
  Q_OBJECT

 public:
  // `inputs`: the window's inputs when the dialog opens; the rows replace the shell diameter.
  TubeTableDialog(RequestTexts inputs, char decimalSeparator, QWidget* parent);
  // Cancels a table still being computed and waits for it.
  ~TubeTableDialog() override;

  // "计算": reads the range, starts the table in the background. A range that cannot be read is
  // shown in the status line.
  void Compute();
  // "取消": stops the table being computed; what was computed is dropped.
  void Cancel();
  // "保存 CSV…": asks for a file and writes the table shown.
  void Save();

  bool Running() const { return worker_.joinable(); }
  const std::optional<design::TubeTable>& Table() const { return table_; }

  // The save dialog; replaced by tests. Gives the chosen path, or nothing when the user cancels.
  std::function<std::optional<QString>()> askFileName;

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
  std::optional<design::TubeTable> table_;
  std::atomic<bool> cancel_{false};
  std::jthread worker_;
};

}  // namespace ruvo::app

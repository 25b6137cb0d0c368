// "弯管表": the bend schedule of the U-tube bundle as built, shown as a read-only table before it is
// saved. The table is read from the schedule's CSV text as it stands, its header line naming the
// columns, so it shows whatever columns the schedule writes.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <functional>
#include <string_view>
#include <vector>

namespace ruvo::app {

// The records of a CSV text (RFC 4180: fields split at commas, a quoted field may hold commas,
// doubled quotes and line ends; lines end in CR LF or LF). Empty lines are skipped.
std::vector<QStringList> CsvRecords(std::string_view text);

class BendScheduleDialog : public QDialog {
  Q_OBJECT

 public:
  // Shows `csv` (FormatBendSchedule's text): its first record as the column titles, each further one
  // as a row; records before the header that begin with '#' are shown as notes above the table.
  BendScheduleDialog(QWidget* owner, std::string_view csv);

  // "保存 CSV…": the window's save of the bend schedule.
  std::function<void()> onSave;

  QLabel* notes = nullptr;
  QTableWidget* table = nullptr;
  QPushButton* saveButton = nullptr;
  QPushButton* closeButton = nullptr;
};

}  // namespace ruvo::app

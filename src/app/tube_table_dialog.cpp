// The tube-count table dialog.
#include "app/tube_table_dialog.h"

#include <QCoreApplication>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <utility>

#include "app/inputs_text.h"
#include "app/qt_user_prompts.h"
#include "app/save_folders.h"
#include "base/number_text.h"
#include "base/user_error.h"
#include "built/tube_sheet_rules.h"
#include "design/parallel_for.h"
#include "design/shell_series.h"
#include "design/table_text.h"
#include "document/typed_lengths.h"
#include "base/safe_file_writer.h"

namespace ruvo::app {
namespace {

// The bar's range is 0 to kProgressSteps, and the worker posts an update only when the step
// changes, so at most this many updates are queued per run.
constexpr int kProgressSteps = 1000;  // the bar moves in thousandths: few enough events for any table

// The window's words for a centring.
QString CentringText(design::Centring centring) {
  // Either word for the axis, followed by the shifted-columns suffix when that flag is set.
  return (centring.centred ? QCoreApplication::translate("TubeTableDialog", "对中")
                           : QCoreApplication::translate("TubeTableDialog", "跨中")) +
         (centring.shiftedColumns ? QCoreApplication::translate("TubeTableDialog", "+列跨中") : QString());
}

}  // namespace

// The filter text and extension the save prompt offers.
OutputFileKind TubeTableDialog::FileKind() {
  return {QCoreApplication::translate("TubeTableDialog", "CSV 文件 (*.csv)"), QStringLiteral("csv")};
}

QString TubeTableDialog::DefaultFileName() { return QCoreApplication::translate("TubeTableDialog", "管数表.csv"); }

TubeTableDialog::TubeTableDialog(RequestTexts inputs, char decimalSeparator, QWidget* parent,
                                 standards::Standard standard, LengthUnit unit)
    : QDialog(parent), inputs_(std::move(inputs)), decimalSeparator_(decimalSeparator), standard_(standard), unit_(unit) {
  setObjectName(QStringLiteral("TubeTableDialog"));
  setWindowTitle(QCoreApplication::translate("TubeTableDialog", "管数表"));
  resize(820, 560);

  // The inputs as the window shows them, in its unit.
  inputsLabel = new QLabel(
      InputsText(InputsInUnit(inputs_, LengthUnit::Millimetre, unit_, decimalSeparator_), decimalSeparator_, standard_),
      this);
  inputsLabel->setObjectName(QStringLiteral("inputs"));
  inputsLabel->setWordWrap(true);
  inputsLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // The starting range is given in the window's unit: 16 to 48 by 4 in inches, otherwise 400 to
  // 1200 by 100 mm.
  const bool inches = unit_ == LengthUnit::Inch;
  fromEdit = new QLineEdit(inches ? QStringLiteral("16") : QStringLiteral("400"), this);
  toEdit = new QLineEdit(inches ? QStringLiteral("48") : QStringLiteral("1200"), this);
  stepEdit = new QLineEdit(inches ? QStringLiteral("4") : QStringLiteral("100"), this);
  axisBox = new QComboBox(this);
  // The item order must match modes[] in Compute: index 0 is Centred through index 3, All.
  axisBox->addItems(
      {QCoreApplication::translate("TubeTableDialog", "对中"), QCoreApplication::translate("TubeTableDialog", "跨中"),
       QCoreApplication::translate("TubeTableDialog", "两者"), QCoreApplication::translate("TubeTableDialog", "最佳")});
  axisBox->setItemData(
      3, QCoreApplication::translate("TubeTableDialog", "每格取对中、跨中及其列跨中四种中管数最多者，并列出是哪一种"),
      Qt::ToolTipRole);
  computeButton = new QPushButton(QCoreApplication::translate("TubeTableDialog", "计算"), this);
  cancelButton = new QPushButton(QCoreApplication::translate("TubeTableDialog", "取消"), this);
  saveButton = new QPushButton(QCoreApplication::translate("TubeTableDialog", "保存 CSV…"), this);
  closeButton = new QPushButton(QCoreApplication::translate("TubeTableDialog", "关闭"), this);
  progress = new QProgressBar(this);
  progress->setRange(0, kProgressSteps);
  progress->setValue(0);
  status = new QLabel(this);
  table = new QTableWidget(this);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->verticalHeader()->setVisible(false);

  auto* range = new QHBoxLayout;
  for (auto [caption, edit] : {std::pair{QT_TRANSLATE_NOOP("TubeTableDialog", "壳径从"), fromEdit},
                               std::pair{QT_TRANSLATE_NOOP("TubeTableDialog", "到"), toEdit},
                               std::pair{QT_TRANSLATE_NOOP("TubeTableDialog", "步长"), stepEdit}}) {
    range->addWidget(new QLabel(QCoreApplication::translate("TubeTableDialog", caption), this));
    edit->setMaximumWidth(70);
    range->addWidget(edit);
  }
  QString unitCaption = QCoreApplication::translate("TubeTableDialog", "mm    布管方式");
  // For inches, the "mm" in the translated caption is swapped for the unit's name.
  if (inches) unitCaption.replace(QStringLiteral("mm"), QString::fromUtf8(UnitName(unit_)));
  range->addWidget(new QLabel(unitCaption, this));
  range->addWidget(axisBox);
  range->addStretch();
  range->addWidget(computeButton);
  range->addWidget(cancelButton);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(status, 1);
  bottom->addWidget(saveButton);
  bottom->addWidget(closeButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(inputsLabel);
  layout->addLayout(range);
  layout->addWidget(progress);
  layout->addWidget(table, 1);
  layout->addLayout(bottom);

  // Save calls this; no name back means the user cancelled and nothing is written.
  askFileName = [this] { return QtUserPrompts(this).AskSaveFileName(FileKind(), SaveFolders::Fallback(), DefaultFileName()); };
  connect(computeButton, &QPushButton::clicked, this, &TubeTableDialog::Compute);
  connect(cancelButton, &QPushButton::clicked, this, &TubeTableDialog::Cancel);
  connect(saveButton, &QPushButton::clicked, this, &TubeTableDialog::Save);
  connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
  // Save starts disabled because no table exists yet.
  SetRunning(false);
}

TubeTableDialog::~TubeTableDialog() {
  // The flag is set before the join, so a running table stops early and the destructor does not
  // wait for it to finish.
  cancel_ = true;
  if (worker_.joinable()) worker_.join();
}

void TubeTableDialog::SetRunning(bool running) {
  computeButton->setEnabled(!running);
  cancelButton->setEnabled(running);
  // Save needs a finished table and is off during a run.
  saveButton->setEnabled(!running && table_.has_value());
  for (QWidget* input : std::initializer_list<QWidget*>{fromEdit, toEdit, stepEdit, axisBox}) input->setEnabled(!running);
}

void TubeTableDialog::Compute() {
  if (Running()) return;
  design::TableSpec plan;
  plan.inputs = inputs_;
  plan.decimalSeparator = decimalSeparator_;
  plan.standardBendRadius = StandardBendRadius(standard_);
  plan.standardShellClearance = StandardShellClearanceOf(standard_);
  plan.passTexts = design::AllPassTexts();
  const design::AxisModes modes[] = {design::AxisModes::Centred, design::AxisModes::Straddled, design::AxisModes::Both,
                                     design::AxisModes::All};
  // With no current item (-1) the first mode is used.
  plan.axis = modes[std::max(0, axisBox->currentIndex())];
  plan.threads = design::DefaultThreadCount();
  try {
    const double from = ParseNumber(fromEdit->text().toStdString(), decimalSeparator_);
    const double to = ParseNumber(toEdit->text().toStdString(), decimalSeparator_);
    const double step = ParseNumber(stepEdit->text().toStdString(), decimalSeparator_);
    // Typed in the unit, laid out as their exact millimetres, shown as typed.
    computingRows_ = design::ShellRange(from, to, step, decimalSeparator_);
    plan.DsTexts.clear();
    for (const std::string& typed : computingRows_) plan.DsTexts.push_back(MillimetreText(typed, unit_, decimalSeparator_));
  } catch (const UserError& error) {
    status->setText(QString::fromStdString(error.shownText()));
    return;
  }

  // The old table is dropped before the run, so Save cannot write it while a new one is computing.
  table_.reset();
  table->clear();
  table->setRowCount(0);
  table->setColumnCount(0);
  progress->setValue(0);
  status->setText(QCoreApplication::translate("TubeTableDialog", "计算中…"));
  cancel_ = false;
  SetRunning(true);
  // A copy kept on the GUI thread; Finish makes it the saved table's plan once a table arrives.
  computing_ = plan;
  worker_ = std::jthread([this, plan = std::move(plan)] {
    design::ParallelControl control;
    control.cancel = &cancel_;
    // Local to the worker's lambda and captured by reference, so it lives as long as the run.
    int shown = 0;  // guarded by the loop's progress lock
    control.progress = [this, &shown](size_t done, size_t total) {
      // For example, 250 layouts done of 4000 gives step 250 * 1000 / 4000 = 62. Later calls that
      // still give 62 post nothing.
      const int step = static_cast<int>(done * kProgressSteps / total);
      if (step == shown) return;
      shown = step;
      // The bar is touched only on the GUI thread; the worker queues the update.
      QMetaObject::invokeMethod(this, [this, step] { progress->setValue(step); }, Qt::QueuedConnection);
    };
    std::optional<design::TubeTable> result;
    QString error;
    try {
      result = design::ComputeTubeTable(plan, control);
    } catch (const UserError& e) {
      error = QString::fromStdString(e.shownText());
    }
    auto shared = std::make_shared<std::optional<design::TubeTable>>(std::move(result));
    // Finish runs on the GUI thread and moves the result out of the shared holder.
    QMetaObject::invokeMethod(this, [this, shared, error] { Finish(std::move(*shared), error); }, Qt::QueuedConnection);
  });
}

// ComputeTubeTable watches this flag through control.cancel. A cancelled run still ends through
// Finish, with no result and no error.
void TubeTableDialog::Cancel() { cancel_ = true; }

void TubeTableDialog::Finish(std::optional<design::TubeTable> result, const QString& error) {
  worker_.join();  // it has posted this call as its last act
  table_ = std::move(result);
  // The plan is set only when a table arrives, so Save works only after a successful run.
  tablePlan_.reset();
  if (table_) {
    tablePlan_ = computing_;
    // Rows come back in the order of computingRows_, so row r takes the r-th text as typed in the
    // window's unit.
    for (size_t r = 0; r < table_->rows.size(); ++r) table_->rows[r].DsText = computingRows_[r];
    ShowTable();
    status->setText(QCoreApplication::translate("TubeTableDialog", "共 %1 行，%2 次排管")
                        .arg(table_->rows.size())
                        .arg(table_->layouts));
  } else if (!error.isEmpty()) {
    status->setText(error);
  } else {
    // The cancelled case: neither a table nor an error came back.
    progress->setValue(0);
    status->setText(QCoreApplication::translate("TubeTableDialog", "已取消"));
  }
  SetRunning(false);
  // Emitted after every run, whether it succeeded, failed or was cancelled.
  emit computed();
}

void TubeTableDialog::ShowTable() {
  QStringList titles{QCoreApplication::translate("TubeTableDialog", "壳径")};
  for (const std::string& title : design::ColumnTitles(*table_)) {
    QString text = QString::fromStdString(title);
    titles << text.replace(QStringLiteral(" straddled"), QCoreApplication::translate("TubeTableDialog", " 跨中"));
  }
  // Only in All mode does each pass get an extra column naming the winning centring.
  for (const std::string& pass : table_->passTexts) {
    if (table_->axis == design::AxisModes::All)
      titles << QCoreApplication::translate("TubeTableDialog", "%1 方式").arg(QString::fromStdString(pass));
  }
  table->setColumnCount(static_cast<int>(titles.size()));
  table->setHorizontalHeaderLabels(titles);
  table->setRowCount(static_cast<int>(table_->rows.size()));
  for (int r = 0; r < table->rowCount(); ++r) {
    const design::TableRow& row = table_->rows[static_cast<size_t>(r)];
    table->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(row.DsText)));
    int column = 1;
    // Cells fill columns left to right in the order of the titles built above, after the shell
    // column.
    for (const std::vector<design::TableCell>& set : row.counts) {
      for (const design::TableCell& cell : set) {
        // A cell with no tube count shows "-" and carries its error as the tooltip.
        auto* item = new QTableWidgetItem(cell.tubeCount ? QString::number(*cell.tubeCount) : QStringLiteral("-"));
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (!cell.tubeCount) item->setToolTip(QString::fromStdString(cell.error));
        table->setItem(r, column++, item);
      }
    }
    for (size_t p = 0; p < row.winners.size(); ++p) {
      // A winner is named only where the first set laid tubes for that pass.
      const bool laid = row.counts[0][p].tubeCount.has_value();
      table->setItem(r, column++, new QTableWidgetItem(laid ? CentringText(row.winners[p]) : QStringLiteral("-")));
    }
  }
  table->resizeColumnsToContents();
}

void TubeTableDialog::Save() {
  if (!table_ || !tablePlan_) return;
  const std::optional<QString> path = askFileName();
  if (!path) return;
  try {
    // The inputs as the window shows them, in its unit, as the rows are.
    design::TableSpec shown = *tablePlan_;
    shown.inputs = InputsInUnit(shown.inputs, LengthUnit::Millimetre, unit_, decimalSeparator_);
    const std::string_view rules = standards::StandardName(standard_);
    // A failure to write comes back as a UserError, and its message goes to the status line.
    WriteFileReplacing(QFile::encodeName(*path).toStdString(),
                       design::TableInputsCsv(shown, rules, unit_) + design::TableCsv(*table_));
    status->setText(QCoreApplication::translate("TubeTableDialog", "已保存到 %1").arg(*path));
  } catch (const UserError& error) {
    status->setText(QString::fromStdString(error.shownText()));
  }
}

}  // namespace ruvo::app

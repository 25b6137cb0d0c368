// The candidates dialog.
#include "app/candidates_dialog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>
#include <utility>

#include "app/pass_balance_block.h"
#include "engine/pass_balance_text.h"

namespace ruvo::app {
namespace {

// Sorts by the number held under Qt::UserRole, not by the text shown.
class NumberItem : public QTableWidgetItem {
 public:
  NumberItem(const QString& text, double value) : QTableWidgetItem(text) {
    setData(Qt::UserRole, value);
    setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  bool operator<(const QTableWidgetItem& other) const override {
    return data(Qt::UserRole).toDouble() < other.data(Qt::UserRole).toDouble();
  }
};

constexpr int kCandidateRole = Qt::UserRole + 1;  // index into the candidates, on the rank item

}  // namespace

CandidatesDialog::CandidatesDialog(std::vector<design::Candidate> candidates, char decimalSeparator,
                                   QWidget* parent)
    : QDialog(parent), candidates_(std::move(candidates)) {
  // The object names set here and below let the dialog's widgets be found by name.
  setObjectName(QStringLiteral("CandidatesDialog"));
  setWindowTitle(QCoreApplication::translate("CandidatesDialog", "方案比较"));
  resize(640, 480);

  // One row per candidate, in the order given, so row 0 is rank 1 until the user sorts.
  table = new QTableWidget(static_cast<int>(candidates_.size()), ColumnCount, this);
  table->setObjectName(QStringLiteral("candidates"));
  table->setHorizontalHeaderLabels({QCoreApplication::translate("CandidatesDialog", "名次"),
                                    QCoreApplication::translate("CandidatesDialog", "布管方式"),
                                    QCoreApplication::translate("CandidatesDialog", "列跨中"),
                                    QCoreApplication::translate("CandidatesDialog", "转角"),
                                    QCoreApplication::translate("CandidatesDialog", "偏移"),
                                    QCoreApplication::translate("CandidatesDialog", "管数"),
                                    QCoreApplication::translate("CandidatesDialog", "偏差 %"),
                                    QCoreApplication::translate("CandidatesDialog", "各管程管数")});
  // The table is read-only and one whole row is chosen at a time; the value is applied through
  // ApplyCurrent.
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->verticalHeader()->setVisible(false);
  // Rows are filled before sorting is enabled, so each candidate's index still equals its row
  // while its items are set.
  for (int row = 0; row < table->rowCount(); ++row) {
    const design::Candidate& c = candidates_[static_cast<size_t>(row)];
    // Rank is both the text and the sort key: row 0 shows "1" and sorts as 1.
    auto* rank = new NumberItem(QString::number(row + 1), row + 1);
    // The rank item keeps the candidate's index at fill time; after any sort, CurrentCandidate
    // reads it to find the row's candidate.
    rank->setData(kCandidateRole, row);
    table->setItem(row, Rank, rank);
    table->setItem(row, Axis,
                   new QTableWidgetItem(c.centred ? QCoreApplication::translate("CandidatesDialog", "对中")
                                                  : QCoreApplication::translate("CandidatesDialog", "跨中")));
    table->setItem(row, Shift,
                   new QTableWidgetItem(c.shiftedColumns ? QCoreApplication::translate("CandidatesDialog", "是")
                                                         : QCoreApplication::translate("CandidatesDialog", "否")));
    table->setItem(row, Turn,
                   new QTableWidgetItem(c.request.rotated ? QCoreApplication::translate("CandidatesDialog", "是")
                                                          : QCoreApplication::translate("CandidatesDialog", "否")));
    // The number of the window's offset label, without its caption.
    const QString offset = PartitionOffsetText(c.request.partitionOffset, decimalSeparator).section(QLatin1Char(' '), 1);
    // The sort key is the raw offset, so the column sorts by number whatever decimal separator the
    // text uses.
    table->setItem(row, Offset, new NumberItem(offset, c.request.partitionOffset));
    // Tube counts sort as numbers, so 9 comes before 10.
    table->setItem(row, Tubes, new NumberItem(QString::number(c.tubeCount), c.tubeCount));
    const std::string deviation = DeviationText(c.balance.deviation, decimalSeparator);
    // Sorted by the deviation's value, not by its formatted text.
    table->setItem(row, Deviation, new NumberItem(QString::fromStdString(deviation), c.balance.deviation));
    // A plain item: this column sorts by its text.
    table->setItem(row, PassTubes, new QTableWidgetItem(QString::fromStdString(PassTubesText(c.balance))));
  }
  // Sorting starts from the rank, not from the header's default of the first column descending.
  table->horizontalHeader()->setSortIndicator(Rank, Qt::AscendingOrder);
  // Enabling sorting sorts at once by the indicator set above, which keeps the rows in rank order.
  table->setSortingEnabled(true);
  table->horizontalHeader()->setStretchLastSection(true);
  table->resizeColumnsToContents();
  // With no rows nothing is selected, and ApplyCurrent finds no candidate to apply.
  if (table->rowCount() > 0) table->selectRow(0);

  applyButton = new QPushButton(QCoreApplication::translate("CandidatesDialog", "应用"), this);
  applyButton->setObjectName(QStringLiteral("apply"));
  closeButton = new QPushButton(QCoreApplication::translate("CandidatesDialog", "关闭"), this);
  closeButton->setObjectName(QStringLiteral("close"));
  // Broken where the sentences end, never by wrapping, which may part a word such as 排管.
  hint = new QLabel(
      QCoreApplication::translate(
          "CandidatesDialog", "按管数、再按偏差排序；点表头可换排序。\n应用：设置布管方式、列跨中、转角和偏移并排管。"),
      this);
  hint->setObjectName(QStringLiteral("hint"));
  hint->setWordWrap(false);

  auto* buttons = new QHBoxLayout;
  // Stretch factor 1 gives the hint the spare width and pushes the two buttons to the right.
  buttons->addWidget(hint, 1);
  buttons->addWidget(applyButton);
  buttons->addWidget(closeButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table);
  layout->addLayout(buttons);

  connect(applyButton, &QPushButton::clicked, this, &CandidatesDialog::ApplyCurrent);
  connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
  // The double click has already selected its row, so ApplyCurrent applies the row that was
  // clicked.
  connect(table, &QTableWidget::cellDoubleClicked, this, [this] { ApplyCurrent(); });
  // The button is enabled only while a row is selected.
  connect(table, &QTableWidget::itemSelectionChanged, this,
          [this] { applyButton->setEnabled(CurrentCandidate() != nullptr); });
}

// Uses the row of the first selected item, which is the whole row under single row selection, and
// reads the index stored on that row's rank item. For example, after sorting by tube count, row 0
// may show the candidate stored at index 3, and index 3 is returned.
const design::Candidate* CandidatesDialog::CurrentCandidate() const {
  const QList<QTableWidgetItem*> selected = table->selectedItems();
  if (selected.isEmpty()) return nullptr;
  const QTableWidgetItem* rank = table->item(selected.front()->row(), Rank);
  return &candidates_[static_cast<size_t>(rank->data(kCandidateRole).toInt())];
}

void CandidatesDialog::ApplyCurrent() {
  // Does nothing when no row is selected or no onApply handler is set.
  if (const design::Candidate* candidate = CurrentCandidate(); candidate != nullptr && onApply) onApply(*candidate);
}

}  // namespace ruvo::app

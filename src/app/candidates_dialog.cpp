// The candidates dialog.
#include "app/candidates_dialog.h"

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
  setObjectName(QStringLiteral("CandidatesDialog"));
  setWindowTitle(QString::fromUtf8("方案比较"));
  resize(640, 480);

  table = new QTableWidget(static_cast<int>(candidates_.size()), ColumnCount, this);
  table->setObjectName(QStringLiteral("candidates"));
  table->setHorizontalHeaderLabels({QString::fromUtf8("名次"), QString::fromUtf8("布管方式"),
                                    QString::fromUtf8("列跨中"), QString::fromUtf8("转角"),
                                    QString::fromUtf8("偏移"), QString::fromUtf8("管数"), QString::fromUtf8("偏差 %"),
                                    QString::fromUtf8("各管程管数")});
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->verticalHeader()->setVisible(false);
  for (int row = 0; row < table->rowCount(); ++row) {
    const design::Candidate& c = candidates_[static_cast<size_t>(row)];
    auto* rank = new NumberItem(QString::number(row + 1), row + 1);
    rank->setData(kCandidateRole, row);
    table->setItem(row, Rank, rank);
    table->setItem(row, Axis, new QTableWidgetItem(QString::fromUtf8(c.centred ? "对中" : "跨中")));
    table->setItem(row, Shift, new QTableWidgetItem(QString::fromUtf8(c.shiftedColumns ? "是" : "否")));
    table->setItem(row, Turn, new QTableWidgetItem(QString::fromUtf8(c.request.rotated ? "是" : "否")));
    // The number of the window's offset label, without its caption.
    const QString offset = PartitionOffsetText(c.request.partitionOffset, decimalSeparator).section(QLatin1Char(' '), 1);
    table->setItem(row, Offset, new NumberItem(offset, c.request.partitionOffset));
    table->setItem(row, Tubes, new NumberItem(QString::number(c.tubeCount), c.tubeCount));
    const std::string deviation = DeviationText(c.balance.deviation, decimalSeparator);
    table->setItem(row, Deviation, new NumberItem(QString::fromStdString(deviation), c.balance.deviation));
    table->setItem(row, PassTubes, new QTableWidgetItem(QString::fromStdString(PassTubesText(c.balance))));
  }
  // Sorting starts from the rank, not from the header's default of the first column descending.
  table->horizontalHeader()->setSortIndicator(Rank, Qt::AscendingOrder);
  table->setSortingEnabled(true);
  table->horizontalHeader()->setStretchLastSection(true);
  table->resizeColumnsToContents();
  if (table->rowCount() > 0) table->selectRow(0);

  applyButton = new QPushButton(QString::fromUtf8("应用"), this);
  applyButton->setObjectName(QStringLiteral("apply"));
  closeButton = new QPushButton(QString::fromUtf8("关闭"), this);
  closeButton->setObjectName(QStringLiteral("close"));
  // Broken where the sentences end, never by wrapping, which may part a word such as 排管.
  hint = new QLabel(QString::fromUtf8("按管数、再按偏差排序；点表头可换排序。\n应用：设置布管方式、列跨中、转角和偏移并排管。"), this);
  hint->setObjectName(QStringLiteral("hint"));
  hint->setWordWrap(false);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(hint, 1);
  buttons->addWidget(applyButton);
  buttons->addWidget(closeButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table);
  layout->addLayout(buttons);

  connect(applyButton, &QPushButton::clicked, this, &CandidatesDialog::ApplyCurrent);
  connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
  connect(table, &QTableWidget::cellDoubleClicked, this, [this] { ApplyCurrent(); });
  connect(table, &QTableWidget::itemSelectionChanged, this,
          [this] { applyButton->setEnabled(CurrentCandidate() != nullptr); });
}

const design::Candidate* CandidatesDialog::CurrentCandidate() const {
  const QList<QTableWidgetItem*> selected = table->selectedItems();
  if (selected.isEmpty()) return nullptr;
  const QTableWidgetItem* rank = table->item(selected.front()->row(), Rank);
  return &candidates_[static_cast<size_t>(rank->data(kCandidateRole).toInt())];
}

void CandidatesDialog::ApplyCurrent() {
  if (const design::Candidate* candidate = CurrentCandidate(); candidate != nullptr && onApply) onApply(*candidate);
}

}  // namespace ruvo::app

// The pass balance block.
#include "app/pass_balance_block.h"

#include <QCoreApplication>
#include <QVBoxLayout>
#include <cmath>

#include "base/number_text.h"
#include "base/rounding.h"
#include "engine/pass_balance_text.h"

namespace ruvo::app {

PassBalanceBlock::PassBalanceBlock(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(1);
  title = new QLabel(QCoreApplication::translate("PassBalanceBlock", "各管程管数"), this);
  counts = new QLabel(this);
  counts->setWordWrap(true);
  counts->setTextInteractionFlags(Qt::TextSelectableByMouse);
  deviation = new QLabel(this);
  deviation->setObjectName(QStringLiteral("lbDeviation"));
  for (QLabel* label : {title, counts, deviation}) {
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(label);
  }
  // The stretch keeps the three labels at the top when the block is taller than they are.
  layout->addStretch();
  // "-" until the first balance is shown.
  counts->setText(QStringLiteral("-"));
}

void PassBalanceBlock::ShowBalance(const PassBalance& balance, char decimalSeparator) {
  counts->setText(QString::fromStdString(PassTubesText(balance)));
  // Strictly greater: a deviation equal to the target is not marked.
  const bool beyondTarget = balance.deviation > kBalanceTarget;
  QString text = QCoreApplication::translate("PassBalanceBlock", "偏差 %1")
                     .arg(QString::fromStdString(DeviationText(balance.deviation, decimalSeparator)));
  if (beyondTarget) text += QCoreApplication::translate("PassBalanceBlock", " ⚠ 超过 5%");
  deviation->setText(text);
  // The empty style sheet brings back the default colour once the deviation is within the target
  // again; without it the red would stay.
  deviation->setStyleSheet(beyondTarget ? QStringLiteral("color: #c00000;") : QString());
  // What the partition plates lack goes with the deviation it explains; the block has no room for a
  // further line.
  QString tip = QCoreApplication::translate("PassBalanceBlock", "各管程管数与平均值的最大偏差");
  const std::string plates = PlateLaneText(balance);
  if (!plates.empty()) tip += QLatin1Char('\n') + QString::fromStdString(plates);
  deviation->setToolTip(tip);
}

void PassBalanceBlock::Follow(const DesignDocument* document) {
  connect(document, &DesignDocument::sheetChanged, this, [this, document] {
    // A sheet change with no layout leaves the last balance shown.
    if (document->hasLayout()) ShowBalance(document->built().passTubes, document->decimalSeparator());
  });
}

QString PartitionOffsetText(double offset, char decimalSeparator) {
  // Rounded to hundredths half to even: 0.125 gives 12.5, then 12, so 0.12.
  const long double hundredths = RoundHalfEven(static_cast<long double>(offset) * 100);
  const long double magnitude = std::fabs(hundredths) / 100;
  std::string digits = FormatNumber(magnitude, decimalSeparator);
  // Always two decimals: "0.00", "0.10", "0.03".
  if (digits.find(decimalSeparator) == std::string::npos) digits += std::string(1, decimalSeparator) + "00";
  while (digits.size() - digits.find(decimalSeparator) < 3) digits += '0';
  // The sign comes from the rounded value: -0.004 rounds to zero hundredths, which is not below
  // zero, so no "−0.00" is shown; the minus is the Unicode minus sign, not a hyphen.
  const QString sign = hundredths < 0 ? QString::fromUtf8("−") : QString();
  return QCoreApplication::translate("PassBalanceBlock", "偏移 %1").arg(sign + QString::fromStdString(digits));
}

}  // namespace ruvo::app

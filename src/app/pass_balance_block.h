// The "各管程管数" block of the right panel: the tubes of every pass of the tube sheet as built and how
// far the passes are from equal, marked when beyond the usual 5 % target.
#pragma once

#include <QLabel>
#include <QWidget>

#include "app/design_document.h"
#include "engine/compartments.h"

namespace ruvo::app {

class PassBalanceBlock : public QWidget {
  Q_OBJECT

 public:
  explicit PassBalanceBlock(QWidget* parent);

  // Shows `balance` with `decimalSeparator` in the deviation.
  void ShowBalance(const PassBalance& balance, char decimalSeparator);
  // From now on shows the tubes per pass of `document`'s tube sheet as built.
  void Follow(const DesignDocument* document);

  QLabel* title = nullptr;
  QLabel* counts = nullptr;     // "71 / 71 / 75 / 75 / 71 / 71"
  QLabel* deviation = nullptr;  // "偏差 3.7%", in red with a mark beyond the target; its tool tip
                                // also says what the partition plates lack
};

// "偏移 0.00", "偏移 −0.03": the 12-pass offset as the shift buttons left it, to two decimals.
QString PartitionOffsetText(double offset, char decimalSeparator);

}  // namespace ruvo::app

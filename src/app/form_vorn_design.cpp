// The design aids of FormVORN: "方案比较…", "管数表…" and "最小壳径…" low in the right panel, below
// every control the window describes, and the application of a chosen candidate or shell.
#include <QCoreApplication>

#include "app/added_controls.h"
#include "app/candidates_dialog.h"
#include "app/form_vorn.h"
#include "app/layout_view_controls.h"
#include "app/smallest_shell_dialog.h"
#include "app/tube_table_dialog.h"
#include "built/tube_sheet_rules.h"
#include "design/parallel_for.h"
#include "document/typed_lengths.h"
#include "engine/arrangement.h"

namespace ruvo::app {
namespace {

// `caption` and `tip` of context "FormVORN", translated here.
QPushButton* MakeDesignButton(QWidget* parent, const char* name, const char* caption, const char* tip) {
  auto* button = new QPushButton(QCoreApplication::translate("FormVORN", caption), parent);
  button->setObjectName(QString::fromUtf8(name));
  button->setGeometry(AddedControlRect(name));
  button->setToolTip(QCoreApplication::translate("FormVORN", tip));
  // Out of the keyboard order, which stays as the window describes it.
  button->setFocusPolicy(Qt::NoFocus);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

void TFormVORN::CreateDesignButtons() {
  btCompare = MakeDesignButton(
      this, "btCompare", QT_TRANSLATE_NOOP("FormVORN", "方案比较…"),
      QT_TRANSLATE_NOOP("FormVORN",
                        "对当前输入，比较布管方式、列跨中、转角和（12 管程）偏移的各种选择的管数与各管程偏差"));
  btTable = MakeDesignButton(this, "btTable", QT_TRANSLATE_NOOP("FormVORN", "管数表…"),
                             QT_TRANSLATE_NOOP("FormVORN", "按壳径和管程数列出当前管径、管心距和排列方式的布管数"));
  btSize = MakeDesignButton(this, "btSize", QT_TRANSLATE_NOOP("FormVORN", "最小壳径…"),
                            QT_TRANSLATE_NOOP("FormVORN", "求能排下给定管数的最小壳径（精确到 0.1 mm 或更细）"));
  connect(btCompare, &QPushButton::clicked, this, &TFormVORN::btCompareClick);
  connect(btTable, &QPushButton::clicked, this, &TFormVORN::btTableClick);
  connect(btSize, &QPushButton::clicked, this, &TFormVORN::btSizeClick);
}

void TFormVORN::btCompareClick() {
  std::vector<design::Candidate> candidates;
  try {
    const LayoutRequest request =
        ReadRequest(InputTextsInMillimetres(), decimalSeparator_, StandardBendRadius(document_->design().standard),
                    StandardShellClearanceOf(document_->design().standard));
    candidates = design::RankCandidates(request, design::DefaultThreadCount());
  } catch (const UserError& error) {
    Show({error.presentation() == Presentation::ErrorBox, QString::fromStdString(error.shownText())});
    return;
  }
  auto* dialog = new CandidatesDialog(std::move(candidates), decimalSeparator_, this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->onApply = [this](const design::Candidate& candidate) { ApplyCandidate(candidate); };
  dialog->open();
}

void TFormVORN::btTableClick() {
  auto* dialog = new TubeTableDialog(InputTextsInMillimetres(), decimalSeparator_, this, document_->design().standard,
                                     document_->design().units);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // The save dialog and folder memory of the window's other outputs.
  dialog->askFileName = [outputs = viewControls_->outputs()] {
    return outputs->AskFile(QStringLiteral("table"), TubeTableDialog::FileKind(), TubeTableDialog::DefaultFileName());
  };
  dialog->open();
}

void TFormVORN::btSizeClick() {
  // The tubes as the window counts them: built with the tube sheet's components.
  auto* dialog = new SmallestShellDialog(InputTextsInMillimetres(), document_->edits().components, decimalSeparator_,
                                         this, document_->design().standard, document_->design().units);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // The dialog answers in mm; the box takes it in the design's unit.
  dialog->onApply = [this](const QString& Ds) {
    RequestTexts answer;
    answer.Ds = Ds.toStdString();
    edDs->setText(QString::fromStdString(
        InputsInUnit(answer, LengthUnit::Millimetre, document_->design().units, decimalSeparator_).Ds));
    btDoClick();
  };
  dialog->open();
}

void TFormVORN::ApplyCandidate(const design::Candidate& candidate) {
  const ArrangementInfo* info = FindArrangement(candidate.request.passCode);
  if (info != nullptr && info->axisChoiceOffered) cbinaxes->setCurrentIndex(candidate.request.centred ? 0 : 1);
  if (AllowsColumnShift(candidate.request.passCode)) cbShiftColumns->setChecked(candidate.request.shiftColumns);
  cbroate->setChecked(candidate.request.rotated);
  SetPartitionOffset(candidate.request.partitionOffset);
  btDoClick();
}

}  // namespace ruvo::app

// The smallest-shell dialog.
#include "app/smallest_shell_dialog.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QVBoxLayout>
#include <memory>
#include <utility>

#include "app/inputs_text.h"
#include "base/number_text.h"
#include "base/user_error.h"
#include "built/built_layout.h"
#include "built/tube_sheet_rules.h"
#include "design/parallel_for.h"
#include "document/typed_lengths.h"
#include "engine/pass_balance_text.h"

namespace ruvo::app {
namespace {

// What the search builds each shell with: the components that are rules, not the target it answers.
TubeSheetComponents SearchedComponents(TubeSheetComponents components) {
  // The components arrive by value, so clearing the target here leaves the caller's copy as it
  // was.
  components.targetTubes.reset();
  return components;
}

// The tubes of `layout` as built with `components` by `rules` (which outlive the search); a shell the
// impingement plate does not fit holds none as built.
design::ShellCount CountAsBuilt(const LayoutResult& layout, const TubeSheetComponents& components,
                                const TubeSheetRules& rules) {
  // Only the components are set; no hand edits are carried, since those belong to one layout.
  TubeSheetEdits edits;
  edits.components = components;
  try {
    // A UserError from the build, such as an impingement plate that does not fit, becomes an empty
    // count below, so that shell holds no tubes and the search goes on past it.
    const BuiltLayout built = BuildTubeSheet(BaseLayout(layout), edits, rules);
    return {built.counts.tubes, built.passTubes};
  } catch (const UserError&) {
    return {};
  }
}

// `pattern` with the unit after placeholder `placeholder` ("%1 mm") in `unit`: the texts are written
// in mm and keep their bytes there.
QString PatternInUnit(QString pattern, const char* placeholder, LengthUnit unit) {
  // Texts are written in mm, so in mm they are shown unchanged.
  if (unit == LengthUnit::Millimetre) return pattern;
  const QString written = QString::fromLatin1(placeholder) + QStringLiteral(" mm");
  // Only the "mm" right after the given placeholder is swapped: with "%3" and inches, "4200 mm 以内
  // … 在 %3 mm" keeps its fixed "4200 mm" and turns "%3 mm" into "%3" and the unit's name.
  return pattern.replace(written, QString::fromLatin1(placeholder) + QLatin1Char(' ') + QString::fromUtf8(UnitName(unit)));
}

}  // namespace

SmallestShellDialog::SmallestShellDialog(RequestTexts inputs, TubeSheetComponents components, char decimalSeparator,
                                         QWidget* parent, standards::Standard standard, LengthUnit unit)
    : QDialog(parent),
      inputs_(std::move(inputs)),
      standard_(standard),
      unit_(unit),
      components_(SearchedComponents(std::move(components))),
      decimalSeparator_(decimalSeparator) {
  setObjectName(QStringLiteral("SmallestShellDialog"));
  setWindowTitle(QCoreApplication::translate("SmallestShellDialog", "最小壳径"));
  resize(460, 240);

  // The inputs as the window shows them, in its unit.
  inputsLabel = new QLabel(InputsText(InputsInUnit(inputs_, LengthUnit::Millimetre, unit_, decimalSeparator_),
                                      decimalSeparator_, standard_) +
                               QLatin1Char('\n') +
                               ComponentsText(components_, decimalSeparator_, standard_),
                           this);
  inputsLabel->setObjectName(QStringLiteral("inputs"));
  inputsLabel->setWordWrap(true);
  inputsLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

  // The validator still lets an empty or partial text through while typing, so Compute checks the
  // number again.
  tubesEdit = new QLineEdit(QStringLiteral("475"), this);
  tubesEdit->setValidator(new QIntValidator(1, 1000000, tubesEdit));
  // A tenth of a mm, or a hundredth of an inch.
  stepEdit = new QLineEdit(
      QString::fromStdString(FormatNumber(unit_ == LengthUnit::Millimetre ? 0.1L : 0.01L, decimalSeparator_)), this);
  stepEdit->setToolTip(QCoreApplication::translate(
      "SmallestShellDialog",
      "壳径从一个步长起逐个排管直到 4200 mm，最小 0.001 mm；每个较小的壳径都排过管（管数并不随壳径单调增加）"));
  computeButton = new QPushButton(QCoreApplication::translate("SmallestShellDialog", "计算"), this);
  cancelButton = new QPushButton(QCoreApplication::translate("SmallestShellDialog", "取消"), this);
  applyButton = new QPushButton(QCoreApplication::translate("SmallestShellDialog", "应用"), this);
  applyButton->setToolTip(QCoreApplication::translate("SmallestShellDialog", "把此壳径填入壳径框并排管"));
  closeButton = new QPushButton(QCoreApplication::translate("SmallestShellDialog", "关闭"), this);
  busy = new QProgressBar(this);
  // A range of 0..1 at value 0 shows an empty, still bar; SetRunning switches it to 0..0 while
  // searching.
  busy->setRange(0, 1);
  busy->setValue(0);
  busy->setTextVisible(false);
  result = new QLabel(this);
  result->setWordWrap(true);
  result->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* form = new QFormLayout;
  form->addRow(QCoreApplication::translate("SmallestShellDialog", "管数至少"), tubesEdit);
  QString stepCaption = QCoreApplication::translate("SmallestShellDialog", "壳径步长 mm");
  if (unit_ != LengthUnit::Millimetre) stepCaption.replace(QStringLiteral("mm"), QString::fromUtf8(UnitName(unit_)));
  form->addRow(stepCaption, stepEdit);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* button : {computeButton, cancelButton, applyButton, closeButton}) buttons->addWidget(button);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(inputsLabel);
  layout->addLayout(form);
  layout->addWidget(busy);
  layout->addWidget(result, 1);
  layout->addLayout(buttons);

  connect(computeButton, &QPushButton::clicked, this, &SmallestShellDialog::Compute);
  connect(cancelButton, &QPushButton::clicked, this, &SmallestShellDialog::Cancel);
  connect(applyButton, &QPushButton::clicked, this, &SmallestShellDialog::Apply);
  connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
  // With no answer yet, this leaves Apply and Cancel disabled and Compute enabled.
  SetRunning(false);
}

SmallestShellDialog::~SmallestShellDialog() {
  // The flag is set first because the search polls it through plan.cancel; join then waits only
  // for it to stop early.
  cancel_ = true;
  if (worker_.joinable()) worker_.join();
}

void SmallestShellDialog::SetRunning(bool running) {
  computeButton->setEnabled(!running);
  cancelButton->setEnabled(running);
  // Apply needs a finished search whose answer holds a shell; a cancelled or shell-less answer
  // keeps it off.
  applyButton->setEnabled(!running && answer_ && answer_->shell);
  tubesEdit->setEnabled(!running);
  stepEdit->setEnabled(!running);
  busy->setRange(0, running ? 0 : 1);  // a moving bar while the search runs
}

void SmallestShellDialog::Compute() {
  // The worker stays joinable until Finish joins it, so a second click during a search, or before
  // its result arrives, does nothing.
  if (Running()) return;
  design::SizeSpec plan;
  plan.inputs = inputs_;
  plan.decimalSeparator = decimalSeparator_;
  plan.standardBendRadius = StandardBendRadius(standard_);
  plan.standardShellClearance = StandardShellClearanceOf(standard_);
  plan.threads = design::DefaultThreadCount();
  plan.cancel = &cancel_;
  bool whole = false;
  // toInt fails on empty text or a non-integer, leaving `whole` false.
  plan.tubes = tubesEdit->text().trimmed().toInt(&whole);
  if (!whole || plan.tubes < 1) {
    result->setText(QCoreApplication::translate("SmallestShellDialog", "管数须为大于 0 的整数"));
    return;
  }
  try {
    // The step is typed in the dialog's unit and turned into mm text before parsing, so plan.step
    // is always in mm.
    plan.step = ParseNumber(MillimetreText(stepEdit->text().toStdString(), unit_, decimalSeparator_), decimalSeparator_);
  } catch (const UserError& error) {
    result->setText(QString::fromStdString(error.shownText()));
    return;
  }
  // With default components no count function is set, and the search uses its own counting.
  if (components_ != TubeSheetComponents{}) {
    // Read here, once, and shared by the search's threads: a data file that cannot be read refuses the
    // search as it refuses any edit.
    std::shared_ptr<const TubeSheetRules> rules;
    try {
      rules = TubeSheetRulesOf(standard_);
    } catch (const UserError& error) {
      result->setText(QString::fromStdString(error.shownText()));
      return;
    }
    // The lambda holds its own copy of the components and shares the rules read once above, so the
    // search's threads need nothing from the dialog.
    plan.count = [components = components_, rules](const LayoutResult& layout) {
      return CountAsBuilt(layout, components, *rules);
    };
  }
  // The searched count is kept for Finish's message, since the edit is re-enabled once the search
  // ends.
  tubes_ = plan.tubes;
  answer_.reset();
  result->setText(QCoreApplication::translate("SmallestShellDialog", "计算中…"));
  // Cleared before the thread starts, so an earlier Cancel cannot stop this search.
  cancel_ = false;
  SetRunning(true);
  // worker_ is not joinable here, as Running() returned false, so assigning a new thread does not
  // block.
  worker_ = std::jthread([this, plan = std::move(plan)] {
    std::optional<design::SizeAnswer> found;
    QString error;
    try {
      found = design::SmallestShell(plan);
    } catch (const UserError& e) {
      error = QString::fromStdString(e.shownText());
    }
    auto shared = std::make_shared<std::optional<design::SizeAnswer>>(std::move(found));
    // The answer reaches the dialog through a queued call, so Finish runs on the dialog's own
    // thread and not on the worker's.
    QMetaObject::invokeMethod(this, [this, shared, error] { Finish(std::move(*shared), error); }, Qt::QueuedConnection);
  });
}

void SmallestShellDialog::Cancel() { cancel_ = true; }

void SmallestShellDialog::Finish(std::optional<design::SizeAnswer> found, const QString& error) {
  // Joining here is what makes Running() false again.
  worker_.join();  // it has posted this call as its last act
  answer_ = std::move(found);
  // Without an answer the search threw, and its text is shown.
  if (!answer_) {
    result->setText(error);
  } else if (answer_->cancelled) {
    // A cancelled answer is dropped, so Apply stays disabled and Answer() returns nothing.
    answer_.reset();
    result->setText(QCoreApplication::translate("SmallestShellDialog", "已取消"));
  } else if (const std::optional<design::ShellChoice>& shell = answer_->shell) {
    // %5 is checked minus one, leaving out the answer itself: with 40 shells checked, 39 smaller
    // ones fell short.
    result->setText(PatternInUnit(QCoreApplication::translate(
                               "SmallestShellDialog",
                               "壳径 %1 mm 可排 %2 根管（至少 %3 根）；各管程 %4；比它小的 %5 个壳径都已排过，均不足 %3 根。"),
                           "%1", unit_)
                        .arg(DiameterText(*shell))
                        .arg(shell->tubeCount)
                        .arg(tubes_)
                        .arg(QString::fromStdString(PassTubesText(shell->balance)))
                        .arg(answer_->checked - 1));
  } else if (answer_->largest && answer_->beyondReach) {
    // The count was too far beyond reach to lay out shell by shell, so only the largest shell's
    // count is reported.
    result->setText(
        PatternInUnit(QCoreApplication::translate("SmallestShellDialog",
                                           "没有壳径能排 %1 根管：管心距一定时远超可能，未逐一排管；最大壳径 %3 mm 排 %2 根。"),
               "%3", unit_)
            .arg(tubes_)
            .arg(answer_->largest->tubeCount)
            .arg(DiameterText(*answer_->largest)));
  } else if (answer_->largest) {
    // Every shell up to the search's limit was laid out and none reached the count; the best one
    // found is given.
    result->setText(
        PatternInUnit(QCoreApplication::translate("SmallestShellDialog", "4200 mm 以内没有壳径能排 %1 根管；最多 %2 根，在 %3 mm。"),
               "%3", unit_)
            .arg(tubes_)
            .arg(answer_->largest->tubeCount)
            .arg(DiameterText(*answer_->largest)));
  }
  // Buttons are re-enabled before computed() so that listeners see the dialog's final state.
  SetRunning(false);
  emit computed();
}

QString SmallestShellDialog::DiameterText(const design::ShellChoice& shell) const {
  // In mm the answer's own text is shown; other units convert Ds and round it to kInchDecimals
  // places.
  if (unit_ == LengthUnit::Millimetre) return QString::fromStdString(shell.DsText);
  return QString::fromStdString(RoundedText(InUnit(shell.Ds, unit_), kInchDecimals, decimalSeparator_));
}

void SmallestShellDialog::Apply() {
  // The mm text is handed over whatever the dialog's unit, because the window's inputs stay in mm.
  if (answer_ && answer_->shell && onApply) onApply(QString::fromStdString(answer_->shell->DsText));
}

}  // namespace ruvo::app

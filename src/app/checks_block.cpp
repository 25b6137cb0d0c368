// The checks block.
#include "app/checks_block.h"

#include <algorithm>
#include <span>
#include <string_view>

#include <QCoreApplication>
#include <QGridLayout>

#include "app/added_controls.h"
#include "checks/check_text.h"
#include "checks/layout_checks.h"
#include "standards/standard.h"
#include "standards/standards_data.h"

namespace ruvo::app {
namespace {

// Colour of a failed check's mark and, when it has holes, of its link.
constexpr const char* kFailedColour = "#c00000";
constexpr const char* kPassedColour = "#007000";
// Marked for translation only here; it is translated where the tooltip is set.
constexpr const char* kStandardToolTip = QT_TRANSLATE_NOOP("ChecksBlock", "校核所依据的标准：GB 151 或 TEMA（随设计文件保存）");

}  // namespace

// The block takes its place from AddedControlRect and fills a grid: the head line in row 0, the
// check lines below it.
ChecksBlock::ChecksBlock(DesignDocument* document, QWidget* window) : QWidget(window), document_(document) {
  setObjectName(QStringLiteral("checksBlock"));
  setGeometry(AddedControlRect("checksBlock"));
  // Three checks to a row, under a head line with the option.
  constexpr int kColumns = 4;
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setHorizontalSpacing(12);
  layout->setVerticalSpacing(0);

  auto* title = new QLabel(QCoreApplication::translate("ChecksBlock", "校核"), this);
  exactLimit_ = new QCheckBox(QCoreApplication::translate("ChecksBlock", "精确限定圆"), this);
  exactLimit_->setObjectName(QStringLiteral("cbExactLimit"));
  exactLimit_->setToolTip(QCoreApplication::translate(
      "ChecksBlock",
      "按限定圆 Ds/2 − ss 的精确值排管（不取整到毫米，不按图上的像素），与限定圆相切的管计入；分程通道不变"));
  // Out of the keyboard order, which stays that of the described window.
  exactLimit_->setFocusPolicy(Qt::NoFocus);
  layout->addWidget(title, 0, 0);
  layout->addWidget(exactLimit_, 0, 1);
  standard_ = new QComboBox(this);
  standard_->setObjectName(QStringLiteral("cbStandard"));
  // Each item's data is the standard's enum value as an int, which ShowStandard looks up with
  // findData.
  for (const standards::Standard standard : {standards::Standard::Gb151, standards::Standard::Tema}) {
    const std::string_view name = standards::StandardName(standard);
    standard_->addItem(QString::fromUtf8(name.data(), static_cast<int>(name.size())), static_cast<int>(standard));
  }
  standard_->setToolTip(QCoreApplication::translate("ChecksBlock", kStandardToolTip));
  standard_->setFocusPolicy(Qt::NoFocus);
  // No taller than the head line's option, so that the lines of the checks stay where they are.
  standard_->setFixedHeight(exactLimit_->sizeHint().height());
  layout->addWidget(standard_, 0, 2, Qt::AlignLeft);
  // activated fires only on the user's choice, so ShowStandard's setCurrentIndex does not call
  // SetStandard again.
  connect(standard_, &QComboBox::activated, this, [this](int index) {
    document_->SetStandard(static_cast<standards::Standard>(standard_->itemData(index).toInt()));
  });

  int index = 0;
  // lines_ is filled in registry order, and Show relies on that: line i shows check i of
  // RegisteredChecks.
  for (const checks::CheckDefinition& check : checks::RegisteredChecks()) {
    auto* line = new QLabel(QString::fromUtf8("· ") + QString::fromUtf8(checks::CheckTitle(check.id).data(), static_cast<int>(checks::CheckTitle(check.id).size())), this);
    line->setObjectName(QString::fromUtf8("check-") + QString::fromUtf8(check.id.data(), static_cast<int>(check.id.size())));
    line->setTextFormat(Qt::RichText);
    // A click on a link emits linkActivated with the href, which Show sets to the check's id, and
    // so reaches ShowHolesOf.
    line->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(line, &QLabel::linkActivated, this, &ChecksBlock::ShowHolesOf);
    // Lines fill the grid row by row, kColumns to a row: for example index 5 goes to row 2, column
    // 1.
    layout->addWidget(line, 1 + index / kColumns, index % kColumns);
    lines_.push_back(line);
    ++index;
  }
  // The empty stretching row below the last line keeps the lines packed at the top.
  layout->setRowStretch(layout->rowCount(), 1);
  queued_ = new QTimer(this);
  queued_->setSingleShot(true);
  // A zero-interval single-shot timer runs after the pending events. Restarting it before it fires
  // merges several sheet changes into one run.
  queued_->setInterval(0);
  connect(queued_, &QTimer::timeout, this, &ChecksBlock::RunQueued);
  connect(document, &DesignDocument::sheetChanged, this, &ChecksBlock::SheetChanged);
  // The selector shows the new standard first, then a run is queued with its rules.
  connect(document, &DesignDocument::standardChanged, this, [this] {
    ShowStandard();
    SheetChanged();
  });
  // The messages and worst values follow the unit the window shows lengths in.
  connect(document, &DesignDocument::designChanged, this, [this] {
    // Reruns only when the unit differs from the one of the last results, not on every design
    // change.
    if (document_->design().units != unit_) SheetChanged();
  });
  ShowStandard();
  show();
}

void ChecksBlock::ShowStandard() {
  // findData returns -1 for a value not in the list, which leaves the selector with no current
  // item.
  standard_->setCurrentIndex(standard_->findData(static_cast<int>(document_->design().standard)));
}

// Only UserError is caught and shown as a refusal; any other exception passes on to the caller.
void ChecksBlock::Run(const std::function<std::vector<checks::CheckResult>()>& run) {
  try {
    Show(run());
  } catch (const UserError& refusal) {
    ShowRefusal(QString::fromStdString(refusal.what()));
  }
}

void ChecksBlock::SheetChanged() {
  // Without a layout nothing is queued and the lines keep what they last showed.
  if (document_->hasLayout()) queued_->start();
}

void ChecksBlock::RunQueued() {
  // Checked again because the layout may be gone by the time the timer fires.
  if (!document_->hasLayout()) return;
  // The unit is recorded before the run, so the messages use it and the designChanged handler can
  // compare against it.
  unit_ = document_->design().units;
  Run([this] { return session_.Run(document_->sharedBuilt(), document_->design().standard, unit_); });
}

void ChecksBlock::Show(const std::vector<checks::CheckResult>& results) {
  // Kept so that ShowHolesOf can find a clicked check's holes.
  results_ = results;
  const char sep = document_->decimalSeparator();
  const std::span<const checks::CheckDefinition> registered = checks::RegisteredChecks();
  // Bounded by both sizes, so neither a shorter registry nor fewer lines is read past its end.
  for (size_t i = 0; i < lines_.size() && i < registered.size(); ++i) {
    // Results are matched by id, so they need not be in registry order.
    const auto found = std::find_if(results.begin(), results.end(),
                                    [&](const checks::CheckResult& r) { return r.id == registered[i].id; });
    if (found == results.end()) {
      // A check of a part this sheet does not have (dummy tubes, tie rods): nothing to judge.
      lines_[i]->setText(QString::fromUtf8("· ") + QString::fromUtf8(checks::CheckTitle(registered[i].id).data(), static_cast<int>(checks::CheckTitle(registered[i].id).size())) +
                         QStringLiteral("  -"));
      lines_[i]->setToolTip(QCoreApplication::translate("ChecksBlock", "这块管板没有此构件"));
      continue;
    }
    const checks::CheckResult& r = *found;
    const QString title = QString::fromUtf8(checks::CheckTitle(r.id).data(), static_cast<int>(checks::CheckTitle(r.id).size()));
    const QString worst = QString::fromStdString(checks::WorstText(r, checks::MessageLengths{unit_, sep}));
    // For example, count 3 gives "  3 · " followed by the worst value's text.
    const QString figures = QStringLiteral("  %1 · %2").arg(r.count).arg(worst);
    QString text;
    if (r.passed) {
      // The title is HTML-escaped because the label is rich text.
      text = QStringLiteral("<span style=\"color:%1\">✓</span> ").arg(QLatin1String(kPassedColour)) + title.toHtmlEscaped() + figures;
    } else if (!r.holes.empty()) {
      // The link names the check; a click rings its holes in 布管图.
      text = QStringLiteral("<span style=\"color:%1\">✗</span> <a href=\"%2\" style=\"color:%1\">%3</a>")
                 .arg(QLatin1String(kFailedColour), QString::fromStdString(r.id), title.toHtmlEscaped()) +
             figures;
    } else {
      text = QStringLiteral("<span style=\"color:%1\">✗ %2</span>").arg(QLatin1String(kFailedColour), title.toHtmlEscaped()) +
             figures;
    }
    lines_[i]->setText(text);
    // The click hint is added only for lines shown as links, that is, failed checks with holes.
    lines_[i]->setToolTip(QString::fromStdString(r.message) +
                          (r.passed || r.holes.empty()
                               ? QString()
                               : QCoreApplication::translate("ChecksBlock", "\n单击在布管图中标出这些管孔")));
  }
}

void ChecksBlock::ShowRefusal(const QString& message) {
  // Cleared so that a click on a stale link finds no holes to ask for.
  results_.clear();
  for (QLabel* line : lines_) {
    line->setText(QStringLiteral("-"));
    line->setToolTip(QString());
  }
  // Under TEMA the refusal names both data files; under GB 151 it names only that one.
  lines_.front()->setText(QStringLiteral("<span style=\"color:%1\">%2</span>")
                              .arg(QLatin1String(kFailedColour),
                                   document_->design().standard == standards::Standard::Tema
                                       ? QCoreApplication::translate("ChecksBlock", "GB 151 或 TEMA 数据文件有误，未校核")
                                       : QCoreApplication::translate("ChecksBlock", "GB 151 数据文件有误，未校核")));
  // The exception's text is shown as the first line's tooltip.
  lines_.front()->setToolTip(message);
}

void ChecksBlock::ShowHolesOf(const QString& id) {
  for (const checks::CheckResult& r : results_) {
    // Skips other ids and any check that passed or names no holes, so an unknown or passed id
    // emits nothing.
    if (QString::fromStdString(r.id) != id || r.passed || r.holes.empty()) continue;
    emit holesAsked(QList<int>(r.holes.begin(), r.holes.end()));
  }
}

}  // namespace ruvo::app

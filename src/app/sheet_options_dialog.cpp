// The release drawing's options dialog.
#include "app/sheet_options_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>

#include "export/release_paper.h"

namespace ruvo::app {
namespace {

// For text that is not translated, such as the "1:N" scale labels.
QString Utf8(const char* text) { return QString::fromUtf8(text); }

// The scales offered: every standard one from 1:1 to this, enough for the largest shell on A4.
constexpr double kLargestOfferedScale = 1000;

// Lets one loop both build a field's edit box from the title block and name it by key. `text`
// points to the member of TitleBlockTexts that the field shows.
struct TitleField {
  const char* key;    // SetTitleBlockField's name
  const char* label;  // the title block's own word, of context "SheetOptionsDialog"
  std::string TitleBlockTexts::*text;
};

// As the title block of GB/T 10609.1 groups them: what the drawing is, then who signs it and when.
constexpr TitleField kDrawingFields[] = {
    {"title", QT_TRANSLATE_NOOP("SheetOptionsDialog", "图名:"), &TitleBlockTexts::title},
    {"number", QT_TRANSLATE_NOOP("SheetOptionsDialog", "图号:"), &TitleBlockTexts::number},
    {"company", QT_TRANSLATE_NOOP("SheetOptionsDialog", "单位:"), &TitleBlockTexts::company},
    {"material", QT_TRANSLATE_NOOP("SheetOptionsDialog", "材料:"), &TitleBlockTexts::material},
    {"weight", QT_TRANSLATE_NOOP("SheetOptionsDialog", "重量:"), &TitleBlockTexts::weight},
    {"stage", QT_TRANSLATE_NOOP("SheetOptionsDialog", "阶段标记:"), &TitleBlockTexts::stage},
    {"sheet", QT_TRANSLATE_NOOP("SheetOptionsDialog", "张次:"), &TitleBlockTexts::sheet},
};
// The second array fills the right-hand column of the form, beside the drawing fields.
constexpr TitleField kSignatureFields[] = {
    {"designer", QT_TRANSLATE_NOOP("SheetOptionsDialog", "设计:"), &TitleBlockTexts::designer},
    {"checker", QT_TRANSLATE_NOOP("SheetOptionsDialog", "审核:"), &TitleBlockTexts::checker},
    {"process", QT_TRANSLATE_NOOP("SheetOptionsDialog", "工艺:"), &TitleBlockTexts::process},
    {"standardizer", QT_TRANSLATE_NOOP("SheetOptionsDialog", "标准化:"), &TitleBlockTexts::standardizer},
    {"approver", QT_TRANSLATE_NOOP("SheetOptionsDialog", "批准:"), &TitleBlockTexts::approver},
    {"date", QT_TRANSLATE_NOOP("SheetOptionsDialog", "日期:"), &TitleBlockTexts::date},
};

}  // namespace

SheetOptionsDialog::SheetOptionsDialog(QWidget* owner, const ReleaseSheetOptions& current)
    : QDialog(owner), current_(current), paper_(new QComboBox(this)), scale_(new QComboBox(this)) {
  setObjectName(QStringLiteral("SheetOptionsDialog"));
  setWindowTitle(QCoreApplication::translate("SheetOptionsDialog", "图纸"));
  auto* drawing = new QFormLayout;
  auto* signatures = new QFormLayout;
  // The generic `fields` parameter accepts both arrays, whose lengths differ. fields_ records each
  // key with its edit box in array order, for options() and field().
  auto addFields = [this](QFormLayout* form, const auto& fields) {
    for (const TitleField& f : fields) {
      auto* edit = new QLineEdit(QString::fromStdString(current_.titleBlock.*f.text), this);
      edit->setObjectName(QString::fromLatin1(f.key));
      // QT_TRANSLATE_NOOP only marks the labels for extraction, so they are translated here, at
      // run time, under the same context.
      form->addRow(QCoreApplication::translate("SheetOptionsDialog", f.label), edit);
      fields_.emplace_back(f.key, edit);
    }
  };
  addFields(drawing, kDrawingFields);
  addFields(signatures, kSignatureFields);

  paper_->setObjectName(QStringLiteral("paper"));
  // The automatic entry's data is an empty string, which options() passes to ReadPaperRequest as
  // it is. Every other entry's data is the paper name plus L or P, for example "A3L" for A3
  // landscape.
  paper_->addItem(QCoreApplication::translate("SheetOptionsDialog", "自动"), QString());
  for (const std::string& name : PaperNames()) {
    const QString paper = QString::fromStdString(name);
    paper_->addItem(QCoreApplication::translate("SheetOptionsDialog", "%1 横放").arg(paper), paper + QLatin1Char('L'));
    paper_->addItem(QCoreApplication::translate("SheetOptionsDialog", "%1 竖放").arg(paper), paper + QLatin1Char('P'));
  }
  if (current.paper) {
    const QString key = QString::fromStdString(current.paper->name) +
                        (current.paper->landscape.value_or(true) ? QLatin1Char('L') : QLatin1Char('P'));
    paper_->setCurrentIndex(std::max(0, paper_->findData(key)));
  }
  scale_->setObjectName(QStringLiteral("scale"));
  scale_->addItem(QCoreApplication::translate("SheetOptionsDialog", "自动"), 0.0);
  // GB/T 14690's scales as the export layer knows them, each the next above the one before.
  for (double n = 1; n <= kLargestOfferedScale;
       n = StandardScaleAtLeast(std::nextafter(n, std::numeric_limits<double>::infinity()))) {
    // Each step asks for the smallest standard scale above n, since nextafter moves just past n.
    // The loop ends once that scale exceeds kLargestOfferedScale.
    scale_->addItem(Utf8("1:%1").arg(n), n);
  }
  // A saved scale that is not in the list is appended so that opening and accepting the dialog
  // keeps it rather than dropping to automatic.
  if (current.scale && scale_->findData(*current.scale) < 0) {
    scale_->addItem(Utf8("1:%1").arg(*current.scale), *current.scale);
  }
  // The lookup compares doubles exactly; since a missing scale was just appended, the saved one is
  // always found here.
  if (current.scale) scale_->setCurrentIndex(std::max(0, scale_->findData(*current.scale)));
  auto* sheet = new QFormLayout;
  sheet->addRow(QCoreApplication::translate("SheetOptionsDialog", "幅面:"), paper_);
  sheet->addRow(QCoreApplication::translate("SheetOptionsDialog", "比例:"), scale_);

  auto* columns = new QHBoxLayout;
  columns->addLayout(drawing);
  columns->addSpacing(16);
  columns->addLayout(signatures);
  // Created without a parent; adding it to the layout set on the dialog makes the dialog its
  // parent.
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Passing `this` installs the layout on the dialog, which then owns the nested layouts and their
  // widgets.
  auto* column = new QVBoxLayout(this);
  column->addLayout(columns);
  column->addLayout(sheet);
  column->addWidget(buttons);
}

// Keys are compared by their text, not by pointer, so any string equal to a key works. An unknown
// key gives null.
QLineEdit* SheetOptionsDialog::field(const char* key) const {
  for (const auto& [name, edit] : fields_) {
    if (QLatin1String(name) == QLatin1String(key)) return edit;
  }
  return nullptr;
}

ReleaseSheetOptions SheetOptionsDialog::options() const {
  // Starting from current_ keeps any settings the dialog does not show.
  ReleaseSheetOptions options = current_;
  for (const auto& [key, edit] : fields_) SetTitleBlockField(options.titleBlock, key, edit->text().toStdString());
  options.paper = ReadPaperRequest(paper_->currentData().toString().toStdString());
  const double n = scale_->currentData().toDouble();
  // The automatic entry's 0 becomes no scale, leaving the choice to the export.
  options.scale = n > 0 ? std::optional<double>(n) : std::nullopt;
  return options;
}

}  // namespace ruvo::app

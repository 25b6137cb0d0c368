// The release drawing's options dialog.
#include "app/sheet_options_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

namespace ruvo::app {
namespace {

QString Utf8(const char* text) { return QString::fromUtf8(text); }

}  // namespace

SheetOptionsDialog::SheetOptionsDialog(QWidget* owner, const ReleaseSheetOptions& current)
    : QDialog(owner), current_(current), paper_(new QComboBox(this)), scale_(new QComboBox(this)) {
  setObjectName(QStringLiteral("SheetOptionsDialog"));
  setWindowTitle(Utf8("图纸"));
  auto* form = new QFormLayout;
  const TitleBlockTexts& t = current.titleBlock;
  const struct {
    const char* key;
    const char* label;
    const std::string& value;
  } rows[] = {{"title", "图名:", t.title},    {"number", "图号:", t.number}, {"designer", "设计:", t.designer},
              {"checker", "审核:", t.checker}, {"date", "日期:", t.date},     {"sheet", "张次:", t.sheet},
              {"company", "单位:", t.company}};
  for (const auto& row : rows) {
    auto* edit = new QLineEdit(QString::fromStdString(row.value), this);
    edit->setObjectName(QString::fromLatin1(row.key));
    form->addRow(Utf8(row.label), edit);
    fields_.emplace_back(row.key, edit);
  }
  paper_->setObjectName(QStringLiteral("paper"));
  paper_->addItem(Utf8("自动"), QString());
  for (const char* name : {"A4", "A3", "A2", "A1"}) {
    paper_->addItem(Utf8("%1 横放").arg(QLatin1String(name)), QString::fromLatin1(name) + QLatin1Char('L'));
    paper_->addItem(Utf8("%1 竖放").arg(QLatin1String(name)), QString::fromLatin1(name) + QLatin1Char('P'));
  }
  if (current.paper) {
    const QString key = QString::fromStdString(current.paper->name) +
                        (current.paper->landscape.value_or(true) ? QLatin1Char('L') : QLatin1Char('P'));
    paper_->setCurrentIndex(std::max(0, paper_->findData(key)));
  }
  form->addRow(Utf8("幅面:"), paper_);
  scale_->setObjectName(QStringLiteral("scale"));
  scale_->addItem(Utf8("自动"), 0.0);
  for (const double n : {1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 100.0}) scale_->addItem(Utf8("1:%1").arg(n), n);
  if (current.scale) scale_->setCurrentIndex(std::max(0, scale_->findData(*current.scale)));
  form->addRow(Utf8("比例:"), scale_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* column = new QVBoxLayout(this);
  column->addLayout(form);
  column->addWidget(buttons);
}

QLineEdit* SheetOptionsDialog::field(const char* key) const {
  for (const auto& [name, edit] : fields_) {
    if (QLatin1String(name) == QLatin1String(key)) return edit;
  }
  return nullptr;
}

ReleaseSheetOptions SheetOptionsDialog::options() const {
  ReleaseSheetOptions options = current_;
  for (const auto& [key, edit] : fields_) SetTitleBlockField(options.titleBlock, key, edit->text().toStdString());
  options.paper = ReadPaperRequest(paper_->currentData().toString().toStdString());
  const double n = scale_->currentData().toDouble();
  options.scale = n > 0 ? std::optional<double>(n) : std::nullopt;
  return options;
}

}  // namespace ruvo::app

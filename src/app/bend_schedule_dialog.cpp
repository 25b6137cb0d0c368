// The bend schedule's preview.
#include "app/bend_schedule_dialog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <algorithm>

namespace ruvo::app {
namespace {

// A number reads better aligned on the right, as a spreadsheet shows it.
bool LooksNumeric(const QString& field) {
  // The flag is set only when the whole field converts, so an empty or textual cell stays
  // left-aligned.
  bool number = false;
  field.toDouble(&number);
  return number;
}

}  // namespace

std::vector<QStringList> CsvRecords(std::string_view text) {
  std::vector<QStringList> records;
  QStringList record;
  std::string field;
  bool quoted = false;
  // For "a,\n" the comma ends "a" and sets this flag, so the line end adds a trailing empty field;
  // a bare "\n" starts nothing and adds no record.
  bool fieldStarted = false;  // the record has a field, even an empty one
  auto endField = [&] {
    record << QString::fromUtf8(field.data(), static_cast<qsizetype>(field.size()));
    field.clear();
    fieldStarted = false;
  };
  auto endRecord = [&] {
    if (fieldStarted || !field.empty() || !record.isEmpty()) endField();
    if (!record.isEmpty()) records.push_back(record);  // an empty line holds none
    record.clear();
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      // Inside quotes a doubled quote is one literal quote, so "a""b" reads as a"b.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        // Text after the closing quote, up to the next comma or line end, joins the same field.
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"') {
      quoted = true;
      fieldStarted = true;
    } else if (c == ',') {
      endField();
      fieldStarted = true;  // a field follows the comma, even at the line's end
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      // CR LF: the LF ends the record.
    } else if (c == '\n') {
      endRecord();
    } else {
      field += c;
    }
  }
  // The last record is kept even when the text does not end in a line end.
  if (fieldStarted || !field.empty() || !record.isEmpty()) endRecord();
  return records;
}

BendScheduleDialog::BendScheduleDialog(QWidget* owner, std::string_view csv) : QDialog(owner) {
  setObjectName(QStringLiteral("BendScheduleDialog"));
  setWindowTitle(QCoreApplication::translate("BendScheduleDialog", "弯管表"));
  resize(560, 420);
  notes = new QLabel(this);
  notes->setObjectName(QStringLiteral("notes"));
  notes->setWordWrap(true);
  notes->setTextInteractionFlags(Qt::TextSelectableByMouse);
  table = new QTableWidget(this);
  table->setObjectName(QStringLiteral("bendTable"));
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->verticalHeader()->setVisible(false);
  saveButton = new QPushButton(QCoreApplication::translate("BendScheduleDialog", "保存 CSV…"), this);
  closeButton = new QPushButton(QCoreApplication::translate("BendScheduleDialog", "关闭"), this);

  std::vector<QStringList> records = CsvRecords(csv);
  QStringList noteLines;
  size_t header = 0;
  // Notes are joined back with commas for display, so a quoted comma in a note shows but its
  // quotes do not.
  while (header < records.size() && records[header].value(0).startsWith(QLatin1Char('#'))) {
    noteLines << records[header].join(QLatin1Char(','));
    ++header;
  }
  notes->setText(noteLines.join(QLatin1Char('\n')));
  notes->setVisible(!noteLines.isEmpty());
  if (header < records.size()) {
    const QStringList& titles = records[header];
    // The column count is the widest of the header and every row, so a row longer than the header
    // is not cut off.
    qsizetype columns = titles.size();
    for (size_t r = header + 1; r < records.size(); ++r) columns = std::max(columns, records[r].size());
    table->setColumnCount(static_cast<int>(columns));
    table->setHorizontalHeaderLabels(titles);
    // The header record is not a row; a row shorter than the widest one leaves its remaining cells
    // without items.
    table->setRowCount(static_cast<int>(records.size() - header - 1));
    for (size_t r = header + 1; r < records.size(); ++r) {
      const QStringList& record = records[r];
      for (qsizetype c = 0; c < record.size(); ++c) {
        auto* item = new QTableWidgetItem(record[c]);
        if (LooksNumeric(record[c])) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table->setItem(static_cast<int>(r - header - 1), static_cast<int>(c), item);
      }
    }
    table->resizeColumnsToContents();
  }

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(saveButton);
  buttons->addWidget(closeButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(notes);
  layout->addWidget(table, 1);
  layout->addLayout(buttons);
  connect(saveButton, &QPushButton::clicked, this, [this] {
    // If the owner has not set onSave, the button does nothing.
    if (onSave) onSave();
  });
  connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
}

}  // namespace ruvo::app

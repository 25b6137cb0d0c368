// The editable drop-down of the input column.
#include "app/input_combo_box.h"

#include <QAbstractItemView>
#include <QKeyEvent>

namespace ruvo::app {

TComboBox::TComboBox(const QStringList& items, QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  addItems(items);
  setCurrentIndex(0);
  setMaxVisibleItems(items.size());
  connect(this, &QComboBox::editTextChanged, this, &TComboBox::changed);
  // Picking the item that is already shown changes no text but is still a change of the selection.
  connect(this, &QComboBox::activated, this, &TComboBox::changed);
}

int TComboBox::SelectedIndex() const {
  return findText(currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void TComboBox::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && !view()->isVisible()) {
    event->ignore();
    return;
  }
  QComboBox::keyPressEvent(event);
}

}  // namespace ruvo::app

// TComboBox: an editable drop-down whose selected index follows its text: the item whose text it
// shows, or -1 when the typed text matches no item.
#pragma once

#include <QComboBox>
#include <QStringList>

namespace ruvo::app {

class TComboBox : public QComboBox {
  Q_OBJECT

 public:
  // Editable, holding `items`, with the first one selected. Typed texts are never added as items.
  TComboBox(const QStringList& items, QWidget* parent);

  // The index of the item whose text equals the box's text exactly, or -1.
  int SelectedIndex() const;

 signals:
  // The user picked an item from the list or the text changed (the change event of the box).
  void changed();

 protected:
  // Enter is left to the window (its default button) instead of committing the typed text.
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace ruvo::app

// TEdit: a single-line edit box with enter and exit events that fire when the focus moves between the
// window's controls, not when the whole window is deactivated or a context menu opens.
#pragma once

#include <QLineEdit>

namespace ruvo::app {

class TEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TEdit(QWidget* parent = nullptr);

 signals:
  // The control received the input focus from another control of its window.
  void entered();
  // The focus left the control for another control of its window.
  void exited();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

  // Raise entered() / exited(); subclasses add their own rule after calling these.
  virtual void DoEnter();
  virtual void DoExit();
};

}  // namespace ruvo::app

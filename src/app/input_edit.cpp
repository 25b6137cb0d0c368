// The edit box's enter and exit events.
#include "app/input_edit.h"

#include <QFocusEvent>

namespace ruvo::app {
namespace {

// Switching to another window or opening a context menu takes the focus away for a while without
// moving it between controls; those comings and goings are no enter or exit.
bool MovesBetweenControls(const QFocusEvent* event) {
  return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

}  // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {}

void TEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (MovesBetweenControls(event)) DoEnter();
}

void TEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (MovesBetweenControls(event)) DoExit();
}

void TEdit::DoEnter() { emit entered(); }

void TEdit::DoExit() { emit exited(); }

}  // namespace ruvo::app

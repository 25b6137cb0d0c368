// FormVORN and its document: the boxes' texts go into the document as they are typed; the document's
// layout, tube sheet as built and restored inputs come back into the window; Ctrl+Z and Ctrl+Y step
// back and forth through layouts and edits alike.
#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>

#include "app/form_vorn.h"
#include "built/built_layout.h"

namespace ruvo::app {

void TFormVORN::FollowDocument() {
  connect(this, &TFormVORN::inputsChanged, this, &TFormVORN::TypedInputsChanged);
  connect(document_, &DesignDocument::inputsRestored, this, &TFormVORN::ShowDocumentInputs);
  connect(document_, &DesignDocument::designReplaced, this, [this] {
    ShowDocumentInputs();
    btDoClick();
  });
  connect(document_, &DesignDocument::layoutChanged, this, &TFormVORN::ShowLaidOut);
  connect(document_, &DesignDocument::sheetChanged, this, &TFormVORN::ShowSheet);
  passBalance->Follow(document_);
  // Where no box takes the keys for its own text.
  QAction* undo = document_->undoStack()->createUndoAction(this, QCoreApplication::translate("FormVORN", "撤销"));
  undo->setShortcuts(QKeySequence::Undo);
  QAction* redo = document_->undoStack()->createRedoAction(this, QCoreApplication::translate("FormVORN", "重做"));
  redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  addActions({undo, redo});
  TypedInputsChanged();
}

void TFormVORN::TypedInputsChanged() {
  if (showingDocument_) return;
  document_->SetTypedInputs(InputTexts(), cbScale->currentText().toStdString());
}

void TFormVORN::ShowDocumentInputs() {
  const Design& design = document_->design();
  // Copies: the boxes' own signals are not passed on while they are set, and the document's design
  // stays as it is until they all show it.
  const RequestTexts inputs = design.inputs;
  const QString scale = QString::fromStdString(design.scriptScale);
  showingDocument_ = true;
  SetInputTexts(inputs);
  cbScale->setEditText(scale);
  const int index = cbScale->SelectedIndex();
  if (index >= 0) cbScale->setCurrentIndex(index);
  showingDocument_ = false;
  // What the boxes show of it: a selector's index they have no item for is not the user's change.
  TypedInputsChanged();
}

}  // namespace ruvo::app

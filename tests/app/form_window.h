// A FormVORN for widget tests, with its message boxes and save dialog answered by a script.
#pragma once

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <memory>

#include "app/form_vorn.h"
#include "scripted_prompts.h"

namespace ruvo::app::test {

struct FormWindow {
  TFormVORN form;
  ScriptedPrompts* prompts = new ScriptedPrompts;  // owned by the form

  FormWindow() { form.SetPrompts(std::unique_ptr<UserPrompts>(prompts)); }

  const QImage& picture() const { return form.PaintBox1->picture(); }
  // Blanks the diagram, so a test can tell whether the next command drew it again.
  void BlankDiagram() { form.PaintBox1->ShowPicture(form.PaintBox1->NewPicture()); }
  bool DiagramIsBlank() const { return picture() == form.PaintBox1->NewPicture(); }
};

// Types into an edit box or an editable combo box as the user would leave it.
inline void SetText(QWidget* control, const QString& text) {
  if (auto* combo = qobject_cast<QComboBox*>(control)) {
    combo->setEditText(text);
  } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    edit->setText(text);
  }
}

}  // namespace ruvo::app::test

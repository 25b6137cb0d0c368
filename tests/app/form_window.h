// A FormVORN for widget tests, with its message boxes and save dialog answered by a script.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <memory>

#include "app/form_vorn.h"
#include "scripted_prompts.h"

namespace ruvo::app::test {

// The window's controls, found by their object names as a user finds them by their place: the
// window keeps its widgets to itself.
class FormControls {
 public:
  explicit FormControls(const TFormVORN& form) : form_(form) {}

 private:
  template <typename Control>
  Control* Find(const char* name) const {
    auto* control = form_.findChild<Control*>(QString::fromUtf8(name));
    if (control == nullptr) qFatal("no control %s", name);
    return control;
  }
  const TFormVORN& form_;

 public:
  QLabel* Image1 = Find<QLabel>("Image1");
  QLabel* lbSTD = Find<QLabel>("lbSTD");
  TComboBox* cbSTD = Find<TComboBox>("cbSTD");
  QLabel* lbDs = Find<QLabel>("lbDs");
  TEdit* edDs = Find<TEdit>("edDs");
  QLabel* lbd0 = Find<QLabel>("lbd0");
  TEdit* edd0 = Find<TEdit>("edd0");
  QLabel* lbPt = Find<QLabel>("lbPt");
  TEdit* edPt = Find<TEdit>("edPt");
  QLabel* lbss = Find<QLabel>("lbss");
  TDefEdit* edss = Find<TDefEdit>("edss");
  TEdit* edssGB = Find<TEdit>("edssGB");
  QLabel* lbbs = Find<QLabel>("lbbs");
  TDefEdit* edbs = Find<TDefEdit>("edbs");
  TEdit* edbsGB = Find<TEdit>("edbsGB");
  QLabel* lbPass = Find<QLabel>("lbPass");
  TComboBox* cbPass = Find<TComboBox>("cbPass");
  QLabel* lbat = Find<QLabel>("lbat");
  TComboBox* cbat = Find<TComboBox>("cbat");
  QLabel* linaxes = Find<QLabel>("linaxes");
  TComboBox* cbinaxes = Find<TComboBox>("cbinaxes");
  QCheckBox* cbroate = Find<QCheckBox>("cbroate");
  QToolButton* SBLeft = Find<QToolButton>("SBLeft");
  QToolButton* SBZero = Find<QToolButton>("SBZero");
  QToolButton* SBRight = Find<QToolButton>("SBRight");
  QPushButton* btDo = Find<QPushButton>("btDo");
  QPushButton* Button2 = Find<QPushButton>("Button2");
  QLabel* Label1 = Find<QLabel>("Label1");
  TComboBox* cbScale = Find<TComboBox>("cbScale");
  QPushButton* Button3 = Find<QPushButton>("Button3");
  QFrame* Panel1 = Find<QFrame>("Panel1");
  TPaintBox* PaintBox1 = Find<TPaintBox>("PaintBox1");
  PassBalanceBlock* passBalance = Find<PassBalanceBlock>("passBalance");
  QLabel* partitionOffsetLabel = Find<QLabel>("partitionOffsetLabel");
  QPushButton* btCompare = Find<QPushButton>("btCompare");
  QPushButton* btTable = Find<QPushButton>("btTable");
  QPushButton* btSize = Find<QPushButton>("btSize");
  QCheckBox* cbShiftColumns = Find<QCheckBox>("cbShiftColumns");
  QLabel* lbTubeLength = Find<QLabel>("lbTubeLength");
  QLineEdit* edTubeLength = Find<QLineEdit>("edTubeLength");
  QLabel* areaLabel = Find<QLabel>("areaLabel");
  QCheckBox* cbUTube = Find<QCheckBox>("cbUTube");
  QLineEdit* edBendRadius = Find<QLineEdit>("edBendRadius");
};

inline FormControls ui(const TFormVORN& form) { return FormControls(form); }

struct FormWindow {
  TFormVORN form;
  ScriptedPrompts* prompts = new ScriptedPrompts;  // owned by the form

  FormWindow() { form.SetPrompts(std::unique_ptr<UserPrompts>(prompts)); }

  const QImage& picture() const { return ui(form).PaintBox1->picture(); }
  // Blanks the diagram, so a test can tell whether the next command drew it again.
  void BlankDiagram() { ui(form).PaintBox1->ShowPicture(ui(form).PaintBox1->NewPicture()); }
  bool DiagramIsBlank() const { return picture() == ui(form).PaintBox1->NewPicture(); }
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

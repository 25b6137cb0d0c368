// TDefEdit: an edit box that shows a default text in grey while it holds no value of the user's.
// Entering a box that shows its default empties it; leaving it blank brings the default back.
#pragma once

#include <QColor>
#include <QString>

#include "app/input_edit.h"

namespace ruvo::app {

class TDefEdit : public TEdit {
  Q_OBJECT
  Q_PROPERTY(QString defaultText READ defaultText WRITE SetDefaultText)

 public:
  // Starts with the text and the default "[默认]", in the ordinary text colour.
  explicit TDefEdit(QWidget* parent = nullptr);

  const QString& defaultText() const { return defaultText_; }
  // Stores the default only: the shown text and colour follow at the next focus change. There is no
  // form designer here, so the setter never changes the shown text.
  virtual void SetDefaultText(const QString& text);

  // The font colour: grey while the default is shown, the window-text colour while the user types.
  enum class FontColour { WindowText, GrayText };
  FontColour fontColour() const { return fontColour_; }
  void SetFontColour(FontColour colour);
  // The colour the text is drawn in now.
  QColor textColour() const;

  // Once the window has set the box's properties: the whole exit operation, exited() included.
  void Loaded();

 protected:
  void DoEnter() override;
  void DoExit() override;
  void changeEvent(QEvent* event) override;

 private:
  void ApplyFontColour();

  QString defaultText_;
  FontColour fontColour_ = FontColour::WindowText;
};

}  // namespace ruvo::app

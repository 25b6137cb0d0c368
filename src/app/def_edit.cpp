// The default-text edit box.
#include "app/def_edit.h"

#include <QEvent>
#include <QPalette>

namespace ruvo::app {
namespace {

// Characters of code 32 or less come off both ends, as the layout command trims.
QString TrimmedBlanks(const QString& text) {
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text[first].unicode() <= 32) ++first;
  while (last > first && text[last - 1].unicode() <= 32) --last;
  return text.mid(first, last - first);
}

}  // namespace

TDefEdit::TDefEdit(QWidget* parent) : TEdit(parent) {
  setText(QStringLiteral("[默认]"));
  defaultText_ = QStringLiteral("[默认]");
}

void TDefEdit::SetDefaultText(const QString& text) { defaultText_ = text; }

void TDefEdit::SetFontColour(FontColour colour) {
  fontColour_ = colour;
  ApplyFontColour();
}

QColor TDefEdit::textColour() const { return palette().color(QPalette::Active, QPalette::Text); }

void TDefEdit::ApplyFontColour() {
  // From the application's palette, so a theme change is followed. The grey lies halfway between
  // the text and its ground: plainly lighter than typed text, still easy to read.
  const QPalette standard = QPalette();
  const QColor text = standard.color(QPalette::Active, QPalette::Text);
  const QColor ground = standard.color(QPalette::Active, QPalette::Base);
  const QColor grey((text.red() + ground.red()) / 2, (text.green() + ground.green()) / 2,
                    (text.blue() + ground.blue()) / 2);
  QPalette own = palette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    own.setColor(group, QPalette::Text, fontColour_ == FontColour::GrayText ? grey : text);
  }
  setPalette(own);
}

void TDefEdit::changeEvent(QEvent* event) {
  TEdit::changeEvent(event);
  if (event->type() == QEvent::ApplicationPaletteChange) ApplyFontColour();
}

void TDefEdit::Loaded() { DoExit(); }

void TDefEdit::DoEnter() {
  TEdit::DoEnter();
  SetFontColour(FontColour::WindowText);
  if (text() == defaultText_) setText(QString());
}

void TDefEdit::DoExit() {
  TEdit::DoExit();
  const QString trimmed = TrimmedBlanks(text());
  if (trimmed.isEmpty()) {
    SetFontColour(FontColour::GrayText);
    setText(defaultText_);
  } else if (trimmed == defaultText_) {
    // The default typed with blanks around it counts as the default but keeps its blanks.
    SetFontColour(FontColour::GrayText);
  }
}

}  // namespace ruvo::app

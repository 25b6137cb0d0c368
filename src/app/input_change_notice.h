// The stale-input notice beside 排管: shown while any input differs from the inputs of the layout on
// screen, so no one exports or reads a layout that no longer matches what the boxes say.
#pragma once

#include <QLabel>
#include <QObject>

#include "app/design_document.h"

namespace ruvo::app {

inline constexpr const char* kInputChangedNotice = QT_TRANSLATE_NOOP("FormVORN", "输入已更改，\n按 排管 更新");

class InputChangeNotice : public QObject {
  Q_OBJECT

 public:
  // Adds the notice to `window` (hidden) and follows `document`'s inputs and layouts.
  InputChangeNotice(DesignDocument* document, QWidget* window);

  QLabel* label() const { return label_; }
  // Whether the inputs as they stand would lay out differently from the layout on screen.
  bool InputsDiffer() const;

 private:
  void Check();

  DesignDocument* document_;
  QLabel* label_;
};

}  // namespace ruvo::app

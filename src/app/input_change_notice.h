// The stale-input notice beside 排管: shown while any input differs from the inputs of the layout on
// screen, so no one exports or reads a layout that no longer matches what the boxes say.
#pragma once

#include <QLabel>
#include <QObject>

namespace ruvo::app {

class TFormVORN;

inline constexpr const char* kInputChangedNotice = "输入已更改，\n按 排管 更新";

class InputChangeNotice : public QObject {
  Q_OBJECT

 public:
  // Adds the notice to `form` (hidden) and follows its inputs and layouts.
  explicit InputChangeNotice(TFormVORN* form);

  QLabel* label() const { return label_; }
  // Whether the inputs as they stand would lay out differently from the layout on screen.
  bool InputsDiffer() const;

 private:
  void Check();

  TFormVORN* form_;
  QLabel* label_;
};

}  // namespace ruvo::app

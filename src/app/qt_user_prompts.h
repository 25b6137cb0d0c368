// The window's message boxes and save dialog, as Qt shows them.
#pragma once

#include <QWidget>

#include "app/user_prompts.h"

namespace ruvo::app {

// The caption of every message and error box.
inline constexpr const char* kApplicationTitle = "Ruvo";

class QtUserPrompts : public UserPrompts {
 public:
  // Boxes and dialogs are modal over `owner` (not owned).
  explicit QtUserPrompts(QWidget* owner) : owner_(owner) {}

  void ShowError(const QString& message) override;
  void ShowMessage(const QString& message) override;
  std::optional<QString> AskScriptFileName(const QString& fileName, const QString& folder) override;

 private:
  QWidget* owner_;
};

}  // namespace ruvo::app

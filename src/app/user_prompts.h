// The questions and messages the window puts to the user, behind an interface so tests can answer
// them without a person.
#pragma once

#include <QString>
#include <optional>

namespace ruvo::app {

class UserPrompts {
 public:
  virtual ~UserPrompts() = default;

  // The error box: `message` as given (the caller adds the full stop), the application title as
  // caption, an error icon and OK.
  virtual void ShowError(const QString& message) = 0;
  // A plain message box with OK.
  virtual void ShowMessage(const QString& message) = 0;
  // The save dialog for a script file: opens on `fileName` if set, else in `folder`. Gives the chosen
  // path (with ".scr" added to a bare name; replacing an existing file already agreed to), or nothing
  // when the user cancels.
  virtual std::optional<QString> AskScriptFileName(const QString& fileName, const QString& folder) = 0;
};

}  // namespace ruvo::app

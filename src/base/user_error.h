// The one error type that reaches the user. It carries its message as shown and how it is shown, so
// the window and the CLI present every error by the same rule.
#pragma once

#include <stdexcept>
#include <string>

namespace ruvo {

enum class Presentation {
  // The window's error box: the message with a full stop added (the CLI adds it too).
  ErrorBox,
  // A plain message box with the message as it stands.
  PlainBox,
};

class UserError : public std::runtime_error {
 public:
  explicit UserError(const std::string& message, Presentation presentation = Presentation::ErrorBox)
      : std::runtime_error(message), presentation_(presentation) {}
  explicit UserError(const char* message, Presentation presentation = Presentation::ErrorBox)
      : std::runtime_error(message), presentation_(presentation) {}

  Presentation presentation() const { return presentation_; }
  // The text as shown: what() with the full stop of the error box where it has one.
  std::string shownText() const {
    return presentation_ == Presentation::ErrorBox ? std::string(what()) + '.' : std::string(what());
  }

 private:
  Presentation presentation_;
};

}  // namespace ruvo

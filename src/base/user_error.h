// The one error type that reaches the user: its what() is the message as shown, without the full stop
// that the window's error box and the CLI add.
#pragma once

#include <stdexcept>

namespace ruvo {

class UserError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace ruvo

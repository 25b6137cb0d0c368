// The fault of a design document, as its reader reports it.
#pragma once

#include <stdexcept>
#include <string>

namespace ruvo {

// What is wrong and, for faulty JSON, the line and column (from 1) where the reading stopped; 0 where
// there is no such place (a value of the wrong type names its key instead).
class DesignFormatError : public std::runtime_error {
 public:
  explicit DesignFormatError(const std::string& reason, int line = 0, int column = 0)
      : std::runtime_error(reason), line_(line), column_(column) {}
  int line() const { return line_; }
  int column() const { return column_; }

 private:
  int line_;
  int column_;
};

}  // namespace ruvo

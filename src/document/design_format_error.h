// The fault of a design document, as its reader reports it.
#pragma once

#include "base/strict_json.h"

namespace ruvo {

// What is wrong and, for faulty JSON, the line and column (from 1) where the reading stopped; 0 where
// there is no such place (a value of the wrong type names its key instead). A fault of the JSON
// itself and of what it says, told apart from the data file's.
class DesignFormatError : public JsonFormatError {
 public:
  using JsonFormatError::JsonFormatError;
};

}  // namespace ruvo

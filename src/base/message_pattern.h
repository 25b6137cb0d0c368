// The values of messages made from patterns with placeholders (%1, %2, ...; FormatText in
// base/translation.h): each message is one whole sentence, so a translation may put the values where
// its language wants them.
#pragma once

#include <charconv>
#include <string>

#include "base/translation.h"

namespace ruvo {

// A number of a message as its shortest text that reads back the same, whatever the locale: 4, 12.5.
inline std::string MessageNumber(double value) {
  char buffer[32];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

}  // namespace ruvo

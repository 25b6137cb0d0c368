// The rule sets' names and keys.
#include "standards/standard.h"

namespace ruvo::standards {

// Any value other than Tema is named GB 151.
std::string_view StandardName(Standard standard) { return standard == Standard::Tema ? "TEMA" : "GB 151"; }

std::string_view StandardKey(Standard standard) { return standard == Standard::Tema ? "tema" : "gb151"; }

// Keys are compared exactly, so only "gb151" and "tema" match, and "GB151" gives none.
std::optional<Standard> StandardFromKey(std::string_view key) {
  for (const Standard standard : {Standard::Gb151, Standard::Tema}) {
    if (key == StandardKey(standard)) return standard;
  }
  return std::nullopt;
}

}  // namespace ruvo::standards

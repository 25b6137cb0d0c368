// The rule sets a layout can be checked by: GB 151 (the program's own, and the default) or TEMA.
#pragma once

#include <optional>
#include <string_view>

namespace ruvo::standards {

enum class Standard { Gb151, Tema };

// How the standard is named in the checks' texts and the JSON output: "GB 151", "TEMA".
std::string_view StandardName(Standard standard);
// How ruvo-cli and the design file spell it: "gb151", "tema".
std::string_view StandardKey(Standard standard);
// The standard spelled `key` (as StandardKey gives it, exactly); none for any other text.
std::optional<Standard> StandardFromKey(std::string_view key);

}  // namespace ruvo::standards

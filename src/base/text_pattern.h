// A user-facing text written as one whole pattern with %1 ... %9 for its values, so that it can be
// translated as a sentence rather than glued together from fragments.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace ruvo {

// `pattern` with each %N (N = 1 ... 9) replaced by the N-th of `values`; a %N without a value, and
// any other %, is kept as written.
std::string FillPattern(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace ruvo

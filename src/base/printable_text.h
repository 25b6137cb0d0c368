// A text from a file or the command line, made fit to quote in a message.
#pragma once

#include <string>
#include <string_view>

namespace ruvo {

// `text` with every control character (codes 0 to 31 and 127) written as \u00XX, so that a NUL
// cannot end the message early and a line break or an escape sequence cannot reshape the terminal.
// Everything else, UTF-8 included, stays as it is.
std::string PrintableText(std::string_view text);

}  // namespace ruvo

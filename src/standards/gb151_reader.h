// Reading the data files of the standards (GB 151's and TEMA's): strict JSON of a known format and
// version, every table checked, both through one path that names a fault's file and key.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/user_error.h"
#include "standards/gb151.h"
#include "standards/tema.h"

namespace ruvo::standards {

// The format this program reads; a file of a newer version is refused, never half read.
inline constexpr const char* kGb151Format = "ruvo-gb151";
inline constexpr int kGb151Version = 1;
inline constexpr const char* kTemaFormat = "ruvo-tema";
inline constexpr int kTemaVersion = 1;
// A larger data file is refused before it is parsed: the tables are a few kilobytes.
inline constexpr std::size_t kMaxGb151FileBytes = 1 << 20;

// A data file that cannot be used. The message names the file and the fault's place.
class StandardsDataError : public UserError {
 public:
  using UserError::UserError;
};

// Reads the text of a data file; `name` (a path, or a description of the built-in copy) is only used
// in messages. Throws StandardsDataError for a text larger than kMaxGb151FileBytes, a syntax error (with
// its line and column), a key given twice, a missing or unknown key, a value of the wrong type or out
// of range, a table out of order or of mismatched lengths, another format or a newer version. An
// object may carry a "note" for its readers, which is ignored.
Gb151 ReadGb151(std::string_view text, const std::string& name);

// Reads the text of a TEMA data file as ReadGb151 reads GB 151's, with the same faults and words
// (the messages name "TEMA 数据文件"). Its minimumPitch and uBend tables may have no rows (TEMA states
// a factor only); tieRods' inches are converted to mm with 1 in = 25.4 mm exactly.
Tema ReadTema(std::string_view text, const std::string& name);

}  // namespace ruvo::standards

// The design file (.ruvo): a versioned JSON document of a Design, written through the safe file
// replacement and read strictly: a file is taken whole or refused, never half read.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/user_error.h"
#include "document/design.h"
#include "document/design_format_error.h"

namespace ruvo {

// What the "format" key of every design file says.
inline constexpr const char* kDesignFormatName = "ruvo-design";
// The version this program writes and the newest it reads; raised with every new field
// (design_fields.h). Files of earlier versions read with the defaults of the fields they lack.
inline constexpr int kDesignVersion = 4;
// The version of a design whose keys of version 4 all hold their defaults, and so are not written: such
// a file keeps the bytes an earlier program wrote, and that program still opens it.
inline constexpr int kDesignVersionOfDefaults = 3;
// A larger file is refused before it is parsed.
inline constexpr std::size_t kMaxDesignFileBytes = 16 * 1024 * 1024;
inline constexpr const char* kDesignFileSuffix = "ruvo";

// The document: JSON indented by two blanks, keys in the order of design_fields.h, texts in UTF-8,
// ending in a newline. Throws DesignFormatError for a text that is not UTF-8 (JSON cannot hold it), a
// partition offset that is not finite or a value the reader refuses (value_rules.h).
std::string DesignText(const Design& design);

// Reads a document: a JSON object with "format" "ruvo-design", a whole "version" from 1 to
// kDesignVersion and the fields of design_fields.h, each of its type, none twice, none of a later
// version than the document's and no other, each bounded value within its rule (value_rules.h, the
// rules of ruvo-cli's options too). Throws DesignFormatError with the line and column of faulty JSON,
// else naming the key ("tubeSheet.tieRods.count 应为 ...").
Design DesignFromText(std::string_view text);

// A design file that cannot be read: the message names the file and, where there is one, the line and
// column, e.g. `无法打开设计文件 "a.ruvo"：第 3 行第 1 列：文件不完整`.
class DesignFileError : public UserError {
 public:
  using UserError::UserError;
};

// A value of the design file at `path` that is refused once read, when it is used (an input the layout
// cannot take): the message names the file and the key, e.g.
// `无法打开设计文件 "a.ruvo"：inputs.Ds：壳内径不能超过 4200 mm`.
DesignFileError DesignValueRefused(const std::string& path, const std::string& key, const std::string& reason);

// Reads the design file at `path`: a regular file of at most kMaxDesignFileBytes. Throws
// DesignFileError for a file that cannot be opened or read, is too large or is not a valid design.
Design ReadDesignFile(const std::string& path);

// Writes `design` to `path` by WriteFileReplacing: an earlier file stays whole if anything fails.
// Throws DesignFileError naming the file for a design that cannot be written as JSON and for a failed
// write (`无法保存设计文件 "a.ruvo"：Disk full`).
void WriteDesignFile(const std::string& path, const Design& design);

}  // namespace ruvo

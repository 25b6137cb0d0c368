// Reading the program's own JSON files (the design file, the GB 151 data file) strictly, with faults
// in the reader's words and places.
#pragma once

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

namespace ruvo {

// What is wrong with the text as JSON and the line and column (from 1, in bytes) where the reading
// stopped; 0 where there is no such place (a key given twice, nesting too deep).
class JsonFormatError : public std::runtime_error {
 public:
  explicit JsonFormatError(const std::string& reason, int line = 0, int column = 0)
      : std::runtime_error(reason), line_(line), column_(column) {}
  int line() const { return line_; }
  int column() const { return column_; }

 private:
  int line_;
  int column_;
};

// Parses `text` as JSON, refusing a key given twice in one object and nesting deeper than `maxDepth`
// before it costs memory. Throws JsonFormatError, its reason in the current language: "文件不完整",
// "不是有效的 JSON" (with the place), "数超出范围" (a number beyond a double, such as 1e999), "嵌套过深",
// "键 K 出现了两次".
nlohmann::json ParseStrictJson(std::string_view text, int maxDepth);

}  // namespace ruvo

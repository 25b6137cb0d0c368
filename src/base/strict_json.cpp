// The strict JSON parse: nlohmann-json's parser with a callback that refuses repeated keys and depth.
#include "base/strict_json.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "base/printable_text.h"
#include "base/translation.h"

namespace ruvo {
namespace {

constexpr TranslatableText kTooDeep = RUVO_TEXT("Json", "嵌套过深");
// %1: the key.
constexpr TranslatableText kKeyTwice = RUVO_TEXT("Json", "键 %1 出现了两次");
constexpr TranslatableText kIncomplete = RUVO_TEXT("Json", "文件不完整");
constexpr TranslatableText kNotJson = RUVO_TEXT("Json", "不是有效的 JSON");
constexpr TranslatableText kNumberOutOfRange = RUVO_TEXT("Json", "数超出范围");

// The line and column (from 1, in bytes) of the byte at `offset` (from 0).
std::pair<int, int> PlaceOf(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  const std::string_view before = text.substr(0, offset);
  const std::size_t lineStart = before.rfind('\n');
  const auto line = 1 + std::count(before.begin(), before.end(), '\n');
  const std::size_t column = lineStart == std::string_view::npos ? offset + 1 : offset - lineStart;
  return {static_cast<int>(line), static_cast<int>(column)};
}

}  // namespace

nlohmann::json ParseStrictJson(std::string_view text, int maxDepth) {
  std::vector<std::set<std::string>> keys;  // the keys seen so far in each open object
  auto check = [&keys, maxDepth](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
    using Event = nlohmann::json::parse_event_t;
    if ((event == Event::object_start || event == Event::array_start) && depth >= maxDepth) {
      throw JsonFormatError(kTooDeep.text());
    }
    if (event == Event::object_start) keys.emplace_back();
    if (event == Event::object_end && !keys.empty()) keys.pop_back();
    if (event == Event::key && !keys.empty() && !keys.back().insert(parsed.get<std::string>()).second) {
      throw JsonFormatError(FormatText(kKeyTwice, {PrintableText(parsed.get<std::string>())}));
    }
    return true;
  };
  try {
    return nlohmann::json::parse(text.begin(), text.end(), check);
  } catch (const nlohmann::json::parse_error& error) {
    // error.byte counts from 1 and points at the byte that stopped the reading; past the last one
    // when the text ended first.
    const std::size_t offset = error.byte > 0 ? error.byte - 1 : 0;
    const auto [line, column] = PlaceOf(text, offset);
    const bool ended = offset >= text.size() || std::string_view(error.what()).find("unexpected end of input") !=
                                                    std::string_view::npos;
    throw JsonFormatError((ended ? kIncomplete : kNotJson).text(), line, column);
  } catch (const nlohmann::json::out_of_range&) {
    throw JsonFormatError(kNumberOutOfRange.text());  // a number beyond double, such as 1e999
  }
}

}  // namespace ruvo

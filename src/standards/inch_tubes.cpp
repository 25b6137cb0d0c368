// Reading the table of inch tubes and finding a size and a gauge in it.
#include "standards/inch_tubes.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "base/strict_json.h"
#include "standards/data_texts.h"
#include "standards/gb151_reader.h"

namespace ruvo::standards {

// The bytes of data/inch_tubes.json as built into the program, together with their length.
extern const unsigned char kBuiltInInchTubes[];
extern const std::size_t kBuiltInInchTubes_size;

namespace {

using Json = nlohmann::json;

// Nesting deeper than this is refused while parsing.
constexpr int kMaxDepth = 8;

constexpr TranslatableText kBuiltInInchTubesName = RUVO_TEXT("DataFile", "(内置) data/inch_tubes.json");

// Every fault names the file and says what is wrong, thrown as StandardsDataError.
[[noreturn]] void Refuse(const std::string& name, const std::string& what) {
  throw StandardsDataError(FormatText(data_texts::kInchTubeFault, {name, what}));
}

// Also refuses a value that is not an object, so a row given as a number is reported as missing
// its key.
const Json& Member(const Json& object, const char* key, const std::string& name) {
  if (!object.is_object() || !object.contains(key)) Refuse(name, std::string(key) + " " + data_texts::kMissing);
  return object.at(key);
}

double PositiveMember(const Json& object, const char* key, const std::string& name) {
  const Json& value = Member(object, key, name);
  // The negated comparison refuses NaN along with 0 and negatives, and isfinite refuses infinity.
  if (!value.is_number() || !(value.get<double>() > 0) || !std::isfinite(value.get<double>())) {
    Refuse(name, std::string(key) + " " + data_texts::kShouldBePositive);
  }
  return value.get<double>();
}

}  // namespace

InchTubes ReadInchTubes(std::string_view text, const std::string& name) {
  Json document;
  try {
    document = ParseStrictJson(text, kMaxDepth);
  } catch (const JsonFormatError& e) {
    Refuse(name, e.what());
  }
  // A missing format is read as empty text, so it is refused in the same way as another format.
  if (!document.is_object() || document.value("format", "") != "ruvo-inch-tubes") Refuse(name, data_texts::kNotInchTubeFile.text());
  InchTubes tubes;
  for (const Json& row : Member(Member(document, "sizes", name), "table", name)) {
    const Json& label = Member(row, "name", name);
    if (!label.is_string()) Refuse(name, "sizes.table.name " + data_texts::kShouldBeText);
    tubes.sizes.push_back({label.get<std::string>(), PositiveMember(row, "od", name)});
  }
  const Json& gauges = Member(document, "gauges", name);
  for (const Json& row : Member(gauges, "table", name)) {
    const Json& bwg = Member(row, "bwg", name);
    if (!bwg.is_number_integer()) Refuse(name, "gauges.table.bwg " + data_texts::kShouldBeInteger);
    tubes.gauges.push_back({bwg.get<int>(), PositiveMember(row, "wall", name)});
  }
  const Json& remark = Member(gauges, "remark", name);
  // remark must be present, but a value that is not text leaves gaugeRemark empty.
  if (remark.is_string()) tubes.gaugeRemark = remark.get<std::string>();
  // Emptiness is checked after both tables are read, so a faulty row is reported first.
  if (tubes.sizes.empty() || tubes.gauges.empty()) Refuse(name, data_texts::kEmptyTable.text());
  return tubes;
}

const InchTubes& InchTubeValues() {
  // A static local, read on the first call only; if that read throws, the next call tries again.
  static const InchTubes tubes = ReadInchTubes(
      {reinterpret_cast<const char*>(kBuiltInInchTubes), kBuiltInInchTubes_size}, kBuiltInInchTubesName.text());
  return tubes;
}

// Matches by name after hyphens are turned into blanks, so "1-1/4" finds "1 1/4". It also matches
// by decimal when the whole typed text parses as a number: "0.75" matches an od of exactly 0.75,
// while "3/4" parses only its "3" and so is matched by name alone. The first size that matches is
// returned.
const InchTubeSize* FindInchTube(const InchTubes& tubes, std::string_view typed) {
  std::string name(typed);
  for (char& c : name) {
    if (c == '-') c = ' ';
  }
  double decimal = 0;
  const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), decimal);
  const bool isDecimal = !typed.empty() && error == std::errc{} && end == typed.data() + typed.size();
  for (const InchTubeSize& size : tubes.sizes) {
    if (size.name == name || (isDecimal && size.od == decimal)) return &size;
  }
  return nullptr;
}

const WireGauge* FindWireGauge(const InchTubes& tubes, int bwg) {
  for (const WireGauge& gauge : tubes.gauges) {
    if (gauge.bwg == bwg) return &gauge;
  }
  return nullptr;
}

// Fixed notation without a precision gives the shortest text that reads back as the same value. A
// value too long for the buffer gives empty text.
std::string InchDecimalText(double inches) {
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, inches, std::chars_format::fixed);
  return error == std::errc{} ? std::string(buffer, end) : std::string();
}

}  // namespace ruvo::standards

// The strict field reader and the field writer of design documents.
#include "document/json_fields.h"

#include <cmath>
#include <limits>
#include <utility>

#include "base/printable_text.h"
#include "base/translation.h"

namespace ruvo {
namespace {

// %1: the key, with the path of the objects around it.
constexpr TranslatableText kNotFinite = RUVO_TEXT("DesignFile", "%1 不是有限的数");
// %1 is the path of a group, an optional group or a list item whose value is not a JSON object.
// The document itself has no path, so it gets kFileNotAnObject instead.
constexpr TranslatableText kNotAnObject = RUVO_TEXT("DesignFile", "%1 应为对象");
constexpr TranslatableText kFileNotAnObject = RUVO_TEXT("DesignFile", "文件内容不是 JSON 对象");
// Used when a whole number does not fit in an int, whether it is above the maximum or below the
// minimum.
constexpr TranslatableText kBeyondWholeNumbers = RUVO_TEXT("DesignFile", "%1 超出整数范围");
// %1 is a key found in the file that no description named; RefuseUnnamedKeys passes it through
// PrintableText.
constexpr TranslatableText kUnknownKey = RUVO_TEXT("DesignFile", "未知的键 %1");
// %1 the key, %2 the version that brought it, %3 the file's.
constexpr TranslatableText kKeyOfLaterVersion = RUVO_TEXT("DesignFile", "%1 属于格式版本 %2，而文件是版本 %3");
// A value of the wrong type, %1 its key.
constexpr TranslatableText kExpectedText = RUVO_TEXT("DesignFile", "%1 应为文字");
constexpr TranslatableText kExpectedWholeNumber = RUVO_TEXT("DesignFile", "%1 应为整数");
constexpr TranslatableText kExpectedTrueOrFalse = RUVO_TEXT("DesignFile", "%1 应为 true 或 false");
constexpr TranslatableText kExpectedNumber = RUVO_TEXT("DesignFile", "%1 应为数");
constexpr TranslatableText kExpectedCharacter = RUVO_TEXT("DesignFile", "%1 应为一个字符");
// Each list of names repeats what the writer puts for that choice, so a saved file reads back.
constexpr TranslatableText kExpectedDrillingPath = RUVO_TEXT("DesignFile", "%1 应为“rows”或“serpentine”");
constexpr TranslatableText kExpectedDrillingOrigin = RUVO_TEXT("DesignFile", "%1 应为“centre”“lower-left”或“upper-left”");
constexpr TranslatableText kExpectedFluid = RUVO_TEXT("DesignFile", "%1 应为“clean”“liquid”或“two-phase”");
constexpr TranslatableText kExpectedHoleKind = RUVO_TEXT("DesignFile", "%1 应为“tube”“tie-rod”“plugged”或“removed”");
constexpr TranslatableText kExpectedSide = RUVO_TEXT("DesignFile", "%1 应为“top”或“bottom”");
constexpr TranslatableText kExpectedUnit = RUVO_TEXT("DesignFile", "%1 应为“mm”或“in”");
constexpr TranslatableText kExpectedStandard = RUVO_TEXT("DesignFile", "%1 应为“gb151”或“tema”");
constexpr TranslatableText kExpectedOrientation = RUVO_TEXT("DesignFile", "%1 应为“horizontal”或“vertical”");

}  // namespace

// Refused before assigning, so the object never holds NaN or infinity. The message names only the
// key, since the writer has no path.
void JsonFieldWriter::Field(const char* key, double value) {
  if (!std::isfinite(value)) throw DesignFormatError(FormatText(kNotFinite, {key}));
  object_[key] = value;
}

// The key is always written, null when empty. This overload does not consume a pending WhenSet.
void JsonFieldWriter::Field(const char* key, const std::optional<int>& value) {
  if (value) {
    object_[key] = *value;
  } else {
    object_[key] = nullptr;
  }
}

void JsonFieldWriter::Field(const char* key, const std::optional<double>& value) {
  // Clearing whenSet_ here makes WhenSet apply to this one field. After WhenSet(4), the value 2.5
  // is written and the version is raised to 4. After WhenSet(4), an empty value leaves the key out
  // and keeps the version. Without WhenSet, an empty value writes null.
  const int whenSet = std::exchange(whenSet_, 0);
  if (value) {
    Field(key, *value);
    Raise(whenSet);
  } else if (whenSet == 0) {
    object_[key] = nullptr;
  }
}

void JsonFieldWriter::Field(const char* key, NozzleFluid value) { object_[key] = NameOf(value); }

void JsonFieldWriter::Field(const char* key, LengthUnit value) {
  object_[key] = UnitName(value);
}

void JsonFieldWriter::Field(const char* key, HoleKind value) { object_[key] = std::string(HoleKindName(value)); }

void JsonFieldWriter::Field(const char* key, NozzleSide value) {
  object_[key] = value == NozzleSide::Top ? "top" : "bottom";
}

void JsonFieldWriter::Field(const char* key, BaffleCutOrientation value) {
  object_[key] = value == BaffleCutOrientation::Horizontal ? "horizontal" : "vertical";
}

// Every reader starts by checking that its value is an object, so a list item such as 5 is refused
// here, naming "key[0]".
JsonFieldReader::JsonFieldReader(const nlohmann::json& object, std::string path, int version)
    : object_(object), path_(std::move(path)), version_(version) {
  if (!object_.is_object()) {
    throw DesignFormatError(path_.empty() ? std::string(kFileNotAnObject.text()) : FormatText(kNotAnObject, {path_}));
  }
}

// For path "tubeSheet" and key "count" this gives "tubeSheet.count"; at the root it gives just
// "count".
std::string JsonFieldReader::PathOf(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }

DesignFormatError JsonFieldReader::WrongType(const char* key, const TranslatableText& expected) const {
  return DesignFormatError(FormatText(expected, {PathOf(key)}));
}

// The key is recorded as named even when it is absent, so RefuseUnnamedKeys accepts every
// described key. The version check applies only to a present key, so a missing later key simply
// keeps its default. With Since(4) and a version-3 document holding the key, the read is refused.
const nlohmann::json* JsonFieldReader::Find(const char* key) {
  named_.insert(key);
  // since_ is cleared on each lookup, so a Since covers only the next key.
  const int since = std::exchange(since_, 0);
  const auto found = object_.find(key);
  if (found == object_.end()) return nullptr;
  if (since > version_) {
    throw DesignFormatError(FormatText(kKeyOfLaterVersion, {PathOf(key), std::to_string(since), std::to_string(version_)}));
  }
  return &*found;
}

void JsonFieldReader::Field(const char* key, std::string& value) {
  if (const nlohmann::json* json = Find(key)) {
    if (!json->is_string()) throw WrongType(key, kExpectedText);
    value = json->get<std::string>();
  }
}

// A number parsed as unsigned is checked against the int maximum only; a signed one is checked
// against both bounds. For example, 3000000000 is refused as beyond whole numbers, -1 is read, and
// 2.0 is refused as the wrong type.
void JsonFieldReader::Field(const char* key, int& value) {
  if (const nlohmann::json* json = Find(key)) {
    // A float such as 1.0 is refused too: an item index or a count is written whole.
    bool fits = false;
    if (json->is_number_unsigned()) {
      fits = json->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    } else if (json->is_number_integer()) {
      const std::int64_t whole = json->get<std::int64_t>();
      fits = whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max();
    } else {
      throw WrongType(key, kExpectedWholeNumber);
    }
    if (!fits) throw DesignFormatError(FormatText(kBeyondWholeNumbers, {PathOf(key)}));
    value = json->get<int>();
  }
}

void JsonFieldReader::Field(const char* key, bool& value) {
  if (const nlohmann::json* json = Find(key)) {
    if (!json->is_boolean()) throw WrongType(key, kExpectedTrueOrFalse);
    value = json->get<bool>();
  }
}

void JsonFieldReader::Field(const char* key, double& value) {
  if (const nlohmann::json* json = Find(key)) {
    // is_number accepts integers as well as floats, so 3 reads as 3.0.
    if (!json->is_number()) throw WrongType(key, kExpectedNumber);
    const double number = json->get<double>();
    // This guards against any parsed number that is not a finite double.
    if (!std::isfinite(number)) throw DesignFormatError(FormatText(kNotFinite, {PathOf(key)}));
    value = number;
  }
}

void JsonFieldReader::Field(const char* key, char& value) {
  if (const nlohmann::json* json = Find(key)) {
    // The size is counted in bytes, so a character that takes more than one byte in UTF-8 is
    // refused.
    if (!json->is_string() || json->get_ref<const std::string&>().size() != 1) throw WrongType(key, kExpectedCharacter);
    value = json->get_ref<const std::string&>()[0];
  }
}

namespace {

// A name of `Choice` read by `named`, else the refusal that lists the names.
template <typename Choice, typename Named>
bool ReadChoice(const nlohmann::json& json, Choice& value, Named named) {
  // A value that is not a string or not a known name returns false and leaves `value` untouched.
  // The caller then throws the message listing the accepted names.
  if (!json.is_string()) return false;
  const std::optional<Choice> choice = named(json.get_ref<const std::string&>());
  if (!choice) return false;
  value = *choice;
  return true;
}

}  // namespace

void JsonFieldReader::Field(const char* key, DrillingPath& value) {
  if (const nlohmann::json* json = Find(key)) {
    if (!ReadChoice(*json, value, DrillingPathNamed)) throw WrongType(key, kExpectedDrillingPath);
  }
}

void JsonFieldReader::Field(const char* key, DrillingOrigin& value) {
  if (const nlohmann::json* json = Find(key)) {
    if (!ReadChoice(*json, value, DrillingOriginNamed)) throw WrongType(key, kExpectedDrillingOrigin);
  }
}

// Find runs twice: here, and again inside Field. The first lookup consumes since_, so the version
// check happens once, and adding the key to named_ a second time changes nothing.
template <typename T>
void JsonFieldReader::Nullable(const char* key, std::optional<T>& value) {
  const nlohmann::json* json = Find(key);
  if (json == nullptr) return;
  if (json->is_null()) {
    value.reset();
    return;
  }
  // Reading into a fresh T means a failed read leaves `value` unchanged.
  T read{};
  Field(key, read);
  value = read;
}

void JsonFieldReader::Field(const char* key, std::optional<int>& value) { Nullable(key, value); }

void JsonFieldReader::Field(const char* key, std::optional<double>& value) { Nullable(key, value); }

void JsonFieldReader::Field(const char* key, NozzleFluid& value) {
  if (const nlohmann::json* json = Find(key)) {
    if (!ReadChoice(*json, value, NozzleFluidNamed)) throw WrongType(key, kExpectedFluid);
  }
}

void JsonFieldReader::Field(const char* key, LengthUnit& value) {
  if (const nlohmann::json* json = Find(key)) {
    if (!ReadChoice(*json, value, LengthUnitNamed)) throw WrongType(key, kExpectedUnit);
  }
}

void JsonFieldReader::Field(const char* key, standards::Standard& value) {
  if (const nlohmann::json* json = Find(key)) {
    if (!ReadChoice(*json, value, standards::StandardFromKey)) throw WrongType(key, kExpectedStandard);
  }
}

void JsonFieldReader::Field(const char* key, HoleKind& value) {
  if (const nlohmann::json* json = Find(key)) {
    if (!ReadChoice(*json, value, ParseHoleKind)) throw WrongType(key, kExpectedHoleKind);
  }
}

void JsonFieldReader::Field(const char* key, NozzleSide& value) {
  // The accepted names are the same texts the writer puts for NozzleSide.
  const auto named = [](std::string_view name) -> std::optional<NozzleSide> {
    if (name == "top") return NozzleSide::Top;
    if (name == "bottom") return NozzleSide::Bottom;
    return std::nullopt;
  };
  if (const nlohmann::json* json = Find(key)) {
    if (!ReadChoice(*json, value, named)) throw WrongType(key, kExpectedSide);
  }
}

void JsonFieldReader::Field(const char* key, BaffleCutOrientation& value) {
  // The accepted names are the same texts the writer puts for BaffleCutOrientation.
  const auto named = [](std::string_view name) -> std::optional<BaffleCutOrientation> {
    if (name == "horizontal") return BaffleCutOrientation::Horizontal;
    if (name == "vertical") return BaffleCutOrientation::Vertical;
    return std::nullopt;
  };
  if (const nlohmann::json* json = Find(key)) {
    if (!ReadChoice(*json, value, named)) throw WrongType(key, kExpectedOrientation);
  }
}

// This must run after every Field, Object and List of this object has been called. Before that,
// keys not yet read would count as unknown. nlohmann::json keeps its keys sorted, so the first
// unknown key in sorted order is the one reported.
void JsonFieldReader::RefuseUnnamedKeys() const {
  for (const auto& [key, value] : object_.items()) {
    if (named_.count(key) == 0) throw DesignFormatError(FormatText(kUnknownKey, {PrintableText(PathOf(key))}));
  }
}

}  // namespace ruvo

// Reading and writing the fields of a JSON document by one description of them (design_fields.h):
// the writer puts each field in the order described, the reader takes each strictly, by its type.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/length_unit.h"
#include "base/translation.h"
#include "built/hole_kind.h"
#include "built/tube_sheet_edits.h"
#include "document/design_format_error.h"
#include "built/drilling_order.h"
#include "standards/standard.h"

namespace ruvo {

// Writes the fields described into a JSON object, in that order.
class JsonFieldWriter {
 public:
  // `version`, where given, is raised to the version of each key written only when set (WhenSet).
  explicit JsonFieldWriter(nlohmann::ordered_json& object, int* version = nullptr) : object_(object), version_(version) {
    object_ = nlohmann::ordered_json::object();
  }

  // The writer puts every field of this version's documents.
  JsonFieldWriter& Since(int /*version*/) { return *this; }
  // The next Field (of an optional value) or Object is written only when set (a group only when one of
  // its fields is), raising the document's version to `version`.
  JsonFieldWriter& WhenSet(int version) {
    whenSet_ = version;
    return *this;
  }

  void Field(const char* key, const std::string& value) { object_[key] = value; }
  void Field(const char* key, int value) { object_[key] = value; }
  void Field(const char* key, bool value) { object_[key] = value; }
  // Throws DesignFormatError for a value that is not finite: JSON has no such number.
  void Field(const char* key, double value);
  void Field(const char* key, char value) { object_[key] = std::string(1, value); }
  // A choice by its name: "rows", "serpentine"; "centre", "lower-left", "upper-left".
  void Field(const char* key, DrillingPath value) { object_[key] = NameOf(value); }
  void Field(const char* key, DrillingOrigin value) { object_[key] = NameOf(value); }

  void Field(const char* key, const std::optional<int>& value);  // null when absent
  void Field(const char* key, const std::optional<double>& value);  // null when absent; left out after WhenSet
  void Field(const char* key, HoleKind value);    // its name: "tube", "tie-rod", "plugged", "removed"
  void Field(const char* key, NozzleSide value);  // "top", "bottom"
  void Field(const char* key, BaffleCutOrientation value);  // "horizontal", "vertical"
  void Field(const char* key, NozzleFluid value);  // "clean", "liquid", "two-phase"
  // "mm" or "in".
  void Field(const char* key, LengthUnit value);
  void Field(const char* key, standards::Standard value) { object_[key] = std::string(standards::StandardKey(value)); }

  // A field left out while it holds `usual`, its default: a key that only the designs using it hold, so
  // that the others keep their bytes (design_file.h: and their version).
  // After WhenSet, the version is raised only when the field is written.
  template <typename Value>
  void FieldUnlessUsual(const char* key, const Value& value, const Value& usual) {
    const int whenSet = std::exchange(whenSet_, 0);
    if (value == usual) return;
    Field(key, value);
    Raise(whenSet);
  }

  // A group that may be absent: null when it is.
  template <typename Value, typename Describe>
  void Optional(const char* key, const std::optional<Value>& value, Describe&& describe) {
    if (!value) {
      object_[key] = nullptr;
      return;
    }
    nlohmann::ordered_json group;
    JsonFieldWriter writer(group);
    describe(writer, *value);
    object_[key] = std::move(group);
  }

  template <typename Describe>
  void Object(const char* key, Describe&& describe) {
    const int whenSet = std::exchange(whenSet_, 0);
    nlohmann::ordered_json group;
    JsonFieldWriter writer(group, version_);
    describe(writer);
    if (whenSet > 0 && group.empty()) return;
    Raise(whenSet);
    object_[key] = std::move(group);
  }

  template <typename Record, typename Describe>
  void List(const char* key, const std::vector<Record>& records, Describe&& describe) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Record& record : records) {
      nlohmann::ordered_json item;
      JsonFieldWriter writer(item);
      describe(writer, record);
      list.push_back(std::move(item));
    }
    object_[key] = std::move(list);
  }

 private:
  void Raise(int version) {
    if (version_ != nullptr && version > *version_) *version_ = version;
  }

  nlohmann::ordered_json& object_;
  int* version_;
  int whenSet_ = 0;  // the version WhenSet named for the next field, 0: none
};

// Reads the fields described from a JSON object. A key that is missing leaves its member as it is (its
// default); a value of another type is refused, and so is a key that nothing described (after
// RefuseUnnamedKeys), and so is a key that came with a later version than the document's (see Since).
// Every refusal is a DesignFormatError naming the key's path ("inputs.Ds").
class JsonFieldReader {
 public:
  // `path` names the object in messages: "" for the document itself. `version` is the document's.
  JsonFieldReader(const nlohmann::json& object, std::string path, int version = kEveryVersion);

  // The document's format version, once it is known: what Since compares with.
  void SetDocumentVersion(int version) { version_ = version; }
  // The next Field, Object, Optional or List names a key that came with `version`: a document of an
  // earlier version that holds it is refused, naming the key. `fields.Since(2).Field("x", ...)`.
  JsonFieldReader& Since(int version) {
    since_ = version;
    return *this;
  }
  // As Since: what the writer leaves out when not set reads as not set.
  JsonFieldReader& WhenSet(int version) { return Since(version); }

  void Field(const char* key, std::string& value);
  void Field(const char* key, int& value);  // a whole number within int
  void Field(const char* key, bool& value);
  void Field(const char* key, double& value);  // any JSON number
  void Field(const char* key, char& value);    // a text of one byte
  void Field(const char* key, DrillingPath& value);    // one of the names NameOf gives
  void Field(const char* key, DrillingOrigin& value);
  void Field(const char* key, std::optional<int>& value);  // null, or a whole number within int
  void Field(const char* key, std::optional<double>& value);  // null, or any JSON number
  void Field(const char* key, HoleKind& value);    // "tube", "tie-rod", "plugged" or "removed"
  void Field(const char* key, NozzleSide& value);  // "top" or "bottom"
  void Field(const char* key, BaffleCutOrientation& value);  // "horizontal" or "vertical"
  void Field(const char* key, NozzleFluid& value);  // "clean", "liquid" or "two-phase"
  void Field(const char* key, LengthUnit& value);  // "mm" or "in"
  void Field(const char* key, standards::Standard& value);  // "gb151" or "tema"
  // Absent: the default; present, whatever it holds, as Field reads it.
  template <typename Value>
  void FieldUnlessUsual(const char* key, Value& value, const Value& /*usual*/) {
    Field(key, value);
  }

  // null: absent; an object: the group, read from its default.
  template <typename Value, typename Describe>
  void Optional(const char* key, std::optional<Value>& value, Describe&& describe) {
    const nlohmann::json* json = Find(key);
    if (json == nullptr) return;
    if (json->is_null()) {
      value.reset();
      return;
    }
    Value read{};
    JsonFieldReader group(*json, PathOf(key), version_);
    describe(group, read);
    group.RefuseUnnamedKeys();
    value = std::move(read);
  }

  template <typename Describe>
  void Object(const char* key, Describe&& describe) {
    if (const nlohmann::json* value = Find(key)) {
      JsonFieldReader group(*value, PathOf(key), version_);
      describe(group);
      group.RefuseUnnamedKeys();
    }
  }

  // The list replaces `records` whole; each record starts from its default.
  template <typename Record, typename Describe>
  void List(const char* key, std::vector<Record>& records, Describe&& describe) {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return;
    if (!value->is_array()) throw WrongType(key, kListType);
    std::vector<Record> read;
    read.reserve(value->size());
    for (size_t i = 0; i < value->size(); ++i) {
      Record record;
      JsonFieldReader item((*value)[i], PathOf(key) + "[" + std::to_string(i) + "]", version_);
      describe(item, record);
      item.RefuseUnnamedKeys();
      read.push_back(std::move(record));
    }
    records = std::move(read);
  }

  // Throws for the first key of the object that no Field, Object or List named.
  void RefuseUnnamedKeys() const;

 private:
  static constexpr int kEveryVersion = 1 << 30;  // a document that may hold every key
  static constexpr TranslatableText kListType = RUVO_TEXT("DesignFile", "%1 应为列表");
  const nlohmann::json* Find(const char* key);
  // null as none, else read as a T by its Field.
  template <typename T>
  void Nullable(const char* key, std::optional<T>& value);
  std::string PathOf(const std::string& key) const;
  // `expected`: the refusal, %1 the key.
  DesignFormatError WrongType(const char* key, const TranslatableText& expected) const;

  const nlohmann::json& object_;
  std::string path_;
  int version_;
  int since_ = 0;  // the version of the key the next Find looks up, set by Since
  std::set<std::string> named_;
};

}  // namespace ruvo

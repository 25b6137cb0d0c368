// The data files' reader, shared by the GB 151 and the TEMA file: every object is read through one
// Fields cursor that knows the object's path, so a fault is reported with the key that holds it; keys
// nobody asked for are faults too. Private to the standards layer (nlohmann/json stays inside it).
#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "standards/data_texts.h"
#include "standards/gb151.h"

namespace ruvo::standards::data_fields {

using Json = nlohmann::json;

class Fault {
 public:
  Fault(std::string path, std::string what) : path_(std::move(path)), what_(std::move(what)) {}
  // A fault in the words of the current language.
  Fault(std::string path, const TranslatableText& what) : path_(std::move(path)), what_(what.text()) {}
  const std::string& path() const { return path_; }
  const std::string& what() const { return what_; }

 private:
  std::string path_;
  std::string what_;
};

// The keys of one object, read in any order; Finish() refuses the ones left over.
class Fields {
 public:
  Fields(const Json& object, std::string path) : object_(object), path_(std::move(path)) {
    if (!object_.is_object()) throw Fault(path_, data_texts::kShouldBeObject);
  }

  const Json& Get(const std::string& key) {
    read_.insert(key);
    const auto it = object_.find(key);
    if (it == object_.end()) throw Fault(Path(key), data_texts::kMissing);
    return *it;
  }
  std::string Path(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }

  std::string Text(const std::string& key) {
    const Json& value = Get(key);
    if (!value.is_string()) throw Fault(Path(key), data_texts::kShouldBeText);
    return value.get<std::string>();
  }
  double Positive(const std::string& key) { return PositiveNumber(Get(key), Path(key)); }
  double NonNegative(const std::string& key) {
    const Json& value = Get(key);
    if (!value.is_number()) throw Fault(Path(key), data_texts::kShouldBeNumber);
    const double number = value.get<double>();
    if (!(std::isfinite(number) && number >= 0)) throw Fault(Path(key), data_texts::kShouldNotBeNegative);
    return number;
  }
  int Count(const std::string& key) { return PositiveCount(Get(key), Path(key)); }
  bool Flag(const std::string& key) {
    const Json& value = Get(key);
    if (!value.is_boolean()) throw Fault(Path(key), data_texts::kShouldBeFlag);
    return value.get<bool>();
  }
  Fields Object(const std::string& key) { return Fields(Get(key), Path(key)); }
  const Json& Array(const std::string& key) {
    const Json& value = Get(key);
    if (!value.is_array() || value.empty()) throw Fault(Path(key), data_texts::kShouldBeNonEmptyArray);
    return value;
  }
  // An array that may be empty: a table the standard does not have.
  const Json& List(const std::string& key) {
    const Json& value = Get(key);
    if (!value.is_array()) throw Fault(Path(key), data_texts::kShouldBeArray);
    return value;
  }

  void Finish() const {
    for (const auto& [key, value] : object_.items()) {
      if (key != "note" && !read_.contains(key)) throw Fault(Path(key), data_texts::kUnknownKey);
    }
  }

  static double PositiveNumber(const Json& value, const std::string& path) {
    if (!value.is_number()) throw Fault(path, data_texts::kShouldBeNumber);
    const double number = value.get<double>();
    if (!(std::isfinite(number) && number > 0)) throw Fault(path, data_texts::kShouldBePositive);
    return number;
  }
  static int PositiveCount(const Json& value, const std::string& path) {
    if (!value.is_number_integer() || value.get<long long>() < 1 || value.get<long long>() > 1000000) {
      throw Fault(path, data_texts::kShouldBeCount);
    }
    return value.get<int>();
  }

 private:
  const Json& object_;
  std::string path_;
  std::set<std::string> read_;
};

inline std::string Item(const std::string& path, size_t i) { return path + "[" + std::to_string(i) + "]"; }

// The array `key` of `fields`, every item a number above 0.
inline std::vector<double> PositiveNumbers(Fields& fields, const std::string& key) {
  const Json& items = fields.Array(key);
  std::vector<double> numbers;
  for (size_t i = 0; i < items.size(); ++i) numbers.push_back(Fields::PositiveNumber(items[i], Item(fields.Path(key), i)));
  return numbers;
}

inline void RequireAscending(const std::vector<double>& values, const std::string& path) {
  for (size_t i = 1; i < values.size(); ++i) {
    if (!(values[i - 1] < values[i])) throw Fault(Item(path, i), data_texts::kShouldExceedPrevious);
  }
}

// Whether a table may have no rows, for a standard that has none and states a factor instead.
enum class Rows { Required, MayBeNone };

// The tables of the same idea in both files.
MinimumPitchTable ReadMinimumPitch(Fields fields, Rows rows);
MechanicalCleaningRule ReadMechanicalCleaning(Fields fields);
TieRodHoleRule ReadTieRodHoles(Fields fields);
UBendRule ReadUBend(Fields fields, Rows rows);
ImpingementRule ReadImpingement(Fields fields);

// The one path of every data file: refuses a text larger than kMaxGb151FileBytes, faulty JSON, another
// format than `format` and a version above `version`, then hands the top object to `readTables`.
// Every fault is thrown as a StandardsDataError that begins with `faultPrefix` (the file's name in
// its standard's words).
void ReadDataText(std::string_view text, const std::string& faultPrefix, const char* format, int version,
                  const std::function<void(Fields& top)>& readTables);

}  // namespace ruvo::standards::data_fields

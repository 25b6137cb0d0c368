// The strict reader: each fault is refused with the file's name and the key that holds it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "standards/standards_data.h"

namespace ruvo::standards {
namespace {

using Json = nlohmann::json;

// Parses the built-in text into a fresh document on every call, so each case can change one key of
// a good copy and dump it back to text without one case's change leaking into the next.
Json BuiltInDocument() { return Json::parse(BuiltInGb151Text()); }

// Reads under the fixed name /etc/office/gb151.json, which every expected message repeats; text
// read without a fault yields a marker no expected message equals, so a missed fault fails the
// comparison instead of passing.
std::string RefusalOf(const std::string& text) {
  try {
    ReadGb151(text, "/etc/office/gb151.json");
  } catch (const StandardsDataError& e) {
    return e.what();
  }
  return "(read without a fault)";
}

// The built-in copy must read cleanly under its own name, since every fault case below starts from
// it.
TEST(Gb151Reader, ReadsTheBuiltInCopy) { EXPECT_NO_THROW(ReadGb151(BuiltInGb151Text(), kBuiltInName.text())); }

// A note key is taken while a misspelt key is refused (uBend.minimumRadiusFactr below), and an
// edited value is what the reader returns.
TEST(Gb151Reader, AcceptsNotesAndACorrectedValue) {
  Json document = BuiltInDocument();
  document["note"] = "checked against our copy, 2026";
  // Row 7 is the d0 25 row here, as MinimumPitch(25) reading 33 shows; 33 still exceeds 25, so the
  // pitch-over-diameter rule holds.
  document["minimumPitch"]["table"][7]["pitch"] = 33;
  const Gb151 values = ReadGb151(document.dump(), "office.json");
  EXPECT_DOUBLE_EQ(values.MinimumPitch(25), 33);
}

// The key in a message is the pointer in dotted form with indexes in brackets:
// /minimumPitch/table/3/pitch becomes minimumPitch.table[3].pitch; order faults name the row
// (table[3]), and setting fromIncluded is reported at d0From, where the overlap with the row
// before shows.
TEST(Gb151Reader, RefusesEachFaultNamingFileAndKey) {
  const struct {
    const char* pointer;  // where the fault is put (JSON pointer)
    Json value;           // null removes the key
    // The message after the fixed prefix that names the file.
    const char* expected;
  } cases[] = {
      {"/version", 2, "version: 版本 2 比本程序能读的版本 1 新"},
      {"/format", "other", "format: 应为 \"ruvo-gb151\""},
      {"/minimumPitch/table/3/pitch", -22, "minimumPitch.table[3].pitch: 应大于 0"},
      {"/minimumPitch/table/3/pitch", "22", "minimumPitch.table[3].pitch: 应为数"},
      {"/minimumPitch/table/3/pitch", 15, "minimumPitch.table[3].pitch: 管心距应大于管外径"},
      {"/minimumPitch/table/3/d0", 13, "minimumPitch.table[3]: 应大于前一项"},
      {"/tieRodCount/dnBelow/2", 100, "tieRodCount.dnBelow[2]: 应大于前一项"},
      {"/tieRodCount/byRodDiameter/1/counts/0", 4.5, "tieRodCount.byRodDiameter[1].counts[0]: 应为 1 至 1000000 的整数"},
      {"/tieRodDiameter/bands/1/fromIncluded", true, "tieRodDiameter.bands[1].d0From: 与前一区间重叠"},
      {"/dummyTubes/everyPitchesDefault", 7, "dummyTubes.everyPitchesDefault: 应在 everyPitchesFrom 与 everyPitchesTo 之间"},
      {"/uBend/minimumRadiusFactor", nullptr, "uBend.minimumRadiusFactor: 缺少此项"},
      {"/uBend/minimumRadiusFactr", 2, "uBend.minimumRadiusFactr: 未知的项"},
      {"/uBend/table", nullptr, "uBend.table: 缺少此项"},
      {"/uBend/table/4/radius", 9.5, "uBend.table[4].radius: 弯管半径应大于管外径的一半"},
      {"/uBend/table/4/d0", 16, "uBend.table[4]: 应大于前一项"},
      {"/uBend/otherDiametersSource", nullptr, "uBend.otherDiametersSource: 缺少此项"},
      {"/baffleHoles/tieRodClearance", -1, "baffleHoles.tieRodClearance: 应不小于 0"},
      {"/baffleHoles/spanAtMost", 0, "baffleHoles.spanAtMost: 应大于 0"},
      {"/baffleHoles", nullptr, "baffleHoles: 缺少此项"},
      {"/partitionGrooves/depth", 0, "partitionGrooves.depth: 应大于 0"},
      {"/partitionGrooves/plateThicknesses", Json::array({8, 10, 14}), "partitionGrooves.plateThicknesses: 项数应与 dnBelow 相同"},
      {"/partitionGrooves", nullptr, "partitionGrooves: 缺少此项"},
  };
  for (const auto& c : cases) {
    Json document = BuiltInDocument();
    // Splitting the path gives the parent object and the last token, which erase needs.
    const Json::json_pointer pointer(c.pointer);
    if (c.value.is_null()) {
      // Erasing through the parent removes the key itself; assigning null would leave the key
      // present with a null value, a different fault.
      document[pointer.parent_pointer()].erase(pointer.back());
    } else {
      // Assigning through a pointer creates a missing key, which is how the misspelt
      // minimumRadiusFactr is added beside the real one.
      document[pointer] = c.value;
    }
    EXPECT_EQ(RefusalOf(document.dump()), std::string("GB 151 数据文件 /etc/office/gb151.json 有误：") + c.expected)
        << c.pointer;
  }
}

// Line and column count from 1: in the first case the third line is `  "version": 1,,`, whose
// second comma sits at column 16; "{\"format\": " is 11 bytes, so the text ends at column 12.
TEST(Gb151Reader, RefusesFaultyJsonInChineseWithItsPlace) {
  // A copy, so spaces can be appended: builtIn plus kMaxGb151FileBytes − size + 1 spaces is one
  // byte over the bound, while the last check pads to exactly the bound and is read.
  const std::string builtIn(BuiltInGb151Text());
  const struct {
    std::string text;
    const char* expected;
  } cases[] = {
      {"{\n  \"format\": \"ruvo-gb151\",\n  \"version\": 1,,\n}", "第 3 行第 16 列：不是有效的 JSON"},
      {"", "第 1 行第 1 列：文件不完整"},
      {"{\"format\": ", "第 1 行第 12 列：文件不完整"},
      {"[]", "应为对象"},
      // A number beyond a double's range stops the parser itself.
      {"{\"format\": 1e400}", "数超出范围"},
      {"{\"format\": -1e400}", "数超出范围"},
      // The parser would keep the last of two values; the reader takes neither.
      {"{\"version\": 1, \"version\": 2}", "键 version 出现了两次"},
      {std::string(R"({"a\u0000b": 1, "a\u0000b": 2})"), "键 a\\u0000b 出现了两次"},
      {std::string(100, '[') + std::string(100, ']'), "嵌套过深"},
      {builtIn + std::string(kMaxGb151FileBytes - builtIn.size() + 1, ' '), "文件超过 1 MiB"},
  };
  // Only the first 60 characters are streamed, since one case is over 1 MiB long.
  for (const auto& c : cases) {
    EXPECT_EQ(RefusalOf(c.text), std::string("GB 151 数据文件 /etc/office/gb151.json 有误：") + c.expected)
        << c.text.substr(0, 60);
  }
  // Blanks up to the bound are blanks.
  EXPECT_NO_THROW(ReadGb151(builtIn + std::string(kMaxGb151FileBytes - builtIn.size(), ' '), "office.json"));
}

TEST(Gb151Reader, AnUnknownKeyIsNamedWithItsControlCharactersEscaped) {
  Json document = BuiltInDocument();
  // uBend takes no extra keys, so any new one there is refused as unknown.
  document["uBend"]["a\nb"] = 1;
  EXPECT_EQ(RefusalOf(document.dump()), "GB 151 数据文件 /etc/office/gb151.json 有误：uBend.a\\u000ab: 未知的项");
}

}  // namespace
}  // namespace ruvo::standards

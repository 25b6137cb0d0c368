// The TEMA file goes through the GB 151 file's reader: the same faults in the same words, named as
// the TEMA file's.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "base/translation.h"

#include "standards/inch_tubes.h"
#include "standards/standards_data.h"
#include "support/chinese_characters.h"
#include "support/scratch_folder.h"

namespace ruvo::standards {
namespace {

using Json = nlohmann::json;

// The same as the GB 151 test's helper, with the TEMA reader and name, so the prefixes differ only
// by the file's kind.
std::string RefusalOf(const std::string& text) {
  try {
    ReadTema(text, "/etc/office/tema.json");
  } catch (const StandardsDataError& e) {
    return e.what();
  }
  return "(read without a fault)";
}

// Row 0 of the bands covers a 300 mm shell (11.8 in, within 5.5–15.49 in), so setting its count to
// 5 makes TieRods(300) return 5.
TEST(TemaReader, ReadsTheBuiltInCopyAndACorrectedValue) {
  EXPECT_NO_THROW(ReadTema(BuiltInTemaText(), kBuiltInTemaName.text()));
  Json document = Json::parse(BuiltInTemaText());
  document["tieRods"]["bands"][0]["count"] = 5;
  // The built-in pitch table is empty, and a one-row table is accepted; 19.05 is 0.75 in, and
  // 23.8125 is 1.25 times that.
  document["minimumPitch"]["table"] = Json::parse(R"([{"d0": 19.05, "pitch": 23.8125}])");
  const Tema values = ReadTema(document.dump(), "office.json");
  EXPECT_EQ(values.TieRods(300)->count, 5);
  EXPECT_DOUBLE_EQ(values.MinimumPitch(19.05), 23.8125);
}

// The uBend case is refused because a radius of 12 is below half of 25, which is 12.5; tieRodCount
// is GB 151's key and is unknown to the TEMA reader.
TEST(TemaReader, RefusesEachFaultNamingFileAndKey) {
  const struct {
    const char* pointer;  // where the fault is put (JSON pointer)
    Json value;           // null removes the key
    const char* expected;
  } cases[] = {
      {"/version", 2, "version: 版本 2 比本程序能读的版本 1 新"},
      {"/format", "ruvo-gb151", "format: 应为 \"ruvo-tema\""},
      {"/minimumPitch/table", 1, "minimumPitch.table: 应为数组"},
      {"/minimumPitch/otherDiametersFactor", 1, "minimumPitch.otherDiametersFactor: 应大于 1"},
      {"/tieRods/bands/1/shellFromIn", 15, "tieRods.bands[1].shellFromIn: 与前一区间重叠"},
      {"/tieRods/bands/1/shellToIn", 14, "tieRods.bands[1].shellToIn: 应不小于 shellFromIn"},
      {"/tieRods/bands/2/diameterIn", 0, "tieRods.bands[2].diameterIn: 应大于 0"},
      {"/tieRods/bands/2/count", 6.5, "tieRods.bands[2].count: 应为 1 至 1000000 的整数"},
      {"/tieRods/bands", Json::array(), "tieRods.bands: 应为非空数组"},
      {"/passLanes/overPitch", -1, "passLanes.overPitch: 应不小于 0"},
      {"/uBend/table/0", Json::parse(R"({"d0": 25, "radius": 12})"), "uBend.table[0].radius: 弯管半径应大于管外径的一半"},
      {"/impingement/neededAboveRhoV2OtherLiquids", nullptr, "impingement.neededAboveRhoV2OtherLiquids: 缺少此项"},
      {"/bundleClearance/uTube/1/Ds", 200, "bundleClearance.uTube[1]: 应大于前一项"},
      {"/bundleClearance/packedFloatingHead", nullptr, "bundleClearance.packedFloatingHead: 缺少此项"},
      {"/bundleClearance/outsidePackedHead", 1, "bundleClearance.outsidePackedHead: 未知的项"},
      {"/tieRodCount", 1, "tieRodCount: 未知的项"},
  };
  // As in the GB 151 test: null erases through the parent, and any other value is assigned at the
  // pointer.
  for (const auto& c : cases) {
    Json document = Json::parse(BuiltInTemaText());
    const Json::json_pointer pointer(c.pointer);
    if (c.value.is_null()) {
      document[pointer.parent_pointer()].erase(pointer.back());
    } else {
      document[pointer] = c.value;
    }
    EXPECT_EQ(RefusalOf(document.dump()), std::string("TEMA 数据文件 /etc/office/tema.json 有误：") + c.expected)
        << c.pointer;
  }
  // Syntax faults carry the TEMA prefix too.
  EXPECT_EQ(RefusalOf("{\"format\": "), "TEMA 数据文件 /etc/office/tema.json 有误：第 1 行第 12 列：文件不完整");
}

// The English edition refuses a data file in English: every fault the readers name, the file that is
// no file and the one that is missing.
TEST(TemaReader, RefusesInEnglish) {
  // The language is global; it is set back before the first assertion, so a failing ASSERT can't
  // leave later tests in English.
  SetLanguage(Language::kEnglish);
  std::vector<std::string> refusals;
  const std::pair<const char*, Json> faults[] = {
      {"/version", 2},
      {"/format", "ruvo-gb151"},
      {"/minimumPitch/otherDiametersFactor", 1},
      {"/tieRods/bands/1/shellToIn", 14},
      {"/tieRods/bands/1/shellFromIn", 15},
      {"/tubeHoles/standardFit/0/diameterIn", 0.25},
      {"/baffleClearance/bands/1/shellFromIn", 17},
      {"/uBend/table/0", Json::parse(R"({"d0": 25, "radius": 12})")},
      {"/impingement/plateThicknessStainless", "3"},
      {"/bundleClearance/uTube/1/Ds", 200},
      {"/tieRodCount", 1},
  };
  // Each fault is set on a fresh copy; none erases a key.
  for (const auto& [where, value] : faults) {
    Json document = Json::parse(BuiltInTemaText());
    document[Json::json_pointer(where)] = value;
    refusals.push_back(RefusalOf(document.dump()));
  }
  refusals.push_back(RefusalOf("{\"format\": "));
  // Two more faults in a GB 151 document, so the GB 151 reader's own words are checked in English
  // as well.
  Json gb151 = Json::parse(BuiltInGb151Text());
  gb151["dummyTubes"]["everyPitchesDefault"] = 9;
  gb151["tieRodCount"]["byRodDiameter"][0]["counts"] = Json::array({4});
  // "[1" is an incomplete file.
  for (const std::string& text : {gb151.dump(), std::string("[1")}) {
    try {
      ReadGb151(text, "office.json");
    } catch (const StandardsDataError& e) {
      refusals.push_back(e.what());
    }
  }
  const test::ScratchFolder folder;
  // The folder itself is not a regular file; absent.json doesn't exist.
  for (const std::string& file : {folder.path(), folder / "absent.json"}) {
    try {
      LoadTema(std::filesystem::path(file));
    } catch (const StandardsDataError& e) {
      refusals.push_back(e.what());
    }
  }
  try {
    FindGb151File(folder.path().c_str(), {});
  } catch (const StandardsDataError& e) {
    refusals.push_back(e.what());
  }
  try {
    // An empty object, refused by the inch tubes reader.
    ReadInchTubes("{}", "tubes.json");
  } catch (const StandardsDataError& e) {
    refusals.push_back(e.what());
  }
  SetLanguage(Language::kChinese);
  // The 7 beyond the faults are the syntax fault, two GB 151 texts, two LoadTema calls, the finder
  // and the inch tubes reader; a call that failed to throw pushes nothing, so the count falls
  // short.
  ASSERT_EQ(refusals.size(), std::size(faults) + 7);
  for (const std::string& refusal : refusals) {
    // Only the TEMA fault cases can give the marker; a refusal that didn't happen fails here.
    EXPECT_NE(refusal, "(read without a fault)");
    // An empty result is what this test takes as a message with no Chinese text.
    EXPECT_EQ(test::FirstLineWithCjk(refusal), "") << refusal;
  }
}

// A table may be empty only where the TEMA file states a factor instead; GB 151's tables may not.
TEST(TemaReader, OnlyTheTemaFileMayLeaveATableEmpty) {
  // An empty table is refused for GB 151; the TEMA file's empty pitch and U-bend tables are read,
  // with factors standing in.
  Json document = Json::parse(BuiltInGb151Text());
  document["minimumPitch"]["table"] = Json::array();
  try {
    ReadGb151(document.dump(), "office.json");
    ADD_FAILURE() << "no refusal";
  } catch (const StandardsDataError& e) {
    EXPECT_EQ(std::string(e.what()), "GB 151 数据文件 office.json 有误：minimumPitch.table: 应为非空数组");
  }
  // Each file is refused by the other's reader at its format.
  EXPECT_THROW(ReadGb151(BuiltInTemaText(), "tema.json"), StandardsDataError);
  // EXPECT_THROW checks only the type, not which key is named.
  EXPECT_THROW(ReadTema(BuiltInGb151Text(), "gb151.json"), StandardsDataError);
}

}  // namespace
}  // namespace ruvo::standards

// The design document as text: what is written, that every design comes back exactly, and that the
// reader refuses each kind of faulty document with its place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/design_file.h"
#include "document/json_fields.h"

namespace ruvo {
namespace {

// Builds a Design from the typed inputs, with defaults of scale "1", a '.' separator and no
// tube-sheet edits; the arguments are moved in.
Design Typed(RequestTexts inputs, std::string scale = "1", char separator = '.', TubeSheetEdits tubeSheet = {}) {
  return Design{.inputs = std::move(inputs), .scriptScale = std::move(scale), .decimalSeparator = separator,
                .tubeSheet = std::move(tubeSheet)};
}

// The document of the start values: the format itself, which files already saved depend on.
TEST(DesignText, StartValuesAreWrittenInTheFieldOrder) {
  // Compares the whole text, with its key order, two-space indent and final newline, so changing
  // any default or the order of the fields breaks this test.
  EXPECT_EQ(DesignText(Design{}),
            "{\n"
            "  \"format\": \"ruvo-design\",\n"
            "  \"version\": 3,\n"
            "  \"inputs\": {\n"
            "    \"headType\": 0,\n"
            "    \"Ds\": \"800\",\n"
            "    \"d0\": \"25\",\n"
            "    \"Pt\": \"32\",\n"
            "    \"ss\": \"[GB 151]\",\n"
            "    \"bs\": \"[GB 151]\",\n"
            "    \"pass\": \"1\",\n"
            "    \"pattern\": 0,\n"
            "    \"rotated\": false,\n"
            "    \"centred\": true,\n"
            "    \"exactLimit\": false,\n"
            "    \"shiftColumns\": false,\n"
            "    \"tubeLength\": \"\",\n"
            "    \"uTube\": false,\n"
            "    \"bendRadius\": \"\"\n"
            "  },\n"
            "  \"partitionOffset\": 0.0,\n"
            "  \"scriptScale\": \"1\",\n"
            "  \"decimalSeparator\": \".\",\n"
            "  \"drillingList\": {\n"
            "    \"order\": \"rows\",\n"
            "    \"origin\": \"centre\"\n"
            "  },\n"
            "  \"titleBlock\": {\n"
            "    \"title\": \"管板布管图\",\n"
            "    \"number\": \"\",\n"
            "    \"designer\": \"\",\n"
            "    \"checker\": \"\",\n"
            "    \"date\": \"\",\n"
            "    \"sheet\": \"共 1 张 第 1 张\",\n"
            "    \"company\": \"\",\n"
            "    \"standardizer\": \"\",\n"
            "    \"process\": \"\",\n"
            "    \"approver\": \"\",\n"
            "    \"material\": \"\",\n"
            "    \"weight\": \"\",\n"
            "    \"stage\": \"\"\n"
            "  },\n"
            "  \"tubeSheet\": {\n"
            "    \"tieRods\": null,\n"
            "    \"dummyTubes\": null,\n"
            "    \"impingement\": null,\n"
            "    \"targetTubes\": null,\n"
            "    \"holes\": [],\n"
            "    \"baffles\": null,\n"
            "    \"sealingStrips\": null,\n"
            "    \"bundleClass\": 1,\n"
            "    \"inlet\": {\n"
            "      \"rhoV2\": null,\n"
            "      \"fluid\": \"clean\"\n"
            "    },\n"
            "    \"mechanicalCleaning\": false\n"
            "  }\n"
            "}\n");
}

// Each design must survive a round trip twice: its text reads back as an equal design, and writing
// that design again gives the same text byte for byte.
TEST(DesignText, EveryDesignComesBackAsTyped) {
  // An offset reached by seven presses of the shift button is not 0.07 exactly; it must stay what it is.
  double pressed = 0;
  // Adding 0.01 seven times gives a double that differs from 0.07 in its last bits, so the written
  // text must hold enough digits to give back the exact value.
  for (int i = 0; i < 7; ++i) pressed += 0.01;
  // The cases include untrimmed texts, commas, tabs, quotes and backslashes, the int extremes,
  // 1e300, and an embedded NUL. -2147483647 - 1 is written that way because 2147483648 is not an
  // int literal. The string literal is split as "1\0" "2" so that the escape is not read as "\02",
  // and the length of 3 keeps the NUL.
  const std::vector<Design> designs = {
      Design{},
      Typed({.headType = 1, .Ds = "800.0", .d0 = "25,4", .Pt = " 32 ", .ss = "[默认]", .bs = "",
             .pass = "4-2", .pattern = 1, .rotated = true, .centred = false, .partitionOffset = -0.03},
            "100", ','),
      Typed({.Ds = "1e3", .ss = "\t7\n", .bs = "quote \" and \\ back", .pass = "", .pattern = 7,
             .partitionOffset = pressed}),
      Typed({.headType = -2147483647 - 1, .Ds = std::string("1\0" "2", 3), .pattern = 2147483647,
             .partitionOffset = 1e300}, " 0.001 "),
      Typed({.pass = "4", .tubeLength = "6000", .uTube = true, .bendRadius = " 62,5 "}, "1", ','),
      // Every component and hand edit of the tube sheet, positions that are no short decimal included.
      Typed({.pass = "2"}, "1", '.',
            {.holes = {{.x = 16, .y = 27.712812921102035, .kind = HoleKind::Plugged},
                       {.x = -pressed, .y = -1e-7, .kind = HoleKind::Removed},
                       {.x = 304, .y = 0, .kind = HoleKind::TieRod},
                       {.x = 0, .y = 0, .kind = HoleKind::Tube}},
             .components = {.tieRods = TieRodRequest{.count = 0},
                            .dummyTubes = DummyTubeRequest{.pitches = 6},
                            .impingement = ImpingementRequest{.nozzle = 200.5, .side = NozzleSide::Bottom},
                            .targetTubes = 450}}),
      Typed({}, "1", '.',
            {.holes = {},
             .components = {.tieRods = TieRodRequest{.count = 14}, .dummyTubes = {}, .impingement = {}, .targetTubes = 0}}),
      // The nozzle's outside diameter, its stream and mechanical cleaning.
      Typed({.pattern = 1}, "1", '.',
            {.holes = {},
             .components = {.impingement = ImpingementRequest{.nozzle = 202.7, .outsideDiameter = 219.1},
                            .inlet = {.rhoV2 = 2232.5, .fluid = NozzleFluid::TwoPhase},
                            .mechanicalCleaning = true}}),
      Typed({}, "1", '.', {.holes = {}, .components = {.inlet = {.rhoV2 = 0, .fluid = NozzleFluid::Liquid}}}),
  };
  // A title block and drilling list that differ from the defaults; the sheet text is set to empty
  // while its default is not, so an empty text must come back empty rather than fall back to the
  // default.
  Design released;
  released.drillingList = {DrillingPath::Serpentine, DrillingOrigin::LowerLeft};
  released.titleBlock.title = "换热器管板";
  released.titleBlock.designer = "张工";
  released.titleBlock.sheet = "";
  std::vector<Design> all = designs;
  all.push_back(released);
  for (const Design& design : all) {
    const std::string text = DesignText(design);
    SCOPED_TRACE(text);
    EXPECT_EQ(DesignFromText(text), design);
    EXPECT_EQ(DesignText(DesignFromText(text)), text);
  }
}

TEST(DesignText, MissingFieldsTakeTheirDefaults) {
  // A version 1 document with no other keys reads as the defaults, and an empty tubeSheet group in
  // version 2 does too; the third case shows that key order, with format last, does not matter.
  EXPECT_EQ(DesignFromText(R"({"format": "ruvo-design", "version": 1})"), Design{});
  EXPECT_EQ(DesignFromText(R"({"format": "ruvo-design", "version": 2, "tubeSheet": {}})"), Design{});
  Design expected;
  expected.inputs.Ds = "1200";
  EXPECT_EQ(DesignFromText(R"({"version": 1, "inputs": {"Ds": "1200"}, "format": "ruvo-design"})"), expected);
}

TEST(DesignText, TextsThatAreNotUtf8CannotBeWritten) {
  // A lone 0xff byte is not valid UTF-8, so writing the text throws rather than producing a
  // document that could not be read back.
  const Design design = Typed({.Ds = "\xff"});
  EXPECT_THROW(DesignText(design), DesignFormatError);
}

// One refused document: a label for the trace, the input, the exact message, and the expected
// place. Cases that give no line and column expect 0 for both.
struct Refused {
  const char* what;
  std::string text;
  std::string message;
  int line = 0;
  int column = 0;
};

TEST(DesignText, FaultyDocumentsAreRefusedWithTheirPlace) {
  // Each head ends with ", " so that a case only has to append its remaining keys and the closing
  // brace.
  const std::string head = R"({"format": "ruvo-design", "version": 1, )";
  const std::string head2 = R"({"format": "ruvo-design", "version": 2, )";
  const std::string head3 = R"({"format": "ruvo-design", "version": 3, )";
  const std::vector<Refused> cases = {
      {"empty", "", "文件不完整", 1, 1},
      {"truncated", "{\n  \"format\": \"ruvo-design\",\n  \"version\": 1,\n  \"inputs\": {\"Ds\": \"8", "文件不完整", 4, 22},
      {"malformed", "{\n  \"format\": ruvo\n}", "不是有效的 JSON", 2, 13},
      {"trailing text", head + R"("scriptScale": "1"} x)", "不是有效的 JSON", 1, 61},
      {"random bytes", "\x8f\x01\xfe{", "不是有效的 JSON", 1, 1},
      {"not an object", "[1, 2]", "不是 Ruvo 设计文件"},
      {"another format", R"({"format": "ruvo-drawing", "version": 1})", "不是 Ruvo 设计文件"},
      {"no format", R"({"version": 1})", "不是 Ruvo 设计文件"},
      {"unknown drilling order", head2 + R"("drillingList": {"order": "spiral"}})", "drillingList.order 应为“rows”或“serpentine”"},
      {"no version", R"({"format": "ruvo-design"})", "没有有效的格式版本"},
      {"version 0", R"({"format": "ruvo-design", "version": 0})", "没有有效的格式版本"},
      {"version as text", R"({"format": "ruvo-design", "version": "1"})", "version 应为整数"},
      {"newer version", R"({"format": "ruvo-design", "version": 99})",
       "由较新的 Ruvo 保存（格式版本 99），本程序只读到版本 4"},
      {"a number where text belongs", head + R"("inputs": {"Ds": 1200}})", "inputs.Ds 应为文字"},
      {"a text where a number belongs", head + R"("partitionOffset": "0.01"})", "partitionOffset 应为数"},
      {"a fraction for an index", head + R"("inputs": {"pattern": 1.0}})", "inputs.pattern 应为整数"},
      {"an index beyond int", head + R"("inputs": {"headType": 2147483648}})", "inputs.headType 超出整数范围"},
      {"a number for a choice", head + R"("inputs": {"rotated": 1}})", "inputs.rotated 应为 true 或 false"},
      {"inputs not an object", head + R"("inputs": ["800"]})", "inputs 应为对象"},
      {"two separators", head + R"("decimalSeparator": ".,"})", "decimalSeparator 应为一个字符"},
      {"an offset beyond double", head + R"("partitionOffset": 1e999})", "数超出范围"},
      {"unknown key", head + R"("inputs": {"Ds": "800", "tieRods": 4}})", "未知的键 inputs.tieRods"},
      {"a count for a group", head2 + R"("tubeSheet": {"tieRods": 4}})", "tubeSheet.tieRods 应为对象"},
      {"unknown key in a group", head2 + R"("tubeSheet": {"tieRods": {"number": 4}}})", "未知的键 tubeSheet.tieRods.number"},
      {"negative tie rods", head2 + R"("tubeSheet": {"tieRods": {"count": -1}}})", "tubeSheet.tieRods.count 应为 0（按标准）或 1 到 10000 的整数"},
      {"negative spacing", head2 + R"("tubeSheet": {"dummyTubes": {"pitches": -5}}})", "tubeSheet.dummyTubes.pitches 应为 0（按标准）或 4 到 6 的整数"},
      {"no nozzle", head2 + R"("tubeSheet": {"impingement": {"side": "top"}}})", "tubeSheet.impingement.nozzle 应大于 0"},
      {"a side of its own", head2 + R"("tubeSheet": {"impingement": {"nozzle": 200, "side": "left"}}})",
       "tubeSheet.impingement.side 应为“top”或“bottom”"},
      {"an outside diameter below the bore",
       head3 + R"("tubeSheet": {"impingement": {"nozzle": 200, "side": "top", "outsideDiameter": 199}}})",
       "tubeSheet.impingement.outsideDiameter 应不小于接管内径 nozzle"},
      {"a negative rho v2", head3 + R"("tubeSheet": {"inlet": {"rhoV2": -1}}})", "tubeSheet.inlet.rhoV2 应不小于 0"},
      {"a fluid of its own", head3 + R"("tubeSheet": {"inlet": {"fluid": "steam"}}})",
       "tubeSheet.inlet.fluid 应为“clean”“liquid”或“two-phase”"},
      {"the inlet in version 2", head2 + R"("tubeSheet": {"inlet": {}}})", "tubeSheet.inlet 属于格式版本 3，而文件是版本 2"},
      {"a fraction of tubes", head2 + R"("tubeSheet": {"targetTubes": 450.5}})", "tubeSheet.targetTubes 应为整数"},
      {"negative target", head2 + R"("tubeSheet": {"targetTubes": -1}})", "tubeSheet.targetTubes 应不小于 0"},
      {"a kind no edit makes", head2 + R"("tubeSheet": {"holes": [{"x": 0, "y": 0, "kind": "dummy-tube"}]}})",
       "tubeSheet.holes[0].kind 应为“tube”“tie-rod”“plugged”或“removed”"},
      {"a hole at a text", head2 + R"("tubeSheet": {"holes": [{"x": "0"}]}})", "tubeSheet.holes[0].x 应为数"},
      {"a key twice", head + R"("scriptScale": "1", "scriptScale": "2"})", "键 scriptScale 出现了两次"},
      // A version's keys in a file of an earlier version: a hand-written or damaged file.
      {"a group of version 2 in version 1", head + R"("tubeSheet": {}})", "tubeSheet 属于格式版本 2，而文件是版本 1"},
      {"an input of version 2 in version 1", head + R"("inputs": {"Ds": "800", "uTube": false}})",
       "inputs.uTube 属于格式版本 2，而文件是版本 1"},
      {"nested too deep", head + R"("x": )" + std::string(40, '[') + std::string(40, ']') + "}", "嵌套过深"},
  };
  // SCOPED_TRACE labels any failure with the case's name, since many of the cases share the same
  // message text.
  for (const Refused& refused : cases) {
    SCOPED_TRACE(refused.what);
    try {
      DesignFromText(refused.text);
      ADD_FAILURE() << "read";
    } catch (const DesignFormatError& error) {
      EXPECT_EQ(error.what(), refused.message);
      EXPECT_EQ(error.line(), refused.line);
      EXPECT_EQ(error.column(), refused.column);
    }
  }
}

// Lists of records, as hand edits and components will be kept: each record read from its default,
// its faults named by index.
struct Hole {
  // These defaults are what a record gets for any key it lacks, so {"y": 2} reads as x 0 with kind
  // "tube".
  double x = 0;
  double y = 0;
  std::string kind = "tube";
  bool operator==(const Hole&) const = default;
};

// One description serves both the writer and the reader, so the keys written and the keys read
// come from the same three Field calls.
template <typename Fields, typename Holes>
void DescribeHoles(Fields& fields, Holes& holes) {
  fields.List("holes", holes, [](auto& item, auto& hole) {
    item.Field("x", hole.x);
    item.Field("y", hole.y);
    item.Field("kind", hole.kind);
  });
}

std::vector<Hole> ReadHoles(const std::string& text) {
  const nlohmann::json document = nlohmann::json::parse(text);
  std::vector<Hole> holes;
  // The empty prefix makes fault paths start at the top level, as in "holes[1].x".
  JsonFieldReader reader(document, "");
  DescribeHoles(reader, holes);
  // Called after the description, so only keys that no Field or List named remain, and these are
  // refused, as "z" is below.
  reader.RefuseUnnamedKeys();
  return holes;
}

TEST(JsonFields, ListsOfRecordsComeBackAndNameTheirFaults) {
  const std::vector<Hole> holes = {{.x = 12.5, .y = -3}, {.x = 0, .y = 0, .kind = "tieRod"}};
  nlohmann::ordered_json document;
  JsonFieldWriter writer(document);
  DescribeHoles(writer, holes);
  // ordered_json keeps the x, y, kind order of the description, and the doubles are written with a
  // fraction, as in -3.0 and 0.0.
  EXPECT_EQ(document.dump(), R"({"holes":[{"x":12.5,"y":-3.0,"kind":"tube"},{"x":0.0,"y":0.0,"kind":"tieRod"}]})");
  EXPECT_EQ(ReadHoles(document.dump()), holes);
  // A record that names only y still reads, and the missing fields take the defaults of Hole.
  EXPECT_EQ(ReadHoles(R"({"holes": [{"y": 2}]})"), std::vector<Hole>{{.y = 2}});

  // Each fault is valid JSON of the wrong shape, and its message gives the index of the record.
  const std::pair<const char*, const char*> faults[] = {
      {R"({"holes": {"x": 1}})", "holes 应为列表"},
      {R"({"holes": [{"x": 1}, {"x": "2"}]})", "holes[1].x 应为数"},
      {R"({"holes": [{"x": 1, "z": 2}]})", "未知的键 holes[0].z"},
      {R"({"holes": [3]})", "holes[0] 应为对象"},
  };
  for (const auto& [text, message] : faults) {
    try {
      ReadHoles(text);
      ADD_FAILURE() << text;
    } catch (const DesignFormatError& error) {
      // EXPECT_STREQ compares the characters of the C strings, not the pointers.
      EXPECT_STREQ(error.what(), message) << text;
    }
  }
}

}  // namespace
}  // namespace ruvo

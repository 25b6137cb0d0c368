// The DXF drawing: the layers of its entities, and an element added to the sheet. A whole small
// layout is held byte for byte among the golden layouts (tests/golden).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/compartments.h"
#include "drawing/sheet.h"
#include "export/dxf_writer.h"
#include "export_test_support.h"

namespace ruvo {
namespace {

// A DXF file as its (group code, value) pairs.
std::vector<std::pair<int, std::string>> Pairs(const std::string& bytes) {
  const std::vector<std::string> lines = test::ScriptLines(bytes);
  if (lines.size() % 2 != 0) throw std::runtime_error("an odd number of lines");
  std::vector<std::pair<int, std::string>> pairs;
  for (size_t i = 0; i < lines.size(); i += 2) pairs.emplace_back(std::stoi(lines[i]), lines[i + 1]);
  return pairs;
}

// The layer of every entity of each kind: CIRCLE -> {TUBES-P1: 71, ...}.
std::map<std::string, std::map<std::string, int>> EntityLayers(const std::string& bytes) {
  std::map<std::string, std::map<std::string, int>> layers;
  bool inEntities = false;
  std::string kind;
  for (const auto& [code, value] : Pairs(bytes)) {
    if (code == 2 && value == "ENTITIES") inEntities = true;
    if (!inEntities) continue;
    if (code == 0) kind = value;
    if (code == 8) ++layers[kind][value];
  }
  return layers;
}

TEST(Dxf, TubesOnTheLayerOfTheirPassAndThePlatesDrawn) {
  struct Case {
    const char* pass;
    bool rotated;
  };
  for (const Case& c : {Case{"1", false}, Case{"6", false}, Case{"8-2", false}, Case{"12", true}}) {
    SCOPED_TRACE(c.pass);
    RequestTexts texts;
    texts.pass = c.pass;
    texts.rotated = c.rotated;
    const LayoutResult result = test::LayOut(texts);
    const std::string bytes = FormatDxf(UneditedTubeSheet(result));
    EXPECT_EQ(bytes.find_first_of("\x80\xFF\t"), std::string::npos) << "not plain ASCII";

    auto layers = EntityLayers(bytes);
    std::map<std::string, int> circles{{"SHELL", 1}, {"LIMIT", 1}};
    const std::vector<int> perPass = BalanceOf(result).tubes;
    for (size_t i = 0; i < perPass.size(); ++i) circles["TUBES-P" + std::to_string(i + 1)] = perPass[i];
    EXPECT_EQ(layers["CIRCLE"], circles);

    std::map<std::string, int> lines{{"CENTER", 2}, {"BAFFLES", 2}, {"TEXT", 4}};
    if (const size_t plates = PartitionPlateLines(result).size(); plates > 0) {
      lines["PLATES"] = static_cast<int>(plates);
    }
    EXPECT_EQ(layers["LINE"], lines);
    // Four captions, the legend, the band labels and a number per pass.
    const int passLabels = result.passes > 1 ? result.passes : 0;
    EXPECT_EQ(layers["TEXT"]["TEXT"],
              static_cast<int>(4 + result.legend.size() + result.bandLabels.size()) + passLabels);
  }
}

// What a later element needs: a layer of its own, holes, a rectangle and a text, all in the file with
// no change to the writer.
TEST(Dxf, ElementsAddedToTheSheetAreWrittenOnTheirLayers) {
  const LayoutResult result = test::LayOut(RequestTexts{.pass = "2"});
  const BuiltLayout built = UneditedTubeSheet(result);
  Sheet sheet = SheetOf(built);
  const size_t layersBefore = sheet.layers.size();
  sheet.layers.push_back({"IMPINGEMENT", 3, LineType::Continuous});
  sheet.layers.push_back({"DUMMY-TUBES", 8, LineType::Continuous});
  sheet.shapes.push_back({{{-50, 300}, {50, 300}, {50, 310}, {-50, 310}}, true, "IMPINGEMENT"});
  sheet.notes.push_back({"防冲板", -50, 320, sheet.textHeight, false, "IMPINGEMENT"});
  sheet.holeGroups.push_back({HoleKind::Tube, "DUMMY-TUBES", 0, 25});
  const std::vector<CircleRecord> dummies = {{0, 350, 12.5}, {40, 350, 12.5}};
  sheet.holes.push_back({dummies, {static_cast<int>(sheet.holeGroups.size()) - 1, static_cast<int>(sheet.holeGroups.size()) - 1}});

  const std::string bytes = FormatDxf(sheet);
  auto layers = EntityLayers(bytes);
  EXPECT_EQ(layers["LINE"]["IMPINGEMENT"], 4);  // the closed rectangle's four sides
  EXPECT_EQ(layers["TEXT"]["IMPINGEMENT"], 1);
  EXPECT_EQ(layers["CIRCLE"]["DUMMY-TUBES"], 2);
  EXPECT_EQ(layers["CIRCLE"]["TUBES-P1"] + layers["CIRCLE"]["TUBES-P2"], result.tubeCount);

  int tableLayers = 0;
  bool listed = false;
  for (const auto& [code, value] : Pairs(bytes)) {
    if (code == 0 && value == "LAYER") ++tableLayers;
    listed = listed || (code == 2 && value == "IMPINGEMENT");
  }
  EXPECT_EQ(tableLayers, static_cast<int>(layersBefore) + 3);  // with "0" and the two new ones
  EXPECT_TRUE(listed);
  EXPECT_NE(bytes.find("\\U+9632\\U+51B2\\U+677F"), std::string::npos);  // 防冲板
}

}  // namespace
}  // namespace ruvo

// The DXF drawing: a whole small layout against its golden file, and the layers of larger ones.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/compartments.h"
#include "export/dxf_writer.h"
#include "export_test_support.h"

namespace ruvo {
namespace {

// The golden file's layout: Ds 300, 2 passes, turned triangles, the other inputs at their defaults.
// After a reviewed change, refresh it from the top of the source tree with
//   build/src/cli/ruvo-cli --Ds 300 --pass 2 --rotated --dxf tests/export/dxf_300_2_rotated.dxf
TEST(Dxf, SmallLayoutMatchesItsGoldenFile) {
  RequestTexts texts;
  texts.Ds = "300";
  texts.pass = "2";
  texts.rotated = true;
  const std::string golden = test::ReadBytes(RUVO_EXPORT_TEST_DIR "/dxf_300_2_rotated.dxf");
  ASSERT_FALSE(golden.empty());
  EXPECT_EQ(FormatDxf(test::LayOut(texts)), golden);
}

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
    const std::string bytes = FormatDxf(result);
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
    // Four captions, the legend and the band labels.
    EXPECT_EQ(layers["TEXT"]["TEXT"], static_cast<int>(4 + result.legend.size() + result.bandLabels.size()));
  }
}

}  // namespace
}  // namespace ruvo

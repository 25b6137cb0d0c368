// Which copy is read: RUVO_DATA_DIR, then the installed copy, then the built-in one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "standards/standards_data.h"

namespace ruvo::standards {
namespace {

namespace fs = std::filesystem;

class Scratch {
 public:
  Scratch() : root_(fs::path(::testing::TempDir()) / ("ruvo-standards-" + std::to_string(::getpid()))) {
    fs::remove_all(root_);
    fs::create_directories(root_ / "usr/bin");
  }
  ~Scratch() { fs::remove_all(root_); }
  const fs::path& root() const { return root_; }
  fs::path Write(const fs::path& relative, const std::string& text) const {
    fs::create_directories((root_ / relative).parent_path());
    std::ofstream(root_ / relative, std::ios::binary) << text;
    return root_ / relative;
  }

 private:
  fs::path root_;
};

TEST(StandardsData, BuiltInCopyIsTheDataFileByteForByte) {
  std::ifstream file(RUVO_GB151_SOURCE, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  EXPECT_EQ(BuiltInGb151Text(), bytes.str());
}

TEST(StandardsData, TheVariableComesFirstThenTheInstalledCopyThenTheBuiltInOne) {
  const Scratch scratch;
  const fs::path bin = scratch.root() / "usr/bin";
  EXPECT_EQ(FindGb151File(nullptr, bin), std::nullopt);
  EXPECT_EQ(FindGb151File("", bin), std::nullopt);
  const fs::path installed = scratch.Write("usr/share/ruvo/gb151.json", "{}");
  EXPECT_EQ(FindGb151File(nullptr, bin), installed);
  const fs::path office = scratch.Write("office/gb151.json", "{}");
  EXPECT_EQ(FindGb151File(office.parent_path().c_str(), bin), office);
}

TEST(StandardsData, AFolderWithoutTheFileIsRefused) {
  const Scratch scratch;
  try {
    FindGb151File(scratch.root().c_str(), {});
    ADD_FAILURE() << "no refusal";
  } catch (const StandardsDataError& e) {
    EXPECT_EQ(std::string(e.what()), "找不到 GB 151 数据文件 " + (scratch.root() / "gb151.json").string());
  }
}

TEST(StandardsData, ARuntimeCopyIsReadAndAMalformedOneRefusedByName) {
  const Scratch scratch;
  std::string text(BuiltInGb151Text());
  const std::string from = "{\"d0\": 25, \"pitch\": 32}";
  text.replace(text.find(from), from.size(), "{\"d0\": 25, \"pitch\": 34}");
  EXPECT_DOUBLE_EQ(LoadGb151(scratch.Write("good/gb151.json", text)).MinimumPitch(25), 34);

  const fs::path bad = scratch.Write("bad/gb151.json", "{\"format\": ");
  try {
    LoadGb151(bad);
    ADD_FAILURE() << "no refusal";
  } catch (const StandardsDataError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("GB 151 数据文件 " + bad.string() + " 有误：", 0), 0u) << e.what();
  }
}

}  // namespace
}  // namespace ruvo::standards

// Design files: written whole and read back, and every unreadable file refused with a message that
// names it, without waiting on what is not a regular file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "document/design_file.h"
#include "export/export_test_support.h"
#include "base/safe_file_writer.h"

namespace ruvo {
namespace {

using test::ReadBytes;
using test::ScratchFolder;
using test::WriteBytes;

TEST(DesignFile, IsWrittenAndReadBack) {
  ScratchFolder folder;
  Design design;
  design.inputs.Ds = "1200";
  design.inputs.ss = "15";
  design.inputs.pass = "12";
  design.inputs.partitionOffset = -0.03;
  design.scriptScale = "20";
  WriteDesignFile(folder / "a.ruvo", design);
  EXPECT_EQ(ReadBytes(folder / "a.ruvo"), DesignText(design));
  EXPECT_EQ(ReadDesignFile(folder / "a.ruvo"), design);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"a.ruvo"});
}

TEST(DesignFile, AnUnwritableDesignLeavesTheEarlierFile) {
  ScratchFolder folder;
  WriteDesignFile(folder / "a.ruvo", Design{});
  Design design;
  design.inputs.Ds = "\xc3";
  try {
    WriteDesignFile(folder / "a.ruvo", design);
    ADD_FAILURE() << "written";
  } catch (const DesignFileError& error) {
    EXPECT_NE(std::string(error.what()).find("a.ruvo"), std::string::npos) << error.what();
  }
  EXPECT_EQ(ReadDesignFile(folder / "a.ruvo"), Design{});
}

// The same message in the window and ruvo-cli: the file and the system's words.
TEST(DesignFile, AFailedWriteNamesTheFile) {
  try {
    WriteDesignFile("/dev/full", Design{});
    ADD_FAILURE() << "written";
  } catch (const DesignFileError& error) {
    EXPECT_STREQ(error.what(), "无法保存设计文件 \"/dev/full\"：Disk full");
  }
}

std::string RandomBytes(size_t size) {
  std::mt19937 random(19);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

TEST(DesignFile, UnreadableFilesAreRefusedNamingTheFile) {
  ScratchFolder folder;
  const std::string good = DesignText(Design{});
  // Cut inside the shell's text, on its line whatever fields follow.
  WriteBytes(folder / "truncated.ruvo", good.substr(0, good.find("\"Ds\": \"8") + 8));
  WriteBytes(folder / "spaces.ruvo", std::string(20 * 1024 * 1024, ' '));
  WriteBytes(folder / "random.ruvo", RandomBytes(4096));
  WriteBytes(folder / "newer.ruvo", R"({"format": "ruvo-design", "version": 99})");
  // A file of 17 MiB that holds nothing yet: refused by its size, before anything is read.
  WriteBytes(folder / "sparse.ruvo", "");
  ASSERT_EQ(truncate((folder / "sparse.ruvo").c_str(), 17 * 1024 * 1024), 0);
  ASSERT_EQ(mkfifo((folder / "pipe.ruvo").c_str(), 0600), 0);
  std::filesystem::create_directory(folder / "folder.ruvo");

  const std::pair<const char*, std::string> cases[] = {
      {"truncated.ruvo", "：第 6 行第 13 列：文件不完整"},
      {"spaces.ruvo", "：文件超过 16 MiB，不是设计文件"},
      {"sparse.ruvo", "：文件超过 16 MiB，不是设计文件"},
      {"random.ruvo", "：第 1 行第 1 列：不是有效的 JSON"},
      {"newer.ruvo", "：由较新的 Ruvo 保存（格式版本 99），本程序只读到版本 4"},
      {"missing.ruvo", "：File not found"},
      {"pipe.ruvo", "：不是普通文件"},
      {"folder.ruvo", "：不是普通文件"},
  };
  for (const auto& [name, reason] : cases) {
    const std::string path = folder / name;
    try {
      ReadDesignFile(path);
      ADD_FAILURE() << name << " was read";
    } catch (const DesignFileError& error) {
      EXPECT_EQ(error.what(), "无法打开设计文件 \"" + path + "\"" + reason);
      EXPECT_EQ(error.presentation(), Presentation::ErrorBox);
    }
  }
}

}  // namespace
}  // namespace ruvo

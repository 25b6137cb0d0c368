// Which copy is read: RUVO_DATA_DIR, then the installed copy, then the built-in one.
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "standards/standards_data.h"

namespace ruvo::standards {
namespace {

namespace fs = std::filesystem;

// A temporary folder named by process id, so two test processes don't share one; it is cleared on
// construction in case an earlier run left files, and removed on destruction.
class Scratch {
 public:
  Scratch() : root_(fs::path(::testing::TempDir()) / ("ruvo-standards-" + std::to_string(::getpid()))) {
    fs::remove_all(root_);
    // usr/bin stands for the program's own folder: with it, the installed copy is looked for in
    // usr/share/ruvo beside it, as the tests below show.
    fs::create_directories(root_ / "usr/bin");
  }
  ~Scratch() { fs::remove_all(root_); }
  const fs::path& root() const { return root_; }
  // Creates the parent folders and writes in binary, so the bytes are exact, and returns the full
  // path for comparison with what the finders return.
  fs::path Write(const fs::path& relative, const std::string& text) const {
    fs::create_directories((root_ / relative).parent_path());
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the path is returned.
    std::ofstream(root_ / relative, std::ios::binary) << text;
    return root_ / relative;
  }

 private:
  fs::path root_;
};

// The built-in text must equal the data file the macro names, so editing that file without
// rebuilding fails here.
TEST(StandardsData, BuiltInCopyIsTheDataFileByteForByte) {
  std::ifstream file(RUVO_GB151_SOURCE, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  EXPECT_EQ(BuiltInGb151Text(), bytes.str());
}

TEST(StandardsData, BuiltInTemaCopyIsTheDataFileByteForByte) {
  std::ifstream file(RUVO_TEMA_SOURCE, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  EXPECT_EQ(BuiltInTemaText(), bytes.str());
}

// The TEMA file is found by the same rules, in the same folders, under its own name.
TEST(StandardsData, TheTemaFileIsFoundAndRefusedByTheSameRules) {
  // In order: nothing found gives nullopt, then the installed copy is found, then a named folder
  // without tema.json is refused even though it holds gb151.json, then an edited copy is read, and
  // a folder named tema.json is refused.
  const Scratch scratch;
  const fs::path bin = scratch.root() / "usr/bin";
  EXPECT_EQ(FindTemaFile(nullptr, bin), std::nullopt);
  const fs::path installed = scratch.Write("usr/share/ruvo/tema.json", "{}");
  EXPECT_EQ(FindTemaFile(nullptr, bin), installed);
  const fs::path office = scratch.Write("office/gb151.json", "{}");
  try {
    // A named folder that lacks the file is refused; the search doesn't fall back to the installed
    // copy.
    FindTemaFile(office.parent_path().c_str(), bin);
    ADD_FAILURE() << "no refusal";
  } catch (const StandardsDataError& e) {
    EXPECT_EQ(std::string(e.what()), "找不到 TEMA 数据文件 " + (office.parent_path() / "tema.json").string());
  }
  std::string text(BuiltInTemaText());
  const std::string from = "\"overPitch\": 6.35";
  text.replace(text.find(from), from.size(), "\"overPitch\": 8");
  EXPECT_DOUBLE_EQ(LoadTema(scratch.Write("good/tema.json", text)).passLanes.overPitch, 8);
  fs::create_directories(scratch.root() / "folder/tema.json");
  try {
    // An empty program folder leaves no installed copy to fall back to; the finder returns the
    // folder's path, and the load refuses it as not a regular file.
    LoadTema(FindTemaFile((scratch.root() / "folder").c_str(), {}));
    ADD_FAILURE() << "no refusal";
  } catch (const StandardsDataError& e) {
    EXPECT_EQ(std::string(e.what()), "TEMA 数据文件 " + (scratch.root() / "folder/tema.json").string() + " 有误：不是普通文件");
  }
}

// nullptr and "" both count as the variable being unset; once set, it wins over the installed
// copy.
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

// What RUVO_DATA_DIR names is looked at before anything is read: a pipe is never waited for, a device
// never read, and each refusal says what is wrong with that path.
TEST(StandardsData, EachWrongDataFolderIsSaidForWhatItIs) {
  // A folder, a pipe and a link to a device, each named gb151.json, are refused as not a regular
  // file; the device itself and a plain file are refused as not a folder; a missing folder as a
  // file not found.
  const Scratch scratch;
  const fs::path root = scratch.root();
  fs::create_directories(root / "folder/gb151.json");
  fs::create_directories(root / "fifo");
  // ASSERT stops the test if the pipe can't be made, since the pipe case would then check nothing.
  ASSERT_EQ(mkfifo((root / "fifo/gb151.json").c_str(), 0600), 0);
  fs::create_directories(root / "zero");
  // The link is followed, so the check sees the device behind it and refuses before any endless
  // read begins.
  fs::create_symlink("/dev/zero", root / "zero/gb151.json");
  const fs::path plain = scratch.Write("plain", "{}");
  // Goes through both the finder and the loader, so a refusal from either is caught.
  const auto refusal = [](const fs::path& dataDir) -> std::string {
    try {
      LoadGb151(FindGb151File(dataDir.c_str(), {}));
    } catch (const StandardsDataError& e) {
      return e.what();
    }
    return "(read)";
  };
  const auto fault = [](const fs::path& file) { return "GB 151 数据文件 " + file.string() + " 有误："; };
  const struct {
    fs::path dataDir;
    std::string expected;
  } cases[] = {
      {root / "folder", fault(root / "folder/gb151.json") + "不是普通文件"},
      {root / "fifo", fault(root / "fifo/gb151.json") + "不是普通文件"},
      {root / "zero", fault(root / "zero/gb151.json") + "不是普通文件"},
      {"/dev/zero", "RUVO_DATA_DIR 所指的 /dev/zero 不是文件夹"},
      {plain, "RUVO_DATA_DIR 所指的 " + plain.string() + " 不是文件夹"},
      {root / "missing", "找不到 GB 151 数据文件 " + (root / "missing/gb151.json").string()},
  };
  for (const auto& c : cases) EXPECT_EQ(refusal(c.dataDir), c.expected) << c.dataDir;

  // Read by a user who may not: the superuser reads any file, so a child gives that up first.
  const fs::path locked = scratch.Write("locked/gb151.json", std::string(BuiltInGb151Text()));
  // No permissions at all, so the owner can't read the file either.
  fs::permissions(locked, fs::perms::none);
  const std::string expected = "无法读取 GB 151 数据文件 " + locked.string() + "：File access denied";
  // The block runs in a child process; as superuser, it drops supplementary groups, then the
  // group, then the user, in that order, because after setuid it could no longer change the
  // others; only exit code 0 passes.
  EXPECT_EXIT(
      {
        constexpr uid_t kNobody = 65534;
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
          // A failure to drop the superuser shows as code 4, apart from 1 for a wrong message.
          std::exit(4);
        }
        const std::string got = refusal(locked.parent_path());
        std::fputs(got.c_str(), stderr);
        std::exit(got == expected ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// The d0 25 row is edited from 32 to 34 in the text, so a returned 34 proves the file on disk was
// read.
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
    // rfind from position 0 checks only the prefix, because the rest of the message depends on
    // where the parser stopped.
    EXPECT_EQ(std::string(e.what()).rfind("GB 151 数据文件 " + bad.string() + " 有误：", 0), 0u) << e.what();
  }
}

}  // namespace
}  // namespace ruvo::standards

// Writing the script to real files: a failed write never costs the user the file they had.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/safe_file_writer.h"
#include "export/script_writer.h"
#include "export_test_support.h"

namespace ruvo {
namespace {

using test::ReadBytes;
using test::ScratchFolder;
using test::WriteBytes;

constexpr const char* kOldBytes = "the user's earlier file\r\n";

class ScriptFile : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { layout_ = new LayoutResult(test::LayOut()); }
  static void TearDownTestSuite() {
    delete layout_;
    layout_ = nullptr;
  }

  // The export command's call: points shifted by half the shell, scale 1 : scale.
  static void Write(const std::string& path, double scale = 1) {
    const double half = layout_->LayoutShellDiameter / 2;
    WriteScript(path, UneditedTubeSheet(*layout_), half, half, scale);
  }
  static std::string Expected() {
    const double half = layout_->LayoutShellDiameter / 2;
    return FormatScript(UneditedTubeSheet(*layout_), half, half, 1);
  }
  // The body of a death-test child: writes, then exits 3 with "[message]" on stderr, or 0.
  [[noreturn]] static void WriteAndExit(const std::string& path) {
    try {
      Write(path);
    } catch (const FileWriteError& e) {
      std::fprintf(stderr, "[%s]\n", e.what());
      std::exit(3);
    }
    std::exit(0);
  }
  static mode_t ModeOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status.st_mode;
  }

  static LayoutResult* layout_;
  ScratchFolder folder_;
};

LayoutResult* ScriptFile::layout_ = nullptr;

TEST_F(ScriptFile, NewFileTakesTheUmaskAndLeavesNothingElse) {
  const mode_t previous = ::umask(027);
  Write(folder_ / "new.scr");
  ::umask(previous);
  EXPECT_EQ(ReadBytes(folder_ / "new.scr"), Expected());
  EXPECT_EQ(ModeOf(folder_ / "new.scr") & 07777, 0640u);
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{"new.scr"});
}

TEST_F(ScriptFile, ReplacedFileKeepsItsMode) {
  WriteBytes(folder_ / "old.scr", kOldBytes);
  ASSERT_EQ(::chmod((folder_ / "old.scr").c_str(), 0604), 0);
  Write(folder_ / "old.scr");
  EXPECT_EQ(ReadBytes(folder_ / "old.scr"), Expected());
  EXPECT_EQ(ModeOf(folder_ / "old.scr") & 07777, 0604u);
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{"old.scr"});
}

// A link stays a link; the file it names (through further links, relative to the link's own
// folder) gets the script, or is created when it does not exist yet.
TEST_F(ScriptFile, SymbolicLinksAreFollowedToTheirFile) {
  ASSERT_EQ(::mkdir((folder_ / "data").c_str(), 0755), 0);
  ASSERT_EQ(::mkdir((folder_ / "links").c_str(), 0755), 0);
  WriteBytes(folder_ / "data/real.scr", kOldBytes);
  ASSERT_EQ(::chmod((folder_ / "data/real.scr").c_str(), 0640), 0);
  ASSERT_EQ(::symlink("../data/real.scr", (folder_ / "links/hop.scr").c_str()), 0);
  ASSERT_EQ(::symlink("hop.scr", (folder_ / "links/link.scr").c_str()), 0);
  ASSERT_EQ(::symlink("../data/later.scr", (folder_ / "links/dangling.scr").c_str()), 0);

  Write(folder_ / "links/link.scr");
  Write(folder_ / "links/dangling.scr");

  EXPECT_TRUE(S_ISLNK(ModeOf(folder_ / "links/link.scr")));
  EXPECT_TRUE(S_ISLNK(ModeOf(folder_ / "links/hop.scr")));
  EXPECT_TRUE(S_ISLNK(ModeOf(folder_ / "links/dangling.scr")));
  EXPECT_EQ(ReadBytes(folder_ / "data/real.scr"), Expected());
  EXPECT_EQ(ModeOf(folder_ / "data/real.scr") & 07777, 0640u);
  EXPECT_EQ(ReadBytes(folder_ / "data/later.scr"), Expected());
  EXPECT_EQ(folder_.Names(), (std::vector<std::string>{"data", "links"}));
}

TEST_F(ScriptFile, NothingToWriteOrZeroScaleTouchesNoFile) {
  WriteBytes(folder_ / "old.scr", kOldBytes);
  const double half = layout_->LayoutShellDiameter / 2;
  WriteScript(folder_ / "old.scr", BuiltLayout{}, half, half, 1);
  WriteScript(folder_ / "none.scr", BuiltLayout{}, half, half, 1);
  EXPECT_THROW(Write(folder_ / "old.scr", 0), UserError);
  EXPECT_THROW(Write(folder_ / "zero.scr", 0), UserError);
  EXPECT_EQ(ReadBytes(folder_ / "old.scr"), kOldBytes);
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{"old.scr"});
}

// The write fails part-way (the file-size limit stops it after 4 KiB of a 29 KiB script): the
// earlier file keeps every byte and no temporary is left beside it.
TEST_F(ScriptFile, FailedRewriteLeavesTheEarlierFileIntact) {
  const std::string target = folder_ / "old.scr";
  WriteBytes(target, kOldBytes);
  ASSERT_GT(Expected().size(), 4096u);
  EXPECT_EXIT(
      {
        test::LimitFileSize(4096);
        WriteAndExit(target);
      },
      ::testing::ExitedWithCode(3), "\\[I/O error " + std::to_string(EFBIG) + " \\(File too large\\)\\]");
  EXPECT_EQ(ReadBytes(target), kOldBytes);
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{"old.scr"});
}

// Without root, so that a writer that wrongly renamed over a device could not replace /dev/full.
TEST_F(ScriptFile, FullDeviceSaysDiskFull) {
  EXPECT_EXIT(
      {
        test::DropRoot();
        WriteAndExit("/dev/full");
      },
      ::testing::ExitedWithCode(3), "\\[Disk full\\]");
}

// A pipe is written in place: a rename would put a plain file where the reader waits. The script
// fits the pipe's buffer, so no reader thread is needed (and none can hang).
TEST_F(ScriptFile, PipeIsWrittenInPlace) {
  const std::string pipe = folder_ / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  ASSERT_LT(Expected().size(), 65536u);
  const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  Write(pipe);
  std::string received;
  char buffer[4096];
  for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;) {
    received.append(buffer, static_cast<size_t>(n));
  }
  ::close(reader);
  EXPECT_EQ(received, Expected());
  EXPECT_TRUE(S_ISFIFO(ModeOf(pipe)));
}

TEST_F(ScriptFile, UnusablePathsGiveTheSystemsMessages) {
  WriteBytes(folder_ / "plain", kOldBytes);
  ASSERT_EQ(::mkdir((folder_ / "folder").c_str(), 0755), 0);
  struct Case {
    std::string path;
    const char* message;
  };
  const Case cases[] = {
      {folder_ / "missing/out.scr", "File not found"},
      {"", "File not found"},
      {folder_ / "plain/out.scr", "Invalid filename"},
      {folder_ / std::string(300, 'n'), "Invalid filename"},
      {folder_ / "folder", "I/O error 21 (Is a directory)"},  // EISDIR
  };
  for (const Case& c : cases) {
    try {
      Write(c.path);
      ADD_FAILURE() << "wrote " << c.path;
    } catch (const FileWriteError& e) {
      EXPECT_STREQ(e.what(), c.message) << c.path;
    }
  }
  EXPECT_EQ(ReadBytes(folder_ / "plain"), kOldBytes);
  EXPECT_EQ(folder_.Names(), (std::vector<std::string>{"folder", "plain"}));
}

// The writer runs in a child that has given up root. A folder it may not write, and a read-only
// file in a folder it may write (replacing that file by a rename would quietly defeat its
// protection), are both refused.
TEST_F(ScriptFile, UnwritableTargetsGiveFileAccessDenied) {
  ASSERT_EQ(::mkdir((folder_ / "closed").c_str(), 0555), 0);
  ASSERT_EQ(::mkdir((folder_ / "open").c_str(), 0777), 0);
  ASSERT_EQ(::chmod((folder_ / "open").c_str(), 0777), 0);  // whatever the umask
  WriteBytes(folder_ / "open/readonly.scr", kOldBytes);
  ASSERT_EQ(::chmod((folder_ / "open/readonly.scr").c_str(), 0444), 0);

  for (const std::string& target : {folder_ / "closed/new.scr", folder_ / "open/readonly.scr"}) {
    EXPECT_EXIT(
        {
          test::DropRoot();
          WriteAndExit(target);
        },
        ::testing::ExitedWithCode(3), "\\[File access denied\\]")
        << target;
  }
  EXPECT_EQ(ReadBytes(folder_ / "open/readonly.scr"), kOldBytes);
  EXPECT_EQ(folder_.Names(), (std::vector<std::string>{"closed", "open"}));
  ::chmod((folder_ / "closed").c_str(), 0755);
}

TEST(FileErrorMessage, NamesTheSystemsErrors) {
  const std::pair<int, const char*> cases[] = {
      {ENOENT, "File not found"},     {ENOTDIR, "Invalid filename"},
      {ENAMETOOLONG, "Invalid filename"}, {EINVAL, "Invalid filename"},
      {EMFILE, "Too many open files"}, {ENFILE, "Too many open files"},
      {EACCES, "File access denied"},  {EPERM, "File access denied"},
      {EROFS, "File access denied"},   {ENOSPC, "Disk full"},
      {EDQUOT, "Disk full"},           {EIO, "I/O error 5 (Input/output error)"},
      {EFBIG, "I/O error 27 (File too large)"}, {EISDIR, "I/O error 21 (Is a directory)"},
      {EPIPE, "I/O error 32 (Broken pipe)"},     {ELOOP, "I/O error 40 (Too many levels of symbolic links)"},
      // A code the system has no words for keeps the number alone.
      {100000, "I/O error 100000"},
  };
  for (const auto& [error, message] : cases) {
    EXPECT_EQ(FileErrorMessage(error), message) << error;
    EXPECT_STREQ(FileWriteError(error).what(), message);
  }
}

}  // namespace
}  // namespace ruvo

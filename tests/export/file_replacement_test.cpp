// Replacing a file: nothing left behind by a failure or a killed process, owners and hard links kept,
// and no refusal where a plain write would work.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <string>
#include <vector>

#include "base/safe_file_writer.h"
#include "export_test_support.h"
#include "support/small_tmpfs.h"

namespace ruvo {
namespace {

using test::ReadBytes;
using test::ScratchFolder;
using test::SmallTmpfs;
using test::WriteBytes;

constexpr const char* kOldBytes = "the user's earlier file\r\n";
constexpr uid_t kOwnerA = 1234;  // a user that exists only as a number
constexpr gid_t kGroupA = 5678;

// Larger than every limit the tests set, so that a write always fails part-way.
const std::string& NewBytes() {
  static const std::string bytes = [] {
    std::string text;
    for (int line = 0; text.size() < 64 * 1024; ++line) text += "_circle " + std::to_string(line) + ",1,0.00 1\r\n";
    return text;
  }();
  return bytes;
}

struct stat StatOf(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
  return status;
}

// The body of a death-test child: writes, then exits 3 with "[message]" on stderr, or 0.
[[noreturn]] void WriteAndExit(const std::string& path, FileWriteOptions options = {}) {
  try {
    WriteFileReplacing(path, NewBytes(), options);
  } catch (const FileWriteError& e) {
    std::fprintf(stderr, "[%s]\n", e.what());
    std::exit(3);
  }
  std::exit(0);
}

// The body of a death-test child: the write goes beyond the file-size limit and `signal` ends the
// process there (SIGXFSZ itself, or another raised by its handler).
[[noreturn]] void DieWhileWriting(const std::string& path, int signal, bool unnamed) {
  static int endWith;
  endWith = signal;
  const rlimit limit{4096, 4096};
  ::setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, signal == SIGXFSZ ? SIG_DFL : [](int) { std::raise(endWith); });
  WriteAndExit(path, {unnamed, {}});
}

bool HasUnnamedFiles(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

void RequireRoot() {
  if (::geteuid() != 0) GTEST_SKIP() << "files of other users need root to set up";
}

// A full disk stops the write before the target is touched, whichever way it would have been written.
TEST(FileReplacement, FullDiskKeepsTheEarlierFileAndLeavesNothingElse) {
  const SmallTmpfs disk;
  if (!disk.mounted()) GTEST_SKIP() << disk.why();
  WriteBytes(disk / "old.scr", kOldBytes);
  WriteBytes(disk / "linked.scr", kOldBytes);
  ASSERT_EQ(::link((disk / "linked.scr").c_str(), (disk / "second-name.scr").c_str()), 0);
  disk.Fill();
  const std::vector<std::string> before = {"filler", "linked.scr", "old.scr", "second-name.scr"};

  for (const bool unnamed : {true, false}) {
    for (const char* name : {"old.scr", "linked.scr", "new.scr"}) {
      try {
        WriteFileReplacing(disk / name, NewBytes(), {unnamed, {}});
        ADD_FAILURE() << "wrote " << name << " on a full disk";
      } catch (const FileWriteError& e) {
        EXPECT_STREQ(e.what(), "Disk full") << name;
      }
    }
    EXPECT_EQ(ReadBytes(disk / "old.scr"), kOldBytes);
    EXPECT_EQ(ReadBytes(disk / "second-name.scr"), kOldBytes);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(disk.path())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, before) << (unnamed ? "unnamed" : "named") << " temporary";
  }
}

// The process dies while the new contents are written. Killed outright (the file-size limit's signal,
// which nothing catches, stands for kill -9), an unnamed temporary vanishes with it; asked to end
// (SIGTERM, SIGHUP, SIGINT, raised at the failed write), a named temporary is removed first.
TEST(FileReplacement, KilledWriterLeavesNothingBehind) {
  const struct {
    bool unnamed;
    int signal;  // SIGXFSZ: killed outright
  } cases[] = {
      {true, SIGXFSZ}, {true, SIGTERM}, {false, SIGTERM}, {false, SIGHUP}, {false, SIGINT},
  };
  for (const auto& c : cases) {
    const ScratchFolder folder;
    if (c.unnamed && !HasUnnamedFiles(folder.path())) {
      ADD_FAILURE() << "no unnamed files in " << folder.path() << ": case left out";
      continue;
    }
    WriteBytes(folder / "old.scr", kOldBytes);
    EXPECT_EXIT(
        DieWhileWriting(folder / "old.scr", c.signal, c.unnamed),
        ::testing::KilledBySignal(c.signal), "")
        << strsignal(c.signal) << (c.unnamed ? ", unnamed" : ", named");
    EXPECT_EQ(ReadBytes(folder / "old.scr"), kOldBytes);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"old.scr"}) << strsignal(c.signal);
  }
}

// The moment the complete contents take the target's name. A new file's unnamed temporary is linked
// in as the file itself, so a process killed there leaves nothing; replacing a file, the temporary
// has its hidden name then (the moment the README names), and a killed process leaves just that.
TEST(FileReplacement, NewFileIsLinkedInWithoutAHiddenName) {
  const ScratchFolder folder;
  if (!HasUnnamedFiles(folder.path())) GTEST_SKIP() << "no unnamed files in " << folder.path();
  WriteBytes(folder / "old.scr", kOldBytes);
  const struct {
    const char* name;
    size_t hidden;  // hidden files at the moment
  } cases[] = {{"new.scr", 0}, {"old.scr", 1}};
  for (const auto& c : cases) {
    std::vector<std::string> seen;
    FileWriteOptions options;
    options.beforeName = [&] { seen = folder.Names(); };
    WriteFileReplacing(folder / c.name, NewBytes(), options);
    const auto hidden = std::count_if(seen.begin(), seen.end(), [](const std::string& n) { return n[0] == '.'; });
    EXPECT_EQ(static_cast<size_t>(hidden), c.hidden) << c.name;
    EXPECT_EQ(ReadBytes(folder / c.name), NewBytes());
  }
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"new.scr", "old.scr"}));
}

// The kernel's files are refused before they are opened; devices are written as before.
TEST(FileReplacement, KernelFilesAreRefusedUnopened) {
  std::string comm = ReadBytes("/proc/self/comm");
  ASSERT_FALSE(comm.empty());
  for (const char* path : {"/proc/self/comm", "/proc/self/new.scr", "/sys/kernel/new.scr"}) {
    try {
      WriteFileReplacing(path, "refused\n");
      ADD_FAILURE() << "wrote " << path;
    } catch (const FileWriteError& e) {
      EXPECT_STREQ(e.what(), messages::kKernelFile) << path;
    }
  }
  EXPECT_EQ(ReadBytes("/proc/self/comm"), comm);
  EXPECT_NO_THROW(WriteFileReplacing("/dev/null", "kept\n"));
}

// Root replacing another user's file gives the new file that user, group and mode.
TEST(FileReplacement, ReplacedFileKeepsItsOwnerGroupAndMode) {
  RequireRoot();
  const ScratchFolder folder;
  const std::string target = folder / "theirs.scr";
  WriteBytes(target, kOldBytes);
  ASSERT_EQ(::chown(target.c_str(), kOwnerA, kGroupA), 0);
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  const ino_t oldInode = StatOf(target).st_ino;

  WriteFileReplacing(target, NewBytes());

  const struct stat now = StatOf(target);
  EXPECT_EQ(ReadBytes(target), NewBytes());
  EXPECT_NE(now.st_ino, oldInode);  // replaced, not written in place
  EXPECT_EQ(now.st_uid, kOwnerA);
  EXPECT_EQ(now.st_gid, kGroupA);
  EXPECT_EQ(now.st_mode & 07777, 0640u);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"theirs.scr"});
}

// A file with a second name keeps it: the new contents go into the file itself.
TEST(FileReplacement, FileWithHardLinksIsWrittenInPlace) {
  const ScratchFolder folder;
  WriteBytes(folder / "a.scr", kOldBytes);
  ASSERT_EQ(::link((folder / "a.scr").c_str(), (folder / "b.scr").c_str()), 0);
  const ino_t inode = StatOf(folder / "a.scr").st_ino;

  WriteFileReplacing(folder / "a.scr", NewBytes());

  EXPECT_EQ(StatOf(folder / "a.scr").st_ino, inode);
  EXPECT_EQ(StatOf(folder / "a.scr").st_nlink, 2u);
  EXPECT_EQ(ReadBytes(folder / "b.scr"), NewBytes());
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"a.scr", "b.scr"}));
  // Shorter contents leave nothing of the longer ones behind.
  WriteFileReplacing(folder / "b.scr", "short\r\n");
  EXPECT_EQ(ReadBytes(folder / "a.scr"), "short\r\n");
}

// User B ("nobody", in a child) exports over user A's file in a shared folder: a rename would make
// the file B's (and A's next export fail) or is refused outright in a sticky folder. The file is
// written in place, stays A's, and nothing else is left. The same for a writable file in a folder B
// may not write to.
TEST(FileReplacement, AnotherUsersFileIsWrittenInPlace) {
  RequireRoot();
  const struct {
    const char* what;
    mode_t folderMode;
  } cases[] = {
      {"shared folder", 0777},
      {"sticky folder", 01777},
      {"read-only folder", 0555},
  };
  for (const auto& c : cases) {
    const ScratchFolder scratch;
    const std::string folder = scratch / "shared";
    const std::string target = folder + "/a.scr";
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    WriteBytes(target, kOldBytes);
    ASSERT_EQ(::chown(target.c_str(), kOwnerA, kGroupA), 0);
    ASSERT_EQ(::chmod(target.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(folder.c_str(), c.folderMode), 0);

    EXPECT_EXIT(
        {
          test::DropRoot();
          WriteAndExit(target);
        },
        ::testing::ExitedWithCode(0), "")
        << c.what;

    const struct stat now = StatOf(target);
    EXPECT_EQ(ReadBytes(target), NewBytes()) << c.what;
    EXPECT_EQ(now.st_uid, kOwnerA) << c.what;
    EXPECT_EQ(now.st_gid, kGroupA) << c.what;
    EXPECT_EQ(now.st_mode & 07777, 0666u) << c.what;
    ::chmod(folder.c_str(), 0755);
    EXPECT_EQ(std::filesystem::directory_iterator(folder)->path().filename(), "a.scr");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << c.what;
  }
}

// A file with another file mounted on it cannot be renamed over ("I/O error 16"): it is written in
// place, through the mount.
TEST(FileReplacement, BindMountedTargetIsWrittenInPlace) {
  const ScratchFolder folder;
  WriteBytes(folder / "source.scr", kOldBytes);
  WriteBytes(folder / "target.scr", "under the mount\r\n");
  if (::mount((folder / "source.scr").c_str(), (folder / "target.scr").c_str(), nullptr, MS_BIND, nullptr) != 0) {
    GTEST_SKIP() << "cannot bind-mount here: " << std::strerror(errno);
  }
  try {
    WriteFileReplacing(folder / "target.scr", NewBytes());
  } catch (const FileWriteError& e) {
    ADD_FAILURE() << e.what();
  }
  EXPECT_EQ(ReadBytes(folder / "target.scr"), NewBytes());
  ::umount2((folder / "target.scr").c_str(), MNT_DETACH);
  EXPECT_EQ(ReadBytes(folder / "source.scr"), NewBytes());
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"source.scr", "target.scr"}));
}

// A path just within the system's length limit, whose temporary's full path would not be.
TEST(FileReplacement, LongPathWithAShortNameIsWritten) {
  const ScratchFolder scratch;
  std::string folder = scratch.path();
  while (folder.size() + 1 + 200 + 1 + 5 < 4090) {
    folder += "/" + std::string(200, 'f');
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0) << std::strerror(errno);
  }
  const std::string tail(4090 - folder.size() - 1 - 5 - 1, 'g');
  folder += "/" + tail;
  ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0) << std::strerror(errno);
  const std::string target = folder + "/s.scr";
  ASSERT_EQ(target.size(), 4090u);
  WriteBytes(target, kOldBytes);

  for (const bool unnamed : {true, false}) {
    const std::string bytes = NewBytes() + (unnamed ? "1" : "2");
    WriteFileReplacing(target, bytes, {unnamed, {}});
    EXPECT_EQ(ReadBytes(target), bytes);
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

// A pipe that nobody reads fails at once; the alarm catches a writer that waits for a reader.
TEST(FileReplacement, PipeWithoutAReaderFailsAtOnce) {
  const ScratchFolder folder;
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
  EXPECT_EXIT(
      {
        ::alarm(20);
        WriteAndExit(folder / "pipe");
      },
      ::testing::ExitedWithCode(3), "\\[No program is reading the pipe\\]");
}

}  // namespace
}  // namespace ruvo

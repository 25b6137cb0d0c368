// The single-instance lock: one holder at a time, released with its holder, and never placed in a
// folder that someone else could tamper with.
#include "app/single_instance_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace ruvo::app {
namespace {

namespace fs = std::filesystem;
using Outcome = SingleInstanceLock::Outcome;

// A fresh folder of this user, mode 0700, removed afterwards.
class LockFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "ruvo-lock-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    chmod(folder_.c_str(), 0700);
    fs::remove_all(folder_);
  }

  LockPlace RuntimePlace() const {
    LockPlace place;
    place.runtimeDir = folder_.string();
    place.uid = geteuid();
    return place;
  }

  fs::path folder_;
};

TEST_F(LockFolder, OneHolderAtATimeUntilItIsReleased) {
  auto first = std::make_unique<SingleInstanceLock>("VORN", RuntimePlace());
  EXPECT_EQ(first->outcome(), Outcome::Acquired) << first->reason();
  EXPECT_EQ(first->path(), (folder_ / "VORN.lock").string());
  EXPECT_EQ(fs::status(folder_ / "VORN.lock").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);

  SingleInstanceLock second("VORN", RuntimePlace());
  EXPECT_EQ(second.outcome(), Outcome::AlreadyRunning);
  SingleInstanceLock otherName("OTHER", RuntimePlace());
  EXPECT_EQ(otherName.outcome(), Outcome::Acquired);

  first.reset();  // the holder ends
  SingleInstanceLock third("VORN", RuntimePlace());
  EXPECT_EQ(third.outcome(), Outcome::Acquired);
}

TEST_F(LockFolder, FolderWritableByOthersIsNotUsed) {
  for (const mode_t mode : {0777, 0770, 0702}) {
    ASSERT_EQ(chmod(folder_.c_str(), mode), 0);
    SingleInstanceLock lock("VORN", RuntimePlace());
    EXPECT_EQ(lock.outcome(), Outcome::Unavailable) << std::oct << mode;
    EXPECT_NE(lock.reason().find("writable by other users"), std::string::npos) << lock.reason();
    EXPECT_FALSE(fs::exists(folder_ / "VORN.lock"));
  }
}

TEST_F(LockFolder, FolderOfAnotherUserIsNotUsed) {
  LockPlace place = RuntimePlace();
  place.uid = geteuid() + 1;  // as seen by someone else, this folder is not theirs
  SingleInstanceLock lock("VORN", place);
  EXPECT_EQ(lock.outcome(), Outcome::Unavailable);
  EXPECT_NE(lock.reason().find("belongs to another user"), std::string::npos) << lock.reason();
}

TEST_F(LockFolder, LinksAreNotFollowed) {
  const fs::path target = folder_ / "elsewhere";
  fs::create_directory(target);
  fs::permissions(target, fs::perms::owner_all);
  fs::create_directory_symlink(target, folder_ / "linked");
  LockPlace linkedFolder = RuntimePlace();
  linkedFolder.runtimeDir = (folder_ / "linked").string();
  EXPECT_EQ(SingleInstanceLock("VORN", linkedFolder).outcome(), Outcome::Unavailable);

  fs::create_symlink(folder_ / "victim", folder_ / "VORN.lock");
  SingleInstanceLock lock("VORN", RuntimePlace());
  EXPECT_EQ(lock.outcome(), Outcome::Unavailable);
  EXPECT_FALSE(fs::exists(folder_ / "victim"));
}

TEST_F(LockFolder, LockPathThatIsNoRegularFileIsNotUsed) {
  fs::create_directory(folder_ / "VORN.lock");
  EXPECT_EQ(SingleInstanceLock("VORN", RuntimePlace()).outcome(), Outcome::Unavailable);
}

TEST_F(LockFolder, WithoutARuntimeFolderAPrivateFolderIsMadeUnderTheTemporaryFolder) {
  LockPlace place;
  place.tempDir = folder_.string();
  place.uid = geteuid();
  const mode_t previous = umask(0);  // a careless umask must not open the folder up
  SingleInstanceLock lock("VORN", place);
  umask(previous);
  ASSERT_EQ(lock.outcome(), Outcome::Acquired) << lock.reason();
  const fs::path made = folder_ / ("ruvo-" + std::to_string(geteuid()));
  EXPECT_EQ(lock.path(), (made / "VORN.lock").string());
  EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(SingleInstanceLock("VORN", place).outcome(), Outcome::AlreadyRunning);
}

TEST_F(LockFolder, PrivateFolderLeftOpenByOthersIsNotTrusted) {
  const fs::path made = folder_ / ("ruvo-" + std::to_string(geteuid()));
  fs::create_directory(made);
  ASSERT_EQ(chmod(made.c_str(), 0777), 0);
  LockPlace place;
  place.tempDir = folder_.string();
  place.uid = geteuid();
  EXPECT_EQ(SingleInstanceLock("VORN", place).outcome(), Outcome::Unavailable);
}

TEST(LockPlaceTest, ReadsTheEnvironment) {
  setenv("XDG_RUNTIME_DIR", "/run/user/1234", 1);
  setenv("TMPDIR", "/var/tmp", 1);
  LockPlace place = LockPlace::FromEnvironment();
  EXPECT_EQ(place.runtimeDir, "/run/user/1234");
  EXPECT_EQ(place.tempDir, "/var/tmp");
  EXPECT_EQ(place.uid, geteuid());
  setenv("XDG_RUNTIME_DIR", "", 1);
  unsetenv("TMPDIR");
  place = LockPlace::FromEnvironment();
  EXPECT_FALSE(place.runtimeDir.has_value());
  EXPECT_EQ(place.tempDir, "/tmp");
}

}  // namespace
}  // namespace ruvo::app

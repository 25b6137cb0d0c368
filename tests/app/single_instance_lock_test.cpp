// The single-instance lock: one holder at a time, released with its holder, never placed in a folder
// that someone else could tamper with, and not to be switched off by someone else's folders.
#include "app/single_instance_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "support/scratch_folder.h"

namespace ruvo::app {
namespace {

namespace fs = std::filesystem;
using Outcome = SingleInstanceLock::Outcome;

// A fresh folder of this user, mode 0700, removed afterwards.
class LockFolder : public ::testing::Test {
 protected:
  test::ScratchFolder scratch_{fs::perms::owner_all};

  // The test folder as the runtime folder; the temporary folder named holds nothing, and there is no
  // cache folder, so nothing else can take the lock.
  LockPlace RuntimePlace() const {
    LockPlace place;
    place.runtimeDir = folder_.string();
    place.tempDir = (folder_ / "no-such-folder").string();
    place.uid = geteuid();
    return place;
  }

  // A place of three folders in a new folder `name` of the test folder: "runtime" (made 0700), "tmp"
  // (made 01777, as /tmp is) and "home/.cache" (left for the lock to make).
  LockPlace ThreeFolders(const std::string& name) const {
    const fs::path base = folder_ / name;
    fs::create_directories(base / "home");
    fs::create_directory(base / "runtime");
    fs::permissions(base / "runtime", fs::perms::owner_all);
    fs::create_directory(base / "tmp");
    chmod((base / "tmp").c_str(), 01777);
    LockPlace place;
    place.runtimeDir = (base / "runtime").string();
    place.tempDir = (base / "tmp").string();
    place.cacheDir = (base / "home/.cache").string();
    place.uid = geteuid();
    return place;
  }
  static fs::path PrivateTempFolder(const LockPlace& place) {
    return fs::path(place.tempDir) / ("ruvo-" + std::to_string(geteuid()));
  }
  static fs::path CacheFolder(const LockPlace& place) { return fs::path(*place.cacheDir) / "ruvo"; }

  fs::path folder_{scratch_.path()};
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

// Someone else could make or open up each of these runtime folders: the lock goes to the private
// folder under the temporary folder instead, and leaves the runtime folder alone.
TEST_F(LockFolder, UntrustedRuntimeFolderFallsBackToThePrivateTempFolder) {
  const struct {
    const char* what;
    std::function<void(const fs::path&)> spoil;
  } cases[] = {
      {"a link", [](const fs::path& runtime) {
         fs::rename(runtime, runtime.string() + "-real");
         fs::create_directory_symlink(runtime.string() + "-real", runtime);
       }},
      {"group-writable", [](const fs::path& runtime) { chmod(runtime.c_str(), 0770); }},
      {"world-writable", [](const fs::path& runtime) { chmod(runtime.c_str(), 0777); }},
      {"world-writable and sticky", [](const fs::path& runtime) { chmod(runtime.c_str(), 01777); }},
  };
  for (const auto& c : cases) {
    const LockPlace place = ThreeFolders(c.what);
    c.spoil(*place.runtimeDir);
    {
      SingleInstanceLock lock("VORN", place);
      EXPECT_EQ(lock.outcome(), Outcome::Acquired) << c.what << ": " << lock.reason();
      EXPECT_EQ(lock.path(), (PrivateTempFolder(place) / "VORN.lock").string()) << c.what;
      EXPECT_EQ(SingleInstanceLock("VORN", place).outcome(), Outcome::AlreadyRunning) << c.what;
    }
    EXPECT_FALSE(fs::exists(fs::path(*place.runtimeDir) / "VORN.lock")) << c.what;
  }
}

// Another user who makes /tmp/ruvo-<uid> first, or a link or an opened-up folder in its place, does
// not switch the lock off: it goes to the cache folder under the user's home, made 0700 even under a
// careless umask, where the next start finds it.
TEST_F(LockFolder, SquattedTempFolderFallsBackToTheCacheFolder) {
  const struct {
    const char* what;
    std::function<void(const fs::path&)> squat;
  } cases[] = {
      {"a link to a folder of this user", [](const fs::path& made) {
         fs::create_directory(made.string() + "-elsewhere");
         fs::permissions(made.string() + "-elsewhere", fs::perms::owner_all);
         fs::create_directory_symlink(made.string() + "-elsewhere", made);
       }},
      {"a folder left open to others", [](const fs::path& made) {
         fs::create_directory(made);
         chmod(made.c_str(), 0777);
       }},
      {"a plain file", [](const fs::path& made) { std::ofstream(made) << "squatter"; }},
  };
  for (const auto& c : cases) {
    LockPlace place = ThreeFolders(c.what);
    place.runtimeDir.reset();  // XDG_RUNTIME_DIR unset
    c.squat(PrivateTempFolder(place));
    const mode_t previous = umask(0);
    {
      SingleInstanceLock lock("VORN", place);
      umask(previous);
      ASSERT_EQ(lock.outcome(), Outcome::Acquired) << c.what << ": " << lock.reason();
      EXPECT_EQ(lock.path(), (CacheFolder(place) / "VORN.lock").string()) << c.what;
      const fs::path cache = CacheFolder(place);
      EXPECT_EQ(fs::status(cache).permissions() & fs::perms::all, fs::perms::owner_all) << c.what;
      EXPECT_EQ(fs::status(cache.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
      EXPECT_EQ(SingleInstanceLock("VORN", place).outcome(), Outcome::AlreadyRunning) << c.what;
    }
  }
}

// As root, with folders that really belong to someone else.
TEST_F(LockFolder, FoldersOfAnotherUserAreSkippedUntilNoneIsLeft) {
  if (geteuid() != 0) GTEST_SKIP() << "making folders of another user needs root";
  constexpr uid_t kOther = 65534;
  const LockPlace place = ThreeFolders("others");
  const fs::path temp = PrivateTempFolder(place);
  const fs::path cache = CacheFolder(place);
  ASSERT_EQ(chown(place.runtimeDir->c_str(), kOther, kOther), 0);
  fs::create_directory(temp);
  fs::permissions(temp, fs::perms::owner_all);
  ASSERT_EQ(chown(temp.c_str(), kOther, kOther), 0);
  {
    SingleInstanceLock lock("VORN", place);
    ASSERT_EQ(lock.outcome(), Outcome::Acquired) << lock.reason();
    EXPECT_EQ(lock.path(), (cache / "VORN.lock").string());
  }

  // With the cache folder taken too, the lock is unavailable, and the reason names every folder.
  fs::remove_all(cache);
  fs::create_directory(cache);
  ASSERT_EQ(chown(cache.c_str(), kOther, kOther), 0);
  SingleInstanceLock lock("VORN", place);
  EXPECT_EQ(lock.outcome(), Outcome::Unavailable);
  for (const fs::path& folder : {fs::path(*place.runtimeDir), temp, cache}) {
    EXPECT_NE(lock.reason().find(folder.string() + " belongs to another user"), std::string::npos) << lock.reason();
  }
}

TEST(LockPlaceTest, ReadsTheEnvironment) {
  const char* home = std::getenv("HOME");
  const std::string savedHome = home != nullptr ? home : "";
  setenv("XDG_RUNTIME_DIR", "/run/user/1234", 1);
  setenv("TMPDIR", "/var/tmp", 1);
  LockPlace place = LockPlace::FromEnvironment();
  EXPECT_EQ(place.runtimeDir, "/run/user/1234");
  EXPECT_EQ(place.tempDir, "/var/tmp");
  EXPECT_EQ(place.uid, geteuid());
  setenv("XDG_RUNTIME_DIR", "", 1);
  unsetenv("TMPDIR");
  setenv("XDG_CACHE_HOME", "/home/someone/cache", 1);
  place = LockPlace::FromEnvironment();
  EXPECT_FALSE(place.runtimeDir.has_value());
  EXPECT_EQ(place.tempDir, "/tmp");
  EXPECT_EQ(place.cacheDir, "/home/someone/cache");
  // A relative cache folder is ignored for the home folder's.
  setenv("XDG_CACHE_HOME", "cache", 1);
  setenv("HOME", "/home/someone", 1);
  EXPECT_EQ(LockPlace::FromEnvironment().cacheDir, "/home/someone/.cache");
  unsetenv("XDG_CACHE_HOME");
  unsetenv("XDG_RUNTIME_DIR");
  if (home != nullptr) setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
}  // namespace ruvo::app

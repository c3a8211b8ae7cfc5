// The platform store's file on a bad day: damaged, oversized, not a file, a write that fails, the
// leftovers of a killed process.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Harness.h"
#include "engine/PlatformPrefs.h"
#include "engine/SaveStatus.h"
#include "engine/platform/FileSystem.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct FaultHookGuard {
  ~FaultHookGuard() { platform::SetFaultHookForTesting(nullptr); }
};

std::string Read(const std::string& path) { return ReadWholeFile(path).value_or("<missing>"); }

TEST(SaveFileTest, ADamagedStoreIsCopiedAsideBeforeTheNextSave) {
  Harness h;
  std::string path = PlatformPrefs::filePath();
  const std::string damaged = "750\tcoin\n3\trai\\nbow\nnot a line\n2\tsuperaim\n";
  ASSERT_TRUE(WriteFileAtomically(path, damaged));
  PlatformPrefs::Reload();
  EXPECT_EQ(PlatformPrefs::GetInt("coin"), 750);
  EXPECT_EQ(h.log().Count(LogLevel::Error), 1);
  EXPECT_FALSE(FileExists(path + ".broken"));  // nothing written until something changes
  ASSERT_TRUE(PlatformPrefs::SetInt("coin", 700));
  EXPECT_EQ(Read(path + ".broken"), damaged);
  PlatformPrefs::Reload();
  EXPECT_EQ(PlatformPrefs::GetInt("coin"), 700);
  EXPECT_EQ(PlatformPrefs::GetInt("superaim"), 2);
}

TEST(SaveFileTest, AnOversizedStoreIsNotReadAndIsMovedAsideWhole) {
  Harness h;
  std::string path = PlatformPrefs::filePath();
  {
    std::ofstream out(path, std::ios::binary);
    out << "5\tcoin\n";
    out << std::string(kMaxSaveFileBytes, '#');
  }
  PlatformPrefs::Reload();
  EXPECT_EQ(PlatformPrefs::GetInt("coin"), 0);
  ASSERT_EQ(h.log().Count(LogLevel::Error), 1);
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "beyond the limit of 1048576"));
  ASSERT_TRUE(PlatformPrefs::SetInt("coin", 10));
  EXPECT_EQ(fs::file_size(path + ".broken"), kMaxSaveFileBytes + 7);
  EXPECT_EQ(Read(path), "10\tcoin\n");
}

// A directory or a symlink loop where the file should be: said once at load, never written over,
// and every save reports that it failed.
TEST(SaveFileTest, WhatCannotBeReadIsNeverWrittenOver) {
  for (bool loop : {false, true}) {
    SCOPED_TRACE(loop ? "symlink loop" : "directory");
    Harness h;
    std::string path = PlatformPrefs::filePath();
    if (loop) {
      ASSERT_EQ(::symlink((path + ".b").c_str(), path.c_str()), 0);
      ASSERT_EQ(::symlink(path.c_str(), (path + ".b").c_str()), 0);
    } else {
      ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
    }
    PlatformPrefs::Reload();
    EXPECT_EQ(PlatformPrefs::GetInt("coin"), 0);
    EXPECT_EQ(h.log().Count(LogLevel::Error), 1);
    EXPECT_TRUE(h.log().Contains(LogLevel::Error, loop ? "symbolic links" : "is a directory"));
    EXPECT_FALSE(PlatformPrefs::SetInt("coin", 5));
    EXPECT_TRUE(SaveStatus::failing());
    EXPECT_EQ(SaveStatus::failures(), 1);
    EXPECT_EQ(PlatformPrefs::GetInt("coin"), 5);  // kept in memory
    EXPECT_EQ(loop ? fs::is_symlink(path) : fs::is_directory(path), true);
  }
}

TEST(SaveFileTest, AFailedWriteIsReportedAndTheNextChangeWritesEverything) {
  Harness h;
  FaultHookGuard guard;
  ASSERT_TRUE(PlatformPrefs::SetInt("coin", 100));
  platform::SetFaultHookForTesting([](std::string_view call) { return call == "write" ? ENOSPC : 0; });
  EXPECT_FALSE(PlatformPrefs::SetInts({{"coin", 60}, {"rainbow", 1}}));
  EXPECT_TRUE(SaveStatus::failing());
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "No space left on device"));
  EXPECT_FALSE(PlatformPrefs::SetInt("coin", 60));  // same value, but still unsaved: tried again
  EXPECT_EQ(SaveStatus::failures(), 2);
  platform::SetFaultHookForTesting(nullptr);
  EXPECT_TRUE(PlatformPrefs::SetInt("coin", 60));
  EXPECT_FALSE(SaveStatus::failing());
  PlatformPrefs::Reload();
  EXPECT_EQ(PlatformPrefs::GetInt("coin"), 60);
  EXPECT_EQ(PlatformPrefs::GetInt("rainbow"), 1);
}

TEST(SaveFileTest, TemporaryFilesOfDeadProcessesAreRemovedAtStart) {
  Harness h;
  std::string path = PlatformPrefs::filePath();
  // No process has a pid this large (the kernel's limit is 4194304).
  const std::string dead = path + ".tmp-99999999";
  const std::string alive = path + ".tmp-" + std::to_string(::getppid());
  const std::string other = h.dataFolder() + "/PlayerPrefs.txt.tmp-99999999";
  const std::string deviceId = h.dataFolder() + "/device-id.tmp-99999999";
  for (const std::string& f : {dead, alive, other, deviceId}) ASSERT_TRUE(WriteFileAtomically(f, "half"));
  PlatformPrefs::Reload();
  PlatformPrefs::GetInt("coin");
  Application::SetPersistentDataPathForTesting(h.dataFolder());  // forgets the cached identifier
  Application::deviceUniqueIdentifier();
  EXPECT_FALSE(FileExists(deviceId));
  EXPECT_FALSE(FileExists(dead));
  EXPECT_TRUE(FileExists(alive));  // its writer may still be at work
  EXPECT_TRUE(FileExists(other));  // not this store's
}

}  // namespace

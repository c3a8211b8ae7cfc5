/*
 * Kills a process while it is saving and checks that no finished save is lost. Each round forks a
 * child that adds and flushes entries, ends it with SIGKILL after a random pause, takes the last
 * number reported on the pipe and looks for every entry up to it. The rounds share one data
 * folder, so the entries pile up.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/Harness.h"
#include "services/PlayerPrefs.h"

using Utilities::PlayerPrefs;

namespace {

std::string Key(int n) {
  std::string key = "LevelStar-";
  return key += std::to_string(n);
}

// Adds one entry and flushes, over and over, reporting each completed flush on the pipe.
[[noreturn]] void FlushForever(int reportFd) {
  // The child inherits the parent's table through fork; reloading makes it go on from what is on
  // disk.
  PlayerPrefs::Reload();
  int n = 0;
  while (PlayerPrefs::HasKey(Key(n + 1))) ++n;
  for (;;) {
    ++n;
    PlayerPrefs::SetInt(Key(n), n % 4);
    PlayerPrefs::Flush();
    if (::write(reportFd, &n, sizeof n) != sizeof n) ::_exit(1);
  }
}

TEST(PlayerPrefsCrashTest, KillDuringRepeatedFlushesNeverLosesACompletedFlush) {
  engine::Harness h;
  std::mt19937 rng(12345);
  int lastCompleted = 0;
  for (int round = 0; round < 6; ++round) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      FlushForever(fds[1]);
    }
    ::close(fds[1]);
    std::this_thread::sleep_for(std::chrono::milliseconds(50 + rng() % 200));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";
    // The pipe keeps its bytes after the writer dies, and the loop ends at end of file because the
    // parent has closed its own write end.
    for (int n; ::read(fds[0], &n, sizeof n) == sizeof n;) lastCompleted = n;
    ::close(fds[0]);

    PlayerPrefs::Reload();
    engine::LogCapture log;
    for (int n = 1; n <= lastCompleted; ++n) ASSERT_TRUE(PlayerPrefs::HasKey(Key(n))) << "round " << round << ": " << Key(n);
    EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 0);
  }
  EXPECT_GT(lastCompleted, 6);
  PlayerPrefs::Reload();
}

}  // namespace

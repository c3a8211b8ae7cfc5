// A win and a purchase against a process killed at every file system call of their saves, and
// against every such call failing: whatever happens, the next start finds the old outcome or the
// new one, never a mix (stars without their coins, coins spent without the booster).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "engine/AtomicFile.h"
#include "engine/Harness.h"
#include "engine/PlatformPrefs.h"
#include "engine/platform/FileSystem.h"
#include "services/PlayerPrefs.h"
#include "services/PrefKeys.h"

using Utilities::PlayerPrefs;

namespace {

struct Stored {
  int stars = 0, highScore = 0, coins = 0, rainbow = 0;
  bool unlocked = false;
  bool operator==(const Stored&) const = default;
};

std::string Show(const Stored& s) {
  return "stars " + std::to_string(s.stars) + ", best " + std::to_string(s.highScore) + ", coins " +
         std::to_string(s.coins) + ", rainbow " + std::to_string(s.rainbow) + (s.unlocked ? ", unlocked" : "");
}

// What the next start of the game sees.
Stored Restart() {
  engine::platform::SetFaultHookForTesting(nullptr);
  PlayerPrefs::Reload();
  engine::PlatformPrefs::Reload();
  Progress::RepairAtStart();
  return {PlayerPrefs::GetInt(PrefKeys::LevelStar(4)), PlayerPrefs::GetInt(PrefKeys::LevelHighScore(4)),
          Progress::GetCoins(), Progress::GetBoosterCount("rainbow"), PlayerPrefs::GetBool(PrefKeys::LevelUnlocked(5))};
}

// Level 4 won once with one star, 100 coins, no booster.
void WriteOldState(const engine::Harness& h) {
  for (const char* f : {"/PlayerPrefs.txt", "/prefs.kv"}) std::remove((h.dataFolder() + f).c_str());
  PlayerPrefs::Reload();
  engine::PlatformPrefs::Reload();
  Progress::RecordWin(4, 1, 900, 0, 10);
  ASSERT_TRUE(engine::PlatformPrefs::SetInt(PrefKeys::COIN, 100));
}

// The second win of level 4 with three stars: two new stars, 20 coins.
void Win() { Progress::RecordWin(4, 3, 5000, 900, 10); }
void Buy() { Progress::Purchase(40, "rainbow"); }

const Stored kOld{1, 900, 100, 0, true};
const Stored kWon{3, 5000, 120, 0, true};
const Stored kBought{1, 900, 60, 1, true};

struct Case {
  const char* name;
  void (*act)();
  Stored after;
};
const Case kCases[] = {{"win", Win, kWon}, {"purchase", Buy, kBought}};

bool StrayTemporaries(const engine::Harness& h) {
  for (const std::string& name : engine::platform::ListFolder(h.dataFolder()))
    if (name.find(".tmp-") != std::string::npos) return true;
  return false;
}

TEST(WinAndPurchaseCrashTest, AKillAtAnyCallLeavesTheOldOrTheNewOutcome) {
  engine::Harness h;
  for (const Case& c : kCases) {
    int calls = 0;
    for (int k = 1;; ++k) {
      SCOPED_TRACE(std::string(c.name) + ", killed at call " + std::to_string(k));
      WriteOldState(h);
      ASSERT_EQ(Restart(), kOld);
      pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        PlayerPrefs::Reload();
        engine::PlatformPrefs::Reload();
        Progress::RepairAtStart();
        int n = 0;
        engine::platform::SetFaultHookForTesting([&n, k](std::string_view) -> int {
          if (++n == k) ::_exit(9);
          return 0;
        });
        c.act();
        ::_exit(0);
      }
      int status = 0;
      ::waitpid(child, &status, 0);
      ASSERT_TRUE(WIFEXITED(status));
      Stored s = Restart();
      EXPECT_TRUE(s == kOld || s == c.after) << Show(s);
      EXPECT_FALSE(StrayTemporaries(h));
      if (WEXITSTATUS(status) == 0) {  // the act ran to its end: every call has had its kill
        EXPECT_EQ(s, c.after) << Show(s);
        calls = k - 1;
        break;
      }
    }
    EXPECT_GE(calls, c.act == Win ? 10 : 5) << c.name << ": too few calls seen to have tested anything";
  }
}

// ENOSPC and EIO from each call of the saves, one occurrence at a time: the next start finds the
// old or the new outcome, and the outcome kept in memory reaches the disk at the next save.
TEST(WinAndPurchaseCrashTest, AFailedCallLeavesTheOldOrTheNewOutcomeAndTheNextSaveWritesIt) {
  engine::Harness h;
  struct Fault {
    const char* call;
    int err;
  };
  const Fault faults[] = {{"create", ENOSPC}, {"write", ENOSPC}, {"write", EIO},
                          {"fsync", EIO},     {"rename", EIO},   {"close", EIO}};
  for (const Case& c : kCases)
    for (const Fault& f : faults)
      for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(std::string(c.name) + ": " + f.call + " fails (" + std::strerror(f.err) + ") at its call " +
                     std::to_string(k));
        WriteOldState(h);
        ASSERT_EQ(Restart(), kOld);
        int n = 0;
        engine::platform::SetFaultHookForTesting([&](std::string_view call) {
          return call == f.call && ++n == k ? f.err : 0;
        });
        c.act();
        engine::platform::SetFaultHookForTesting(nullptr);
        bool failed = n >= k;
        // The next save point, before any restart, writes what the failure kept in memory.
        Progress::Save();
        if (c.act == Buy) engine::PlatformPrefs::SetInt(PrefKeys::COIN, Progress::GetCoins());
        Stored s = Restart();
        EXPECT_EQ(s, c.after) << Show(s) << (failed ? "" : " (the fault was never reached)");
        // And had the process died right after the failure instead:
        WriteOldState(h);
        Restart();
        n = 0;
        engine::platform::SetFaultHookForTesting([&](std::string_view call) {
          return call == f.call && ++n == k ? f.err : 0;
        });
        c.act();
        s = Restart();
        EXPECT_TRUE(s == kOld || s == c.after) << Show(s);
      }
}

// The fault the mend is for: the stars written, the process gone before the coins, and the coins
// still paid at the next start, once.
TEST(WinAndPurchaseCrashTest, AWinWhoseCoinsNeverArrivedIsPaidAtTheNextStartOnce) {
  engine::Harness h;
  WriteOldState(h);
  Restart();
  // Every write of the coin store fails: only the progress file gets the win.
  engine::platform::SetFaultHookForTesting(
      [](std::string_view call) { return call == "create" && !PlayerPrefs::HasUnsavedChanges() ? EIO : 0; });
  Win();
  EXPECT_EQ(engine::ReadWholeFile(engine::PlatformPrefs::filePath()).value_or(""), "10\tWinCoinsPaid\n100\tcoin\n");
  EXPECT_EQ(Restart(), kWon);
  EXPECT_EQ(Restart(), kWon);
  Progress::RecordWin(4, 3, 5000, 5000, 10);  // a replay earns no new star and pays nothing
  EXPECT_EQ(Restart(), (Stored{3, 5000, 120, 0, true}));
}

}  // namespace

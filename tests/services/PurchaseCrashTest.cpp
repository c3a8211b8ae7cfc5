// A purchase killed at any moment of its save: the coins paid and the booster received are both
// on disk or neither is, so no coin is ever lost.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/Harness.h"
#include "engine/PlatformPrefs.h"
#include "services/PrefKeys.h"

namespace {

constexpr int kStart = 1'000'000, kPrice = 20;

// Buys a rainbow bubble over and over, reporting each purchase that returned on the pipe.
[[noreturn]] void BuyForever(int reportFd) {
  engine::PlatformPrefs::Reload();
  for (int n = 1;; ++n) {
    if (Progress::Purchase(kPrice, "rainbow") != Progress::PurchaseResult::Paid) ::_exit(1);
    if (::write(reportFd, &n, sizeof n) != sizeof n) ::_exit(1);
  }
}

TEST(PurchaseCrashTest, KillDuringPurchasesNeverLosesCoins) {
  engine::Harness h;
  engine::PlatformPrefs::SetInt(PrefKeys::COIN, kStart);
  std::mt19937 rng(2026);
  int bought = 0;
  for (int round = 0; round < 6; ++round) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      BuyForever(fds[1]);
    }
    ::close(fds[1]);
    std::this_thread::sleep_for(std::chrono::milliseconds(30 + rng() % 120));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the buyer stopped by itself";
    int reported = 0;
    for (int n; ::read(fds[0], &n, sizeof n) == sizeof n;) reported = n;
    ::close(fds[0]);

    engine::PlatformPrefs::Reload();
    int coins = Progress::GetCoins(), rainbows = Progress::GetBoosterCount("rainbow");
    EXPECT_EQ(coins + kPrice * rainbows, kStart) << "round " << round << ": a purchase was half stored";
    EXPECT_GE(rainbows, bought + reported) << "round " << round << ": a completed purchase was lost";
    bought = rainbows;
  }
  EXPECT_GT(bought, 6);
}

}  // namespace

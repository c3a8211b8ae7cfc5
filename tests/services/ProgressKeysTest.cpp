/*
 * Checks that level progress and settings go through one store, a text file read back whole, while
 * coins, boosters and one-time gifts go through the platform store. The tests act through
 * Progress, then look underneath it at the raw keys or the file text, so a renamed key or a
 * changed format fails here.
 */
#include <gtest/gtest.h>

#include "engine/AtomicFile.h"
#include "engine/Harness.h"
#include "engine/PlatformPrefs.h"
#include "services/PlayerPrefs.h"
#include "services/PrefKeys.h"

using Utilities::PlayerPrefs;

namespace {

class ProgressKeysTest : public ::testing::Test {
 protected:
  // The harness member is built before this body runs and destroyed after the destructor's body,
  // so both reloads happen while it exists.
  ProgressKeysTest() { PlayerPrefs::Reload(); }
  ~ProgressKeysTest() override { PlayerPrefs::Reload(); }
  // A missing file and an empty one both read as "".
  std::string File() const { return engine::ReadWholeFile(h.dataFolder() + "/PlayerPrefs.txt").value_or(""); }
  engine::Harness h;
};

TEST_F(ProgressKeysTest, FirstWinOfLevelOneStoresStarsScoreAndUnlockAndFlushes) {
  auto result = Progress::RecordWin(1, 2, 1500, Progress::GetLevelHighScore(1));
  EXPECT_EQ(result.newStars, 2);
  // No Flush is called here, so the win itself must have written the file.
  EXPECT_EQ(File(),
            "LevelHighScore-1 : 1500 : System.Int32 ; LevelStar-1 : 2 : System.Int32 ; "
            "LevelUnlocked-2 : True : System.Boolean");
}

TEST_F(ProgressKeysTest, RewinsKeepTheBestAndTheLastLevelUnlocksNothing) {
  Progress::RecordWin(5, 3, 900, 0);
  // One star against the stored three gives 0 new stars, and 700 against 900 keeps 900.
  auto again = Progress::RecordWin(5, 1, 700, Progress::GetLevelHighScore(5));
  EXPECT_EQ(again.newStars, 0);
  EXPECT_EQ(again.highScore, 900);
  EXPECT_EQ(Progress::GetLevelStar(5), 3);
  EXPECT_EQ(Progress::GetLevelHighScore(5), 900);

  Progress::RecordWin(300, 1, 10, 0);
  EXPECT_FALSE(PlayerPrefs::HasKey("LevelUnlocked-301"));
  EXPECT_EQ(Progress::GetLevelStar(300), 1);
}

TEST_F(ProgressKeysTest, ReadingTheMapOnAFreshInstallationInsertsNothing) {
  EXPECT_TRUE(Progress::IsLevelUnlocked(1));
  for (int n = 2; n <= PrefKeys::LEVEL_COUNT; ++n) EXPECT_FALSE(Progress::IsLevelUnlocked(n));
  EXPECT_EQ(Progress::GetLevelStar(1), 0);
  // The map reads every level's unlock and stars; none of the 600 defaults reach the store.
  for (int n = 1; n <= PrefKeys::LEVEL_COUNT; ++n) EXPECT_FALSE(PlayerPrefs::HasKey(PrefKeys::LevelUnlocked(n)));
  EXPECT_FALSE(PlayerPrefs::HasKey("LevelStar-1"));
  PlayerPrefs::Flush();
  EXPECT_EQ(File(), "");
  EXPECT_TRUE(Progress::IsAudioEnabled());
  EXPECT_TRUE(Progress::IsMusicEnabled());
  Progress::SetMusicEnabled(false);
  // Music defaulted to on above, so reading off after the reload shows the setting was stored.
  PlayerPrefs::Reload();
  EXPECT_FALSE(Progress::IsMusicEnabled());
  EXPECT_FALSE(Progress::IsLevelUnlocked(300));
}

TEST_F(ProgressKeysTest, CoinsBoostersAndGiftsLiveInThePlatformStore) {
  Progress::SetCoins(120);
  // Ties index 2 of the array to the key "superswap" read below.
  Progress::SetBoosterCount(PrefKeys::BOOSTERS[2], 3);
  EXPECT_EQ(engine::PlatformPrefs::GetInt("coin"), 120);
  EXPECT_EQ(engine::PlatformPrefs::GetInt("superswap"), 3);
  EXPECT_EQ(Progress::GetBoosterCount("antilaterndrain"), 0);

  EXPECT_TRUE(Progress::TakeOneTimeGift(PrefKeys::PROMO_RAINBOW));
  EXPECT_FALSE(Progress::TakeOneTimeGift(PrefKeys::PROMO_RAINBOW));
  EXPECT_EQ(engine::PlatformPrefs::GetInt("Promo_Rainbow"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("coin"));
}

}  // namespace

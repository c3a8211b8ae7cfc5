// Level 1 played to the end with injected touches, the way a player's finger would.
#include "PlayBot.h"
#include "PlayFixture.h"
#include "engine/PlatformPrefs.h"
#include "play/GameSceneController.h"
#include "services/PrefKeys.h"

namespace {

// Level 1 must be won here, not merely finished: state 5 is asserted after the loop, and the
// checks on stars, coins and the unlocked level rest on it.
TEST(PlayThrough, LevelOneIsWonWithTouchesAndRecordsTheWin) {
  playtest::PlayScene s(1, "level_1.json", 540, 960, true);
  ASSERT_TRUE(s.loaded);
  ASSERT_TRUE(s.WaitForPlay());
  int throws = 0;
  // The limit of 40 throws keeps a bot that gets nowhere from looping for ever; the test then
  // fails on the gameEnded assertion below.
  while (throws < 40 && !s.gc()->gameEnded) {
    ASSERT_TRUE(s.WaitForAim()) << "no bubble to aim after " << throws << " throws";
    // WaitForAim also succeeds when the game has ended, so the end is tested again before a target
    // is picked.
    if (s.gc()->gameEnded) break;
    auto target = playtest::PickTarget(s.gc());
    ASSERT_TRUE(target.has_value());
    s.Throw(*target);
    ++throws;
    if (throws == 2) {
      s.harness.RunFrames(40);
      s.Screenshot("play_mid_level.png");
    }
  }
  ASSERT_TRUE(s.gc()->gameEnded);
  EXPECT_EQ(s.gc()->state, 5) << "the level was lost";
  EXPECT_GT(s.gm()->CurrentScore, 0);
  ASSERT_TRUE(s.harness.RunUntil([] { return GameSceneController::instance->WinMenu->activeSelf(); }, 60 * 30));
  s.harness.RunFrames(120);
  s.Screenshot("play_win_menu.png");

  int stars = Utilities::PlayerPrefs::GetInt(PrefKeys::LevelStar(1), 0);
  EXPECT_GE(stars, 1);
  EXPECT_TRUE(Utilities::PlayerPrefs::GetBool(PrefKeys::LevelUnlocked(2), false));
  EXPECT_EQ(Utilities::PlayerPrefs::GetInt(PrefKeys::LevelHighScore(1), 0), s.gm()->CurrentScore);
  // This holds for a first win, where every star is new: 2 stars at 25 coins each give 50.
  EXPECT_EQ(engine::PlatformPrefs::GetInt(PrefKeys::COIN, 0), stars * GameplayController::coinRateForWin);
  // Every bubble left was paid as a bonus.
  EXPECT_TRUE(s.gc()->lstQueueBubble.empty());
}

}  // namespace

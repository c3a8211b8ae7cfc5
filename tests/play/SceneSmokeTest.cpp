/*
 * Opens the game scene once with a good level and once with a level file that fails to load. The
 * first must reach a state where a throw can be aimed, the second must end at once with the lose
 * menu showing.
 */
#include "PlayFixture.h"
#include "play/GameSceneController.h"

namespace {

TEST(GameScene, OpensLevelAndStartsPlay) {
  playtest::PlayScene s(1, "level_1.json", 540, 960, true);
  ASSERT_TRUE(s.loaded);
  ASSERT_NE(s.gc(), nullptr);
  EXPECT_TRUE(s.gc()->callStarted);
  s.harness.RunFrames(30);
  s.Screenshot("play_opening.png");
  ASSERT_TRUE(s.WaitForPlay());
  ASSERT_TRUE(s.WaitForAim());
  s.Screenshot("play_ready.png");
  EXPECT_EQ(s.gm()->targetVoved, 1);
  EXPECT_EQ(s.gc()->BubblesLeft(), 21);
}

TEST(GameScene, ABrokenLevelIsRefusedAndOffersTheWayOut) {
  playtest::PlayScene s(1, "../levels/bad_not_json.json");
  // PlayScene opens the scene even when loading failed, so the refusal comes from the scene
  // itself.
  EXPECT_FALSE(s.loaded);
  s.harness.RunFrames(60);
  ASSERT_NE(s.gc(), nullptr);
  EXPECT_TRUE(s.gc()->gameEnded);
  EXPECT_TRUE(GameSceneController::instance->LoseMenu->activeSelf());
  EXPECT_EQ(s.harness.log().Count(engine::LogLevel::Error), 2);  // the level file, then the board refusing it
}

}  // namespace

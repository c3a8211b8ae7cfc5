// A bubble sent level by a bumper must not cross the field for ever: the turn has to end.
#include "PlayFixture.h"

namespace {

TEST(BumperFallOut, ABubbleBouncingBetweenTheWallsAfterABumperFallsOutAndEndsTheTurn) {
  playtest::PlayScene s;
  ASSERT_TRUE(s.WaitForPlay());
  ASSERT_TRUE(s.WaitForAim());
  GameplayController* gc = s.gc();
  Bubble* b = gc->_loadedBubble.get();
  ASSERT_NE(b, nullptr);
  gc->isShooting = true;
  gc->_flyingBubbles.push_back(engine::Ref<Bubble>(b));
  float y = 0.3f;  // above the bottom: the bottom fall-out does not apply
  engine::Vector3 left{GameplayController::LeftWall, y, 0}, right{GameplayController::RightWall, y, 0};

  // Without a bumper a bubble bounces off the walls as often as it meets them.
  for (int i = 0; i < 20; ++i) ASSERT_EQ(gc->onBubbleMove(i % 2 ? right : left, b), i % 2 ? 2 : 1);

  b->isBounced = true;
  for (int i = 0; i < GameplayController::MAX_WALL_HITS_AFTER_BUMPER; ++i)
    ASSERT_EQ(gc->onBubbleMove(i % 2 ? right : left, b), i % 2 ? 2 : 1) << "crossing " << i;
  EXPECT_EQ(gc->onBubbleMove(left, b), 4);
  EXPECT_FALSE(gc->isShooting);
  EXPECT_TRUE(gc->_flyingBubbles.empty());
  EXPECT_EQ(gc->KillList.size(), 1u);
  s.harness.RunFrames(180);
  EXPECT_TRUE(s.WaitForAim());  // play goes on with the next bubble
}

}  // namespace

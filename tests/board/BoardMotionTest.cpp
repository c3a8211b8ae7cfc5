// The board's frame tick: its slides and the end test.
#include <gtest/gtest.h>

#include <cmath>

#include "support/BoardRules.h"

using boardtest::RulesScene;

namespace {

// Ten rows (top row 9) with a column of blue at column 0 from the top down to the given row.
MapData Column(int lowest) {
  MapData map = boardtest::MapFromPicture("b");
  map.bubbleData.clear();
  map.mapSizeY = 9;
  for (int y = 9; y >= lowest; --y) map.bubbleData.push_back({0, y, 0, -1, -1});
  return map;
}

float Height(RulesScene& s) { return s.board->transform().position().y; }

bool Settled(RulesScene& s) { return s.harness.RunUntil([&] { return !s.board->isMoving; }, 2000); }

TEST(BoardMotionTest, SettleKeepsTheLowestRowTwoPitchesAboveTheBottom) {
  for (auto [lowest, dest] : {std::pair{2, 3.96f}, std::pair{6, 3.0f}}) {
    Bubble::BUBBLE_RADIUS = 0.5f;
    RulesScene s;
    Bubble::BUBBLE_RADIUS = 0.5f;
    s.Make(Column(lowest));
    EXPECT_NEAR(Height(s), 4.4f, 1e-5);
    s.controller->isShooting = true;
    s.board->StartSequence(s.board->UpdateMoving(0));
    ASSERT_TRUE(Settled(s));
    EXPECT_FLOAT_EQ(Height(s), dest) << lowest;
    EXPECT_FALSE(s.controller->isShooting);
  }
}

TEST(BoardMotionTest, SettleOfThreeTenthsTakesAboutTenFrames) {
  Bubble::BUBBLE_RADIUS = 0.5f;
  RulesScene s;
  Bubble::BUBBLE_RADIUS = 0.5f;
  s.Make(Column(6));
  s.board->transform().SetPosition({s.board->transform().position().x, 3.3f, 0});
  s.board->StartSequence(s.board->UpdateMoving(0));
  int frames = 0;
  while (s.board->isMoving && frames < 100) {
    s.harness.RunFrames(1);
    ++frames;
  }
  EXPECT_GE(frames, 9);
  EXPECT_LE(frames, 11);
}

TEST(BoardMotionTest, SettleWaitsForThePopsAndDrops) {
  Bubble::BUBBLE_RADIUS = 0.5f;
  RulesScene s;
  Bubble::BUBBLE_RADIUS = 0.5f;
  s.Make(Column(2));
  s.board->movingDelay = 0.66f;  // a group of three with a kit
  s.board->drop_time = 0.2f;     // five drops
  s.board->StartSequence(s.board->UpdateMoving(0));
  s.harness.RunFrames(1);
  EXPECT_NEAR(s.board->movingDelay, 0.86f, 1e-5);
  s.harness.RunSeconds(0.8f);
  EXPECT_NEAR(Height(s), 4.4f, 1e-5);  // still waiting
  ASSERT_TRUE(Settled(s));
  EXPECT_FLOAT_EQ(Height(s), 3.96f);
  EXPECT_EQ(s.board->movingDelay, 0);
  EXPECT_EQ(s.board->drop_time, 0);
}

TEST(BoardMotionTest, EndTestAfterEveryResolution) {
  struct Case {
    const char* picture;
    bool loaded;
    int victories, defeats;
  } cases[] = {
      {"r b", false, 1, 0},     // no kit to rescue: won at once
      {"r b+51", true, 0, 0},   // a kit left and a bubble to throw
      {"r b+51", false, 0, 1},  // a kit left and nothing to throw
  };
  for (const Case& c : cases) {
    RulesScene s;
    s.Make(c.picture);
    if (c.loaded) s.controller->_loadedBubble = s.NewBubble(1);
    s.controller->gameStarted = true;
    s.Throw(2, 3, 0);
    s.harness.RunFrames(1);
    EXPECT_EQ(s.controller->victoryAnnounced, c.victories) << c.picture;
    EXPECT_EQ(s.controller->defeatAnnounced, c.defeats) << c.picture;
  }
}

TEST(BoardMotionTest, PowerBubbleAboveTheTopWallSlidesDownAndBack) {
  RulesScene s;
  s.Make("r r r r+51");  // a kit to rescue and a bubble to throw: the level goes on
  s.controller->_loadedBubble = s.NewBubble(1);
  GameplayController::TopWall = 2.5f;
  s.controller->gameStarted = true;
  float start = Height(s);
  s.Throw(5, 6, 0);
  float distance = s.board->distance;
  ASSERT_GT(distance, 0.4f);
  float lowest = start;
  bool heldPops = false;
  for (int i = 0; i < 600; ++i) {
    s.harness.RunFrames(1);
    lowest = std::min(lowest, Height(s));
    heldPops = heldPops || GameplayController::WAIT_TO_KILL;
  }
  EXPECT_NEAR(lowest, start - distance, 0.031f);
  EXPECT_NEAR(Height(s), start, 1e-4);
  EXPECT_TRUE(heldPops);
  EXPECT_FALSE(GameplayController::WAIT_TO_KILL);
  EXPECT_EQ(s.board->distance, 0);
  EXPECT_FALSE(s.board->isMoving);
  EXPECT_GT(GameplayController::DROP_DELAY_TIME, 0.3f);  // the drops wait for the way back
}

}  // namespace

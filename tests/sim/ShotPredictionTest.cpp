// The greedy bot's prediction of where a throw comes to rest, checked against the game itself.
#include <gtest/gtest.h>

#include <string>

#include "bubble/Bubble.h"
#include "play/GameplayController.h"
#include "tools/bubble-sim/Bots.h"
#include "tools/bubble-sim/SimGame.h"

namespace {

bool Holds(const sim::Snapshot& s, int x, int y) {
  for (const sim::Cell& c : s.grid)
    if (c.x == x && c.y == y) return true;
  return false;
}

// Fresh game per angle, so every throw meets the same board.
TEST(ShotPrediction, ThrowsComeToRestWherePredicted) {
  const int levels[] = {1, 45, 130};
  int checked = 0, agreed = 0;
  std::string misses;
  for (int level : levels) {
    for (int angle = 20; angle <= 160; angle += 10) {
      sim::SimGame game;
      std::string error;
      ASSERT_TRUE(game.Open(level, "", 3, error)) << error;
      ASSERT_TRUE(game.Playing());
      GameplayController* gc = GameplayController::Instance;
      ASSERT_TRUE(gc && gc->_loadedBubble);
      int id = gc->_loadedBubble->ID;
      sim::Prediction p = sim::PredictShot(angle, id);
      if (!p.lands) continue;  // a bumper on the way
      sim::Snapshot before = game.Snap();
      ASSERT_FALSE(Holds(before, p.x, p.y));
      ASSERT_TRUE(game.Act({false, static_cast<double>(angle)}));
      sim::Snapshot after = game.Snap();
      // Either the bubble sits in the predicted cell, or it popped there with its group.
      bool popped = p.popped > 0;
      bool ok = popped ? !Holds(after, p.x, p.y) && after.grid.size() < before.grid.size() : Holds(after, p.x, p.y);
      ++checked;
      if (ok)
        ++agreed;
      else
        misses += " level " + std::to_string(level) + " at " + std::to_string(angle) + "°;";
    }
  }
  ASSERT_GT(checked, 20);
  EXPECT_EQ(agreed, checked) << "missed:" << misses;
}

}  // namespace

// The greedy bot's prediction of where a throw comes to rest, checked against the game itself.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "board/BubbleBoard.h"
#include "bubble/Bubble.h"
#include "play/GameplayController.h"
#include "tools/bubble-sim/Bots.h"
#include "tools/bubble-sim/SimGame.h"

namespace {

const sim::Cell* At(const sim::Snapshot& s, int x, int y) {
  for (const sim::Cell& c : s.grid)
    if (c.x == x && c.y == y) return &c;
  return nullptr;
}

bool Holds(const sim::Snapshot& s, int x, int y) { return At(s, x, y) != nullptr; }

// A bubble resting in the cell is taken away at once: it touches nothing (and falls), or a power
// bubble of the board that goes off.
bool TakenAwayThere(const sim::Snapshot& s, const BubbleBoard& board, int x, int y) {
  bool touches = false;
  for (auto [nx, ny] : board.NeighbourCells(x, y))
    if (const sim::Cell* n = At(s, nx, ny)) {
      if (n->effectID > 0) return true;
      touches = true;
    }
  return !touches;
}

std::string NewCells(const sim::Snapshot& before, const sim::Snapshot& after) {
  std::string cells;
  for (const sim::Cell& c : after.grid)
    if (!Holds(before, c.x, c.y)) cells += " (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
  return cells.empty() ? " no new cell" : cells;
}

// Throws at every step of the angles on fresh games of the levels: where each one comes to rest
// against the prediction. Counts the throws checked and those a bumper turned on their way.
struct Agreement {
  int checked = 0, agreed = 0, viaBumper = 0;
  std::string misses;
};

Agreement ThrowEach(std::initializer_list<int> levels, int step) {
  Agreement r;
  for (int level : levels) {
    for (int angle = 20; angle <= 160; angle += step) {
      sim::SimGame game;
      std::string error;
      EXPECT_TRUE(game.Open(level, "", 3, error)) << error;
      GameplayController* gc = GameplayController::Instance;
      if (!game.Playing() || !gc || !gc->_loadedBubble) {
        r.misses += " level " + std::to_string(level) + " did not start;";
        continue;
      }
      int id = gc->_loadedBubble->ID;
      sim::Prediction p = sim::PredictShot(angle, id);
      if (!p.lands) continue;  // lost off the board after a bumper
      sim::Snapshot before = game.Snap();
      EXPECT_FALSE(Holds(before, p.x, p.y));
      bool taken = TakenAwayThere(before, *gc->_bubbleBoard, p.x, p.y);
      EXPECT_TRUE(game.Act({false, static_cast<double>(angle)}));
      sim::Snapshot after = game.Snap();
      // Either the bubble sits in the predicted cell, or it popped there with its group, or the
      // cell lets it go at once and it scored as it went (a throw lost off the board scores nothing).
      bool popped = p.popped > 0;
      bool ok = popped ? !Holds(after, p.x, p.y) && after.grid.size() < before.grid.size() : Holds(after, p.x, p.y);
      if (!ok && taken)
        ok = NewCells(before, after) == " no new cell" && after.score > before.score;
      ++r.checked;
      if (p.viaBumper) ++r.viaBumper;
      if (ok)
        ++r.agreed;
      else
        r.misses += " level " + std::to_string(level) + " at " + std::to_string(angle) + "° to (" +
                    std::to_string(p.x) + ", " + std::to_string(p.y) + ")" + (p.viaBumper ? " by a bumper" : "") +
                    ", came to rest at" + NewCells(before, after) + ";";
    }
  }
  return r;
}

// Fresh game per angle, so every throw meets the same board.
TEST(ShotPrediction, ThrowsComeToRestWherePredicted) {
  Agreement r = ThrowEach({1, 45, 130}, 10);
  ASSERT_GT(r.checked, 20);
  EXPECT_EQ(r.agreed, r.checked) << "missed:" << r.misses;
}

// Bumper levels of every design and angle: the throws a bumper turns land where the bot expects.
TEST(ShotPrediction, ThrowsTurnedByBumpersComeToRestWherePredicted) {
  Agreement r = ThrowEach({41, 43, 44, 46, 47, 48, 50, 103, 135, 187, 240, 300}, 3);
  EXPECT_GT(r.viaBumper, 20);
  EXPECT_EQ(r.agreed, r.checked) << "missed:" << r.misses;
}

}  // namespace

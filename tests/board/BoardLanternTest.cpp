// Lantern areas: which bubbles each power takes, their wave steps, the waits and chain reactions.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "support/BoardRules.h"

using boardtest::RulesScene;

namespace {

using CellSet = std::set<std::pair<int, int>>;

// Shows which cells were taken, not in what order or how often, since a set drops both. Empty
// references in the list are skipped.
CellSet Taken(const BubbleBoard& board) {
  CellSet out;
  for (const auto& r : board._nextProcessList)
    if (r) out.emplace(r->_positionX, r->_positionY);
  return out;
}

// A board full of yellow: rows 0 ... rows - 1, twelve columns (eleven on shifted rows).
std::string FullPicture(int rows) {
  std::string out;
  // Runs from the highest row down, because the first line of a picture is the top row.
  for (int y = rows - 1; y >= 0; --y) {
    // Column 11 of a shifted row would hang over the right edge.
    int columns = y % 2 == 1 ? 11 : 12;
    for (int x = 0; x < columns; ++x) out += x ? " y" : "y";
    out += '\n';
  }
  return out;
}

// Sets off the bubble already in the cell, without a throw. The cell must be occupied; the result
// is read from _nextProcessList through Taken.
void StartArea(RulesScene& s, int x, int y) {
  s.board->UpdateProccessListForSpecialBubble(s.board->GetBubbleAt(x, y), &s.board->_connectedList, nullptr);
}

TEST(BoardLanternTest, FireInACornerReachesTwoStepsThroughEmptyCells) {
  RulesScene s;
  s.Make(R"(
5 . y y
y y y y
y y y y)");
  StartArea(s, 0, 2);
  EXPECT_EQ(Taken(*s.board), (CellSet{{0, 2}, {0, 1}, {2, 2}, {1, 1}, {0, 0}, {1, 0}}));
  Bubble* far = s.board->GetBubbleAt(2, 2);
  EXPECT_EQ(far->effectID, -1);  // burnt
  // Two steps from the fire plus its base delay of 10, so nearer bubbles pop earlier.
  EXPECT_EQ(far->dieDelayCount, 2 + 10);
  // Six cells are taken, and the fire does not list itself.
  EXPECT_EQ(s.board->GetBubbleAt(0, 2)->linkedSpecialList.size(), 5u);
  EXPECT_EQ(s.board->GetBubbleAt(3, 2)->effectID, 0);
}

TEST(BoardLanternTest, BurntPowerBubbleKeepsItsPowerAndSetsOffItsOwnArea) {
  RulesScene s;
  s.Make(R"(
5 . y y
y y y y
y 6 y y)");
  StartArea(s, 0, 2);
  Bubble* water = s.board->GetBubbleAt(1, 0);
  EXPECT_EQ(water->effectID, Bubble::EFFECT_WATER);
  EXPECT_TRUE(Taken(*s.board).count({3, 0}));  // the water row, beyond the disc
  // Counted from the water bubble: two columns away, plus its own step and the water's 18.
  EXPECT_EQ(s.board->GetBubbleAt(3, 0)->dieDelayCount, 2 + (1 + 10) + 18);
  // The delay hangs on the water bubble that took this cell, not on the fire that began the chain.
  EXPECT_EQ(s.board->GetBubbleAt(3, 0)->rootDelay.get(), water);
}

TEST(BoardLanternTest, WaterTakesWholeRowsButNotCombinationsOrSpecials) {
  RulesScene s;
  s.Make(R"(
r r r r r r r r r r r r
 6 y 10 y 6 y 11 16 22 65 y)");
  // Turns the yellow bubble at column 5 into a combination, which the water must pass over; that
  // is why column 5 is absent from the expected set.
  s.board->GetBubbleAt(5, 0)->effectID = 12;
  // This static is zeroed so that the 1.55 checked below is the water's own contribution.
  GameplayController::DROP_DELAY_TIME = 0;
  StartArea(s, 0, 0);
  EXPECT_EQ(Taken(*s.board), (CellSet{{0, 0}, {1, 0}, {3, 0}, {4, 0}, {10, 0}}));
  EXPECT_FLOAT_EQ(s.board->movingDelay, 1.65f);  // the second water bubble adds nothing
  EXPECT_FLOAT_EQ(GameplayController::DROP_DELAY_TIME, 1.55f);
  EXPECT_FLOAT_EQ(s.controller->waitToFinishTime, 1.65f);
}

TEST(BoardLanternTest, VineTakesOnlyTheColumnAboveIt) {
  RulesScene s;
  s.Make(FullPicture(9));
  Bubble* vine = s.board->GetBubbleAt(4, 1);
  vine->effectID = Bubble::EFFECT_VINE;
  StartArea(s, 4, 1);
  // The vine reaches six rows up, from 2 to 7. Row 8 is filled as well, so its absence shows the
  // limit.
  EXPECT_EQ(Taken(*s.board), (CellSet{{4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}, {4, 6}, {4, 7}}));
  EXPECT_EQ(s.board->GetBubbleAt(4, 2)->dieDelayCount, 1 + 12);
}

TEST(BoardLanternTest, FireAndSunTakesTheDiscAndKeepsTheDropDelay) {
  RulesScene s;
  s.Make(FullPicture(5));
  s.board->GetBubbleAt(5, 2)->effectID = 9;
  GameplayController::DROP_DELAY_TIME = 0.25f;
  StartArea(s, 5, 2);
  EXPECT_FLOAT_EQ(s.board->movingDelay, 1.0f);
  EXPECT_FLOAT_EQ(GameplayController::DROP_DELAY_TIME, 0.25f);
  // 1 root + 6 at one step + 12 at two steps = 19. Five full rows around row 2 leave no part of
  // the disc cut off.
  EXPECT_EQ(Taken(*s.board).size(), 19u);  // a full two-step disc and its root
}

TEST(BoardLanternTest, WideRectanglesTakeSevenOrNineFullRows) {
  for (auto [effect, rows] : {std::pair{7, 7}, std::pair{11, 7}, std::pair{15, 9}}) {
    RulesScene s;
    // Thirteen rows around row 6 leave full rows beyond even the nine-row area, so one row too
    // many would be noticed.
    s.Make(FullPicture(13));
    s.board->GetBubbleAt(5, 6)->effectID = effect;
    StartArea(s, 5, 6);
    std::set<int> taken;
    for (auto [x, y] : Taken(*s.board)) taken.insert(y);
    EXPECT_EQ(static_cast<int>(taken.size()), rows) << effect;
    int expected = 0;
    // Seven rows, 3 to 9, hold 4 x 11 + 3 x 12 = 80 bubbles; nine rows, 2 to 10, hold 4 x 11 + 5 x
    // 12 = 104.
    for (int y = 6 - rows / 2; y <= 6 + rows / 2; ++y) expected += y % 2 == 1 ? 11 : 12;
    EXPECT_EQ(static_cast<int>(Taken(*s.board).size()), expected) << effect;
  }
}

TEST(BoardLanternTest, SweepingBandsPopFromOneSideToTheOther) {
  struct Case {
    int effect, leftStep, rightStep;
  } cases[] = {{13, 70, 125}, {14, 114, 70}};
  for (const Case& c : cases) {
    RulesScene s;
    s.Make(FullPicture(8));
    s.board->GetBubbleAt(5, 4)->effectID = c.effect;
    StartArea(s, 5, 4);
    // The two cells are 11 columns apart. Effect 13 starts at the left and adds 55, or 5 a column;
    // effect 14 starts at the right and adds 44, or 4 a column.
    EXPECT_EQ(s.board->GetBubbleAt(0, 2)->dieDelayCount, c.leftStep) << c.effect;
    EXPECT_EQ(s.board->GetBubbleAt(11, 6)->dieDelayCount, c.rightStep) << c.effect;
    EXPECT_FALSE(Taken(*s.board).count({0, 0})) << c.effect;  // four rows below
    EXPECT_FLOAT_EQ(s.board->movingDelay, 6.0f);
  }
}

TEST(BoardLanternTest, SunTakesItsRingAndItsPowerNeighboursGoOff) {
  RulesScene s;
  s.Make(R"(
y y y y y
 y 8 5 y
y y y y y)");
  StartArea(s, 1, 1);
  CellSet taken = Taken(*s.board);
  // The ring of (1, 1) on a shifted row, and the fire's disc beyond it.
  for (std::pair<int, int> cell : {std::pair{0, 1}, {1, 2}, {2, 2}, {2, 1}, {2, 0}, {1, 0}, {4, 0}, {4, 2}})
    EXPECT_TRUE(taken.count(cell)) << cell.first << "," << cell.second;
  // The sun's own wait of 0.45 plus 0.65 for the fire it sets off: waits in a chain add up.
  EXPECT_FLOAT_EQ(s.board->movingDelay, 0.45f + 0.65f);
}

TEST(BoardLanternTest, ThrownFireSetsTheWaits) {
  RulesScene s;
  s.Make("r r b b");
  s.Throw(5, 5, 0);
  EXPECT_FLOAT_EQ(s.board->movingDelay, 0.65f);
  EXPECT_FLOAT_EQ(GameplayController::DROP_DELAY_TIME, 0.55f);
  EXPECT_FLOAT_EQ(s.controller->waitToFinishTime, 0.65f);
  // The throw has set the waits; this call takes the bubbles off the grid.
  s.board->UpdateProcessList();
  EXPECT_EQ(s.Grid(), "r r b");  // the disc reaches two cells to the left
}

TEST(BoardLanternTest, FireTouchingAGridFireStartsItTwice) {
  RulesScene s;
  s.Make("5 . . . r");
  s.Throw(5, 1, 0);
  // Three times the single fire's 0.65: once for the thrown bubble and twice for the one in the
  // grid. The drop delay is likewise 3 x 0.55.
  EXPECT_NEAR(s.board->movingDelay, 1.95f, 1e-5);
  EXPECT_NEAR(GameplayController::DROP_DELAY_TIME, 1.65f, 1e-5);
  EXPECT_NEAR(s.controller->waitToFinishTime, 1.95f, 1e-5);
}

TEST(BoardLanternTest, EmptiedBubblesAreNotTaken) {
  RulesScene s;
  s.Make("6 r+14 y");
  // Column 1 is emptied before the water starts; the row is still taken beyond it, at column 2.
  s.board->ResetBadBubbles(1, 14);
  StartArea(s, 0, 0);
  EXPECT_EQ(Taken(*s.board), (CellSet{{0, 0}, {2, 0}}));
}

}  // namespace

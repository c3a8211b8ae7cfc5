// Resolving a throw: groups, locks, rainbows, kits, drops, clouds, chains and the end-of-level drop.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/BoardRules.h"

using boardtest::RulesScene;

namespace {

std::vector<std::pair<int, int>> Cells(const std::vector<engine::Ref<Bubble>>& list) {
  std::vector<std::pair<int, int>> out;
  for (const auto& r : list)
    if (r) out.emplace_back(r->_positionX, r->_positionY);
  return out;
}

TEST(BoardResolveTest, ThrownRedNextToTwoRedsPopsAllThree) {
  RulesScene s;
  s.Make("r r . b");
  s.ThrowAndResolve(1, 2, 0);
  EXPECT_EQ(s.Kills(), 3);
  EXPECT_EQ(s.Grid(), ". . . b");
  EXPECT_EQ(s.controller->shootScoredCount, 1);
  EXPECT_EQ(s.controller->lanternReports, std::vector<int>{1});
}

TEST(BoardResolveTest, PairIsNotAGroupAndBreaksTheStreak) {
  RulesScene s;
  s.Make("r . b b");
  s.controller->shootScoredCount = 4;
  s.controller->shootDropedCount = 2;
  s.ThrowAndResolve(1, 1, 0);
  EXPECT_EQ(s.Kills(), 0);
  EXPECT_EQ(s.Grid(), "r r b b");
  EXPECT_EQ(s.controller->shootScoredCount, 0);
  EXPECT_EQ(s.controller->shootDropedCount, 0);
  EXPECT_TRUE(s.controller->lanternReports.empty());
}

TEST(BoardResolveTest, LockOfTheColourCompletesAGroupButPassesItOnToNoOne) {
  {
    RulesScene s;
    s.Make("r . 19/r");
    s.ThrowAndResolve(1, 1, 0);
    EXPECT_EQ(s.Kills(), 3);
  }
  {
    RulesScene s;  // the red touches only the lock; the reds behind the lock do not join
    s.Make("r r 19/r");
    s.ThrowAndResolve(1, 3, 0);
    EXPECT_EQ(s.Kills(), 0);
    EXPECT_EQ(s.Grid(), "r r 19/r r");
  }
}

TEST(BoardResolveTest, RainbowJoinsGroupsOfOrdinaryColoursOnly) {
  struct Case {
    const char* picture;
    int kills;
    const char* after;
  } cases[] = {
      {"b b . g g", 5, ""},          // each pair with the rainbow makes three
      {"b . . g g", 3, "b"},         // one blue: only the greens and the rainbow
      {". b .", 1, ". b"},           // one blue only: the rainbow pops alone
      {"k k . p p", 1, "k k . p p"},  // pink and purple start no search
  };
  for (const Case& c : cases) {
    RulesScene s;
    s.Make(c.picture);
    s.ThrowAndResolve(9, 2, 0, Bubble::EFFECT_RAINBOW);
    EXPECT_EQ(s.Kills(), c.kills) << c.picture;
    EXPECT_EQ(s.Grid(), c.after) << c.picture;
  }
}

TEST(BoardResolveTest, KitInTheGroupHoldsTheDropsLonger) {
  RulesScene s;
  s.Make("r r+51 .");
  s.manager->targetVoved = 2;
  s.ThrowAndResolve(1, 2, 0);
  EXPECT_EQ(s.Kills(), 3);
  EXPECT_NEAR(GameplayController::DROP_DELAY_TIME, 0.66f, 1e-5);
  EXPECT_NEAR(s.board->movingDelay, 0.66f, 1e-5);
  EXPECT_EQ(s.manager->result, 1);
}

// A kit counts however its bubble leaves: a question bubble taken by a lantern area, a lone cloud.
TEST(BoardResolveTest, KitsOfSpecialBubblesAreRescuedToo) {
  {
    RulesScene s;
    s.Make("26+51 . r");
    s.ThrowAndResolve(6, 1, 0);
    EXPECT_EQ(s.manager->result, 1);
    EXPECT_TRUE(s.controller->lstQuestion.empty());
  }
  {
    RulesScene s;
    s.Make("b b .\n63+51");
    s.ThrowAndResolve(0, 2, 1);
    EXPECT_EQ(s.manager->result, 1);
  }
}

TEST(BoardResolveTest, TwoLanternFillOverlaysDelayTheBoardOnce) {
  RulesScene s;
  s.Make("r+62 r+62 .");
  s.ThrowAndResolve(1, 2, 0);
  EXPECT_NEAR(s.board->movingDelay, 0.06f + 1.0f, 1e-5);
}

TEST(BoardResolveTest, PoppingTheHolderDropsTheBranchInReverseOrderOfEntry) {
  RulesScene s;
  s.Make(R"(
b b . .
 r . .
y y . .)");
  s.ThrowAndResolve(0, 2, 2);
  EXPECT_EQ(s.Kills(), 3);
  ASSERT_EQ(s.Drops(), 3);
  EXPECT_EQ(Cells(s.controller->DropList), (std::vector<std::pair<int, int>>{{1, 0}, {0, 0}, {0, 1}}));
  EXPECT_EQ(s.Grid(), "");
  EXPECT_NEAR(s.board->drop_time, 0.12f, 1e-5);
  EXPECT_EQ(s.controller->shootDropedCount, 1);
}

TEST(BoardResolveTest, BranchTouchingACloudStays) {
  RulesScene s;
  s.Make(R"(
b b . .
 r . .
y y 63 .)");
  s.ThrowAndResolve(0, 2, 2);
  EXPECT_EQ(s.Kills(), 3);
  EXPECT_EQ(s.Drops(), 0);
  EXPECT_EQ(s.Grid(), "r\ny y 63");  // the emptied top row prints as nothing
}

TEST(BoardResolveTest, CloudLeftAloneBurstsAfterTheWave) {
  RulesScene s;
  s.Make(R"(
b b .
63 .)");
  s.ThrowAndResolve(0, 2, 1);
  ASSERT_EQ(s.Kills(), 4);
  Bubble* last = s.controller->KillList.back().get();
  EXPECT_EQ(last->ID, 63);
  EXPECT_EQ(last->dieDelayCount, 10);
  EXPECT_TRUE(s.board->_CloudBubbles.empty());
  EXPECT_EQ(s.Grid(), "");
}

TEST(BoardResolveTest, LockCollectsItsChainUpToTheFirstGap) {
  RulesScene s;
  s.Make("16 . 35 16 16 19/r . 16");
  Bubble* lock = s.board->GetBubbleAt(5, 0);
  s.board->GetLockedChainList(lock);
  EXPECT_EQ(Cells(lock->ChainList), (std::vector<std::pair<int, int>>{{4, 0}, {3, 0}, {2, 0}}));
}

TEST(BoardResolveTest, DiagonalLockFollowsTheRowShift) {
  RulesScene s;
  // The +60 degree lock 21 at (1, 2), an unshifted row: upper right is (1, 3), lower left (0, 1).
  // Downward cursors stop above grid row 1, so the 18 on row 0 is not collected.
  s.Make(R"(
. 18 . 10
. 21/r .
37 . .
18 . .)");
  Bubble* lock = s.board->GetBubbleAt(1, 2);
  ASSERT_NE(lock, nullptr);
  s.board->GetLockedChainList(lock);
  EXPECT_EQ(Cells(lock->ChainList), (std::vector<std::pair<int, int>>{{1, 3}, {0, 1}}));
}

TEST(BoardResolveTest, DropEveryThingLeavesMarkedBubblesToTheirPop) {
  RulesScene s;
  s.Make("r r b\n y");
  s.board->GetBubbleAt(0, 1)->markedToKill = true;
  s.board->DropEveryThing();
  EXPECT_EQ(s.Drops(), 3);
  EXPECT_EQ(s.Grid(), "r");
}

}  // namespace

namespace {

TEST(BoardResolveTest, PoppedGroupThawsTheFrozenBubbleBesideItIntoItsColour) {
  RulesScene s;
  s.Make("r r . 12");
  Bubble* frozen = s.board->GetBubbleAt(3, 0);
  ASSERT_NE(frozen, nullptr);
  ASSERT_GT(frozen->FrostedState, 0);
  s.ThrowAndResolve(1, 2, 0);
  s.harness.RunFrames(30);
  EXPECT_TRUE(frozen->isBeingDefrosted);
  EXPECT_EQ(frozen->ID, 1);
}

}  // namespace

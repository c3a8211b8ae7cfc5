// The player's bubbles in a running level: forced first colours, the swap, the bubbles-left count,
// "-2" and "+2", the ten-moves warning and the victory bonus.
#include "PlayBot.h"
#include "PlayFixture.h"
#include "engine/render/TextMesh.h"
#include "play/ArrowController.h"

namespace {


TEST(Queue, FirstTwoBubblesHaveTheLevelsForcedColours) {
  playtest::PlayScene s;  // the level forces blue then red
  ASSERT_TRUE(s.WaitForPlay());
  ASSERT_TRUE(s.WaitForAim());
  EXPECT_EQ(s.gc()->_loadedBubble->ID, 0);
  EXPECT_EQ(s.gc()->_waitingBubble->ID, 1);
  // The count takes in the loaded bubble, the waiting one and the reserve in lstQueueBubble: 1 + 1
  // + 19 = 21.
  EXPECT_EQ(s.gc()->BubblesLeft(), 21);
}

TEST(Queue, TapOnTheBarrelSwapsOnceForTwoQuickTaps) {
  playtest::PlayScene s;
  ASSERT_TRUE(s.WaitForPlay());
  ASSERT_TRUE(s.WaitForAim());
  // The pointers are kept to compare the bubbles themselves, since two bubbles of one colour would
  // share an ID.
  Bubble* loaded = s.gc()->_loadedBubble.get();
  Bubble* waiting = s.gc()->_waitingBubble.get();
  engine::Vector2 barrel = s.ToScreen(s.gc()->WaitingPosition->transform().position());
  s.harness.Tap(barrel);
  // The second tap arrives while the first swap is still running and has to be ignored. If it
  // counted, the two bubbles would end where they began.
  s.harness.Tap(barrel);
  EXPECT_TRUE(s.gc()->bubbleSwapping);
  s.harness.RunFrames(40);
  EXPECT_FALSE(s.gc()->bubbleSwapping);
  EXPECT_EQ(s.gc()->_loadedBubble.get(), waiting);
  EXPECT_EQ(s.gc()->_waitingBubble.get(), loaded);
  EXPECT_EQ(s.gc()->SHOOT_COUNT, 0);  // a tap on the barrel is not a throw
}

TEST(Queue, ReleaseOverTheBarrelCancelsTheAim) {
  playtest::PlayScene s;
  ASSERT_TRUE(s.WaitForPlay());
  ASSERT_TRUE(s.WaitForAim());
  engine::Vector2 barrel = s.ToScreen(s.gc()->WaitingPosition->transform().position());
  // The press starts on the open field so that aiming begins; only the release is over the barrel.
  // The same release must not be taken for a tap that swaps.
  s.harness.PointerDown(s.ToScreen({0, 1, 0}));
  s.harness.RunFrames(2);
  EXPECT_TRUE(s.gc()->usingArrow);
  s.harness.PointerMove(barrel);
  s.harness.RunFrames(1);
  s.harness.PointerUp(barrel);
  s.harness.RunFrames(30);
  EXPECT_EQ(s.gc()->SHOOT_COUNT, 0);
  EXPECT_FALSE(s.gc()->bubbleSwapping);
  // 90 degrees is straight up, the arrow's rest position after a cancelled aim.
  EXPECT_NEAR(s.gc()->_shootArrow->Angle(), 90, 1e-3);
}

TEST(Queue, MinusTwoWithOneInReserveLeavesTheLoadedBubbleOnly) {
  playtest::PlayScene s;
  ASSERT_TRUE(s.WaitForPlay());
  ASSERT_TRUE(s.WaitForAim());
  GameplayController* gc = s.gc();
  while (gc->lstQueueBubble.size() > 1) gc->lstQueueBubble.pop_back();
  Bubble* loaded = gc->_loadedBubble.get();
  // One minus overlay takes two bubbles. Three are left here (loaded, waiting and one in reserve),
  // so the reserve and the waiting bubble go and the loaded one stays.
  gc->ReduedShootBubble = 1;
  gc->StartSequence(gc->ReduceShootTrigger({0, 0, 0}));
  EXPECT_EQ(gc->_loadedBubble.get(), loaded);
  EXPECT_FALSE(gc->_waitingBubble);
  EXPECT_TRUE(gc->lstQueueBubble.empty());
  EXPECT_EQ(gc->minusAmount, -1);
  // A plus overlay of the same throw gives its two bubbles back.
  gc->AddedShootBubble = 1;
  gc->StartSequence(gc->AddShootTrigger({0, 0, 0}));
  EXPECT_EQ(gc->lstQueueBubble.size(), 2u);
  s.harness.RunFrames(90);
  // The label is read after 90 frames, by which time it must agree with the real count.
  EXPECT_EQ(gc->txtRemain->text, std::to_string(gc->BubblesLeft()));
}

TEST(Queue, PlusAfterAZaviruzThatFoundTheReserveEmptyAddsNone) {
  playtest::PlayScene s;
  ASSERT_TRUE(s.WaitForPlay());
  ASSERT_TRUE(s.WaitForAim());
  GameplayController* gc = s.gc();
  // With no reserve, the loaded and waiting bubbles are all there is, and the minus uses up both.
  gc->lstQueueBubble.clear();
  gc->ReduedShootBubble = 1;
  gc->AddedShootBubble = 1;  // keeps the level going until the plus is counted
  gc->StartSequence(gc->ReduceShootTrigger({0, 0, 0}));
  // The amount is -2 here but -1 when one bubble was in reserve. After -1 the plus refills two;
  // after -2 it must leave the reserve empty.
  EXPECT_EQ(gc->minusAmount, -2);
  EXPECT_FALSE(gc->_loadedBubble);
  gc->StartSequence(gc->AddShootTrigger({0, 0, 0}));
  EXPECT_TRUE(gc->lstQueueBubble.empty());
}

TEST(Queue, TenMovesWarningAfterTheFirstThrowWithElevenBubbles) {
  playtest::PlayScene s;
  ASSERT_TRUE(s.WaitForPlay());
  ASSERT_TRUE(s.WaitForAim());
  GameplayController* gc = s.gc();
  while (gc->lstQueueBubble.size() > 9) gc->lstQueueBubble.pop_back();  // 11 with loaded and waiting
  s.harness.RunFrames(2);
  // Eleven bubbles are still one too many for the warning; the throw below brings the count to
  // ten.
  EXPECT_FALSE(gc->_10moveLeft->activeSelf());
  auto target = playtest::PickTarget(gc);
  ASSERT_TRUE(target);
  s.Throw(*target);
  EXPECT_TRUE(s.harness.RunUntil([&] { return gc->_10moveLeft->activeSelf(); }, 90));
  EXPECT_EQ(gc->BigCatState, 1);
}

TEST(Queue, KillListKeepsABubbleAddedToBothLists) {
  playtest::PlayScene s;
  GameplayController* gc = s.gc();
  Bubble* b = gc->lstQueueBubble.front().get();
  // The order matters: the kill comes first, so the later drop request must be turned down. A
  // bubble held by both lists could be removed and scored twice.
  gc->AddBubbleToKillList(b);
  gc->AddBubbleToDropList(b);
  EXPECT_EQ(gc->KillList.size(), 1u);
  EXPECT_TRUE(gc->DropList.empty());
  EXPECT_TRUE(b->markedToKill);
  // Takes the bubble out again by hand, as it was put there without a throw.
  gc->KillList.clear();
}

TEST(Victory, EveryBubbleLeftPaysFiveHundred) {
  playtest::PlayScene s;
  ASSERT_TRUE(s.WaitForPlay());
  ASSERT_TRUE(s.WaitForAim());
  GameplayController* gc = s.gc();
  while (gc->lstQueueBubble.size() > 3) gc->lstQueueBubble.pop_back();  // 5 with loaded and waiting
  // Marks the level's goal as met by hand, so the victory can be announced without playing the
  // level out.
  s.gm()->result = s.gm()->targetVoved;
  s.gm()->isCompleted = true;
  int before = s.gm()->CurrentScore;
  gc->AnnounceVictory();
  // Waits for the reserve to be launched; the two frames after it let the last score be added
  // before it is read.
  ASSERT_TRUE(s.harness.RunUntil([&] { return gc->lstQueueBubble.empty(); }, 60 * 10));
  s.harness.RunFrames(2);
  // The board's bubbles drop for points too; the five launched bubbles add 2,500 on top.
  EXPECT_GE(s.gm()->CurrentScore - before, 2500);
  EXPECT_EQ(gc->BigCatState, 5);
}

}  // namespace

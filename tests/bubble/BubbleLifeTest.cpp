// A bubble's pop and drop sequences: the pop wave, the death bubble, locks and their chains, the
// release of a kit and the fall of a dropped bubble.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bubble/Kid.h"
#include "engine/physics/Rigidbody2D.h"
#include "rules/ScoreRules.h"
#include "support/BoardRules.h"

namespace {

using boardtest::RulesScene;

Bubble* At(BubbleBoard* board, int x, int y) { return board->GetBubbleAt(x, y); }

// Ring is the bubble's place in the pop wave and must be set before Kill is called. The controller
// runs the returned sequence, so the bubble only gets further as the harness runs time.
void Pop(RulesScene& s, Bubble* b, int ring = 0) {
  b->dieDelayCount = ring;
  s.controller->StartSequence(b->Kill(engine::Vector3::zero(), -1));
}

// Ring 2 starts 2 x 0.05 = 0.10 s after ring 0. At 1.12 s ring 0 has gone and ring 2 has not; at
// 1.24 s both have, so the two checks bracket the gap.
TEST(BubbleLife, PopWaveBurstsInRingsFiveHundredthsApart) {
  RulesScene s;
  BubbleBoard* board = s.Make("b b b");
  Bubble* ring0 = At(board, 0, 0);
  Bubble* ring2 = At(board, 2, 0);
  Pop(s, ring0, 0);
  Pop(s, At(board, 1, 0), 1);
  Pop(s, ring2, 2);
  s.harness.RunSeconds(1.12f);
  EXPECT_FALSE(ring0->gameObject()->activeSelf());
  EXPECT_TRUE(ring2->gameObject()->activeSelf());
  s.harness.RunSeconds(0.12f);
  EXPECT_FALSE(ring2->gameObject()->activeSelf());
}

TEST(BubbleLife, DeathBubbleEndsTheLevelWhileKitsAreWaiting) {
  RulesScene s;
  BubbleBoard* board = s.Make("13 r+51");
  Bubble* death = At(board, 0, 0);
  Pop(s, death);
  // The two checks place the announcement between 0.7 s and 0.9 s after the pop.
  s.harness.RunSeconds(0.7f);
  EXPECT_EQ(s.controller->defeatAnnounced, 0);
  s.harness.RunSeconds(0.2f);
  EXPECT_EQ(s.controller->defeatAnnounced, 1);
  EXPECT_TRUE(s.controller->gameEnded);
  // By now 2.4 s have passed, well beyond the 1.12 s in which an ordinary ring 0 bubble
  // disappears.
  s.harness.RunSeconds(1.5f);
  EXPECT_TRUE(death->gameObject()->activeSelf());  // it explodes, it does not burst
}

TEST(BubbleLife, DeathBubbleBurstsLikeAnyOtherOnceEveryKitIsFree) {
  RulesScene s;
  BubbleBoard* board = s.Make("13 b");
  // Equal counts mean no kit is still waiting, which is what turns the defeat off.
  s.manager->targetVoved = s.manager->result = 1;
  Bubble* death = At(board, 0, 0);
  Pop(s, death);
  s.harness.RunSeconds(1.2f);
  EXPECT_FALSE(death->gameObject()->activeSelf());
  EXPECT_EQ(s.controller->defeatAnnounced, 0);
}

TEST(BubbleLife, PoppedLockFreesItsChainOneEveryTenthOfASecond) {
  RulesScene s;
  BubbleBoard* board = s.Make("19/g 16/r 16/b");
  Bubble* lock = At(board, 0, 0);
  Bubble* chain1 = At(board, 1, 0);
  Bubble* chain2 = At(board, 2, 0);
  // The chain is linked by hand, and its order is the order of release: chain1 opens with the
  // lock, chain2 a tenth of a second later.
  lock->ChainList = {chain1, chain2};
  Pop(s, lock);
  s.harness.RunFrames(1);
  EXPECT_EQ(lock->Lock, 0);
  EXPECT_EQ(lock->ID, 3);  // the green inside
  EXPECT_EQ(chain1->Lock, 0);
  EXPECT_EQ(chain1->ID, 1);
  EXPECT_GT(chain2->Lock, 0);
  s.harness.RunSeconds(0.1f);
  EXPECT_EQ(chain2->Lock, 0);
  EXPECT_EQ(chain2->ID, 0);
}

TEST(BubbleLife, PoppedKitFliesToTheNearerSideAndCompletesTheLevel) {
  RulesScene s;
  BubbleBoard* board = s.Make("r+51 r r");
  s.manager->targetVoved = 1;
  s.manager->result = 1;  // the board counts the kit when it takes the bubble out
  Bubble* kitBubble = At(board, 0, 0);
  Pop(s, kitBubble);
  s.harness.RunSeconds(0.45f);
  EXPECT_TRUE(s.controller->KitList.empty());  // the face flies first
  s.harness.RunSeconds(0.15f);
  ASSERT_EQ(s.controller->KitList.size(), 1u);
  Kid* kid = s.controller->KitList[0].get();
  ASSERT_NE(kid, nullptr);
  EXPECT_TRUE(kid->released());
  // The kid has left the bubble's hierarchy, so it flies on by itself.
  EXPECT_EQ(kid->transform().parent(), nullptr);
  EXPECT_FALSE(s.manager->isCompleted);
  s.harness.RunSeconds(3.0f);
  EXPECT_TRUE(s.manager->isCompleted);
  EXPECT_EQ(std::abs(kid->destination.x), 3);
  EXPECT_EQ(kid->destination.x < 0, kid->transform().localScale.x < 0);  // faces where it flies
}

TEST(BubbleLife, DroppedBubbleFallsPaysDropPointsAndGoes) {
  RulesScene s;
  BubbleBoard* board = s.Make("g");
  Bubble* b = At(board, 0, 0);
  // Drop points depend on this count, so it is set before the drop starts.
  s.controller->shootDropedCount = 2;
  float y0 = b->transform().position().y;
  s.controller->StartSequence(b->Drop(engine::Vector3::zero(), -1));
  // No frame has run yet: the score and the rigidbody both come from the sequence's first step,
  // inside StartSequence.
  EXPECT_EQ(s.manager->CurrentScore, ScoreRules::DropPoints(2, false));
  EXPECT_NE(b->GetComponent<engine::Rigidbody2D>(), nullptr);
  s.harness.RunSeconds(0.7f);
  EXPECT_LT(b->transform().position().y, y0);
  s.harness.RunSeconds(1.3f);
  EXPECT_FALSE(b->gameObject()->activeSelf());
}

// What each kind of bubble sounds like as it goes: a drop by its kind (after its 0.8 s fall), a
// pop, a freed kit, the death bubble's warning and explosion, a bonus bubble's flight and burst.
TEST(BubbleLife, EachKindSoundsAsItPopsOrDrops) {
  enum How { DROP, KILL, SHOOT_UP };
  struct Case {
    const char* picture;
    How how;
    std::vector<std::string> clips;  // every clip started, in order
  };
  const Case cases[] = {
      {"g", DROP, {"audio/pop"}},
      {"10", DROP, {"audio/metal_pop"}},
      {"11", DROP, {"audio/spike_pop"}},
      {"22", DROP, {"audio/bumper_hit"}},
      {"g", KILL, {"audio/pop"}},
      {"r+51", KILL, {"audio/kit_unlock", "audio/pop"}},
      {"13 r+51", KILL, {"audio/death_active", "audio/death_hit", "audio/mama_sad"}},  // the level is lost
      {"g", SHOOT_UP, {"audio/firework_shoot", "audio/firework_burst"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.picture) + " " + std::to_string(c.how));
    RulesScene s;
    Bubble* b = At(s.Make(c.picture), 0, 0);
    s.sound.backend->ClearLog();
    if (c.how == DROP) s.controller->StartSequence(b->Drop(engine::Vector3::zero(), -1));
    if (c.how == KILL) Pop(s, b);
    if (c.how == SHOOT_UP) s.controller->StartSequence(b->ShootUp(10));
    s.harness.RunSeconds(2.5f);
    EXPECT_EQ(s.sound.backend->StartedClips(), c.clips);
  }
}

}  // namespace

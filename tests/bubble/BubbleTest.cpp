/*
 * Tests a single bubble: its kind, the display and overlay parts it builds, the powers it gathers
 * and how it moves. The base fixture makes bubbles from the board template, giving each its colour
 * first and its power second, and the tests then read the resulting fields and child objects. The
 * flight fixture adds a sound recorder, a controller and a wall test, because a moving bubble asks
 * a delegate whether it has hit a side. Replaced parts go inactive at once but leave the hierarchy
 * later, so some checks first run a frame.
 */
#include <gtest/gtest.h>

#include "bubble/Effect.h"
#include "bubble/MovingQueue.h"
#include "rules/Flight.h"
#include "services/audio/AudioClipManager.h"
#include "support/SoundRecorder.h"
#include "support/BoardPicture.h"
#include "support/Recorders.h"

using boardtest::BoardScene;
using engine::Vector3;

namespace {

struct BubbleTest : ::testing::Test {
  BoardScene s;
  // The defaults of -1 mean no overlay and no inner bubble. The power update receives the
  // identifier asked for, so Make(5) already carries fire, while an ordinary colour leaves the
  // powers at 0.
  Bubble* Make(int id, int sub = -1, int value = -1) {
    Bubble* b = nullptr;
    s.harness.Build([&] { b = engine::Instantiate(content::BoardBubblePrefab())->GetComponent<Bubble>(); });
    b->SetBubbleColor(id, 0, false, sub, value);
    b->UpdateEffectID(id);
    return b;
  }
};

// Asking whether a bubble is a chain or a lock also stores its orientation in Lock. The value is 1
// for upright, 3 for -60 degrees and 2 for 60, so chain 17 gives 3. The kinds are not unbroken
// ranges: 72 and 77 are smoke but 74 is not.
TEST_F(BubbleTest, KindTestsAndLockOrientation) {
  struct Case {
    int id;
    bool chain, lock, bumper, smoke, cannon;
    int orientation;
  } cases[] = {
      {16, true, false, false, false, false, 1},  {17, true, false, false, false, false, 3},
      {18, true, false, false, false, false, 2},  {40, true, false, false, false, false, 2},
      {19, false, true, false, false, false, 1},  {45, false, true, false, false, false, 3},
      {49, false, true, false, false, false, 2},  {22, false, false, true, false, false, 0},
      {43, false, false, true, false, false, 0},  {31, false, false, false, false, false, 0},
      {72, false, false, false, true, false, 0},  {77, false, false, false, true, false, 0},
      {74, false, false, false, false, false, 0}, {78, false, false, false, false, true, 0},
      {83, false, false, false, false, true, 0},  {84, false, false, false, false, false, 0},
  };
  Bubble* b = Make(0);
  for (const auto& c : cases) {
    b->ID = c.id;
    // Lock is cleared for each case, as an orientation left by the previous one could otherwise
    // hide a wrong result. It is compared only after both questions have been asked.
    b->Lock = 0;
    EXPECT_EQ(b->IsChain(), c.chain) << c.id;
    EXPECT_EQ(b->IsLock(), c.lock) << c.id;
    EXPECT_EQ(b->Lock, c.orientation) << c.id;
    EXPECT_EQ(b->IsABounce(), c.bumper) << c.id;
    EXPECT_EQ(b->IsSmoke(), c.smoke) << c.id;
    EXPECT_EQ(b->IsCannon(), c.cannon) << c.id;
  }
  for (int id : {0, 1, 2, 3, 69, 70}) {
    b->ID = id;
    EXPECT_TRUE(b->IsNormalID()) << id;
  }
  for (int id : {4, 5, 26, 71, 999}) {
    b->ID = id;
    EXPECT_FALSE(b->IsNormalID()) << id;
  }
}

// Identifier 26 does not stay in ID. A random colour from 0 to 3 takes its place, and dataValue
// keeps the 26, so code looking for question bubbles must read dataValue.
TEST_F(BubbleTest, QuestionBubbleShowsAColourUnderItsMark) {
  for (int i = 0; i < 10; ++i) {
    Bubble* b = Make(26);
    EXPECT_GE(b->ID, 0);
    EXPECT_LE(b->ID, 3);
    EXPECT_EQ(b->dataValue, 26);
    ASSERT_TRUE(b->AccessoryPart);
    // The mark hangs on the bubble itself, beside the display and not under it.
    EXPECT_EQ(b->AccessoryPart->transform().parent(), b->s_transform);
    EXPECT_EQ(b->AccessoryPart->name, "QuestionMark(Clone)");
    EXPECT_EQ(b->ShowingPart->name, s.catalogue->NormalBubblePrefabs[b->ID].name + "(Clone)");
  }
}

// Overlays sit at -0.2 in depth, in front of the display, and the kit also sits slightly lower.
// None of them makes the bubble count as locked, and a sub-identifier such as 7 adds no overlay.
TEST_F(BubbleTest, OverlaysByKind) {
  struct Case {
    int sub;
    const char* name;
    Vector3 offset;
  } cases[] = {{14, "Zaviruz(Clone)", {0, 0, -0.2f}},
               {15, "Plus(Clone)", {0, 0, -0.2f}},
               {51, "KitInBubble(Clone)", {0, -0.04f, -0.2f}},
               {62, "LanternFill(Clone)", {0, 0, -0.2f}}};
  for (const auto& c : cases) {
    Bubble* b = Make(1, c.sub);
    ASSERT_TRUE(b->AccessoryPart) << c.sub;
    EXPECT_EQ(b->AccessoryPart->name, c.name);
    Vector3 d = b->AccessoryPart->transform().position() - b->transform().position();
    EXPECT_NEAR(d.y, c.offset.y, 1e-5);
    EXPECT_NEAR(d.z, c.offset.z, 1e-5);
    EXPECT_EQ(b->Lock, 0);
  }
  Bubble* plain = Make(2, 7);
  EXPECT_FALSE(plain->AccessoryPart);
}

// Lock 45 is the -60 degree variant, so Lock is 3 and the display is turned. The inner colour 2 is
// shown as the accessory at +0.2, the opposite side in depth from an overlay.
TEST_F(BubbleTest, LockShowsItsInnerBubbleBehind) {
  Bubble* b = Make(45, -1, 2);
  EXPECT_EQ(b->Lock, 3);
  EXPECT_EQ(b->dataValue, 2);
  ASSERT_TRUE(b->AccessoryPart);
  EXPECT_EQ(b->AccessoryPart->name, "Bubble_yellow(Clone)");
  EXPECT_NEAR((b->AccessoryPart->transform().position() - b->transform().position()).z, 0.2f, 1e-5);
  EXPECT_FLOAT_EQ(b->ShowingPart->transform().eulerAngles().z, -60);
}

// The dealt colour is written back, so the stored identifier matches what is shown. For a lock
// only the inner value changes: 19 stays and the unlisted 14 becomes 0 to 3.
TEST_F(BubbleTest, UnlistedIdentifiersBecomeARandomColour) {
  Bubble* lock = Make(19, -1, 14);
  EXPECT_EQ(lock->ID, 19);
  EXPECT_GE(lock->dataValue, 0);
  EXPECT_LE(lock->dataValue, 3);
  EXPECT_EQ(lock->Lock, 1);
  EXPECT_EQ(s.harness.log().Count(engine::LogLevel::Warning, "WARNING !!!!!!!!!!!!!!!!!!! ID NOT EXIST  -> 14"), 1);

  Bubble* plain = Make(31);
  EXPECT_GE(plain->ID, 0);
  EXPECT_LE(plain->ID, 3);
  EXPECT_EQ(plain->ShowingPart->name, s.catalogue->NormalBubblePrefabs[plain->ID].name + "(Clone)");
}

TEST_F(BubbleTest, RecolouringReplacesTheDisplay) {
  Bubble* b = Make(12);
  EXPECT_EQ(b->FrostedState, 1);
  engine::GameObject* old = b->ShowingPart.get();
  b->SetBubbleColor(1);
  // The old display has to be checked before the next frame, after which this pointer may no
  // longer be valid.
  EXPECT_FALSE(old->activeSelf());
  s.harness.RunFrames(1);
  // A count of one shows that the old display is gone and only the new one remains.
  EXPECT_EQ(b->transform().childCount(), 1);
  EXPECT_EQ(b->ID, 1);
  // Without an attached power, the power parts point to the display itself, so they are not null
  // and have to follow it when it is replaced.
  EXPECT_EQ(b->firePart.get(), b->ShowingPart.get());
  EXPECT_EQ(b->sunPart.get(), b->ShowingPart.get());
}

// Powers are bits that are combined: 5, 6 and 7 together give 1 + 2 + 4 = 7, and 8 brings it to
// 15. Only the full set prepares the birds, and a plain colour such as 3 changes nothing.
TEST_F(BubbleTest, PowerBitsAddUpAndAllFourPrepareTheBirds) {
  testsupport::RecordingEffect* effect = nullptr;
  s.harness.Build([&] { effect = engine::GameObject::Create("Effect")->AddComponent<testsupport::RecordingEffect>(); });
  Bubble* b = Make(1);
  EXPECT_EQ(b->effectID, 0);
  b->UpdateEffectID(5);
  b->UpdateEffectID(6);
  b->UpdateEffectID(7);
  EXPECT_EQ(b->effectID, 7);
  EXPECT_EQ(effect->birdsPrepared, 0);
  b->UpdateEffectID(8);
  EXPECT_EQ(b->effectID, 15);
  EXPECT_EQ(effect->birdsPrepared, 1);
  b->UpdateEffectID(3);
  EXPECT_EQ(b->effectID, 15);
  // Make has already applied power 5, so the next call is the second one. Adding would give 2,
  // which is another power; combining bits keeps 1.
  Bubble* twice = Make(5);
  twice->UpdateEffectID(5);
  EXPECT_EQ(twice->effectID, 1);  // still fire, not water
}

// Attached powers get objects of their own, while water, which was not attached, still points to
// the display. This is why hiding all parts hides the display too.
TEST_F(BubbleTest, AttachedPowersGetTheirOwnParts) {
  Bubble* b = Make(2);
  b->AttachFire2(5);
  b->AttachFire2(8);
  b->AttachFire2(9);
  EXPECT_NE(b->firePart.get(), b->ShowingPart.get());
  EXPECT_NE(b->sunPart.get(), b->ShowingPart.get());
  EXPECT_EQ(b->waterPart.get(), b->ShowingPart.get());
  EXPECT_EQ(b->firePart->transform().parent(), b->s_transform);
  b->HideAllPart();
  EXPECT_FALSE(b->firePart->activeSelf());
  EXPECT_FALSE(b->ShowingPart->activeSelf());  // the unpowered parts are the display itself
  // The bubble is shrunk by hand to show that making the parts visible also restores full scale.
  b->s_transform->localScale = {0.2f, 0.2f, 1};
  b->SetPartVisible();
  EXPECT_EQ(b->s_transform->localScale, Vector3(1, 1, 1));
}

// Identifier 999 marks an emptied bubble and -1 clears its sub-identifier. The object itself
// stays, and its display must have no children left once a frame has passed.
TEST_F(BubbleTest, ResetBadBubbleEmptiesIt) {
  Bubble* b = Make(1, 14);
  b->ResetBadBubble();
  EXPECT_EQ(b->ID, 999);
  EXPECT_EQ(b->subID, -1);
  s.harness.RunFrames(1);
  EXPECT_EQ(b->ShowingPart->transform().childCount(), 0);
}

TEST_F(BubbleTest, ChangeRandomColorKeepsToOrdinaryColours) {
  // Starting from 69 matters: it is a normal colour outside 0 to 3, so the first draw has to leave
  // it.
  Bubble* b = Make(69);
  for (int i = 0; i < 20; ++i) {
    b->ChangeRandomColor();
    EXPECT_GE(b->ID, 0);
    EXPECT_LE(b->ID, 3);
  }
}

struct FlightTest : BubbleTest {
  SoundRecorder sound;
  Bubble* b = nullptr;
  void SetUp() override {
    s.harness.Build([&] { sound.MakeManager(); });
    b = Make(1);
    b->gameplayController = s.controller;
    // The controller's wall test: past a side wall by half a bubble.
    b->motionDelegate = [](Vector3 p, Bubble*) {
      return Flight::WallPassed(p.x, GameplayController::LeftWall, GameplayController::RightWall, Bubble::BUBBLE_RADIUS);
    };
  }
};

// A step moves 1.2 times the velocity. In the first case x goes from 0.3 to 0.06 from the wall,
// which is too close, so the bubble is put back at 0.215 and its sideways velocity flips. Height
// still gains 0.1 * 1.2 = 0.12 in that step, and the next frame carries the bubble 0.24 away from
// the wall.
TEST_F(FlightTest, StepsFixedDistancesAndBouncesOffTheWalls) {
  struct Case {
    float startX, vx;
    float wallX;
  } cases[] = {{GameplayController::LeftWall + 0.3f, -0.2f, GameplayController::LeftWall + 0.215f},
               {GameplayController::RightWall - 0.3f, 0.2f, GameplayController::RightWall - 0.215f}};
  for (const auto& c : cases) {
    b->transform().SetPosition({c.startX, 0, 0});
    b->velocity = {c.vx, 0.1f};
    b->isMoving = true;
    // The recorder keeps counting across cases, so the bounce is measured against the count before
    // the move.
    int bounces = sound.Count("bounce");
    s.controller->StartSequence(b->Move());  // first step now
    EXPECT_NEAR(b->transform().position().x, c.wallX, 1e-5);
    EXPECT_NEAR(b->transform().position().y, 0.12f, 1e-6);
    EXPECT_FLOAT_EQ(b->velocity.x, -c.vx);
    EXPECT_EQ(sound.Count("bounce"), bounces + 1);
    s.harness.RunFrames(1);
    EXPECT_NEAR(b->transform().position().x, c.wallX - 1.2f * c.vx, 1e-5);
    // Clearing the flag is what ends the flight sequence. It must be gone before the next case, or
    // two sequences would move the same bubble.
    b->isMoving = false;
    s.harness.RunFrames(2);
    EXPECT_EQ(s.controller->runningSequenceCount(), 0);
  }
}

// Both the bubble and its queue are flagged as moving from the call itself, before any frame runs.
// The half second is not over after 15 frames but is after 35, and the bubble then rests exactly
// on the target whatever the third argument was.
TEST_F(FlightTest, TweenMovesAndFlagsMoving) {
  b->transform().SetPosition({0, 0, 0});
  b->moveTo({1, 2, 0}, 0.5f, {0, 0.3f, 0});
  EXPECT_TRUE(b->isMoving);
  EXPECT_TRUE(b->movingQueue->isMoving);
  s.harness.RunFrames(15);
  EXPECT_TRUE(b->isMoving);
  s.harness.RunFrames(20);
  EXPECT_FALSE(b->isMoving);
  EXPECT_EQ(b->transform().position(), Vector3(1, 2, 0));
  // The time moved is compared loosely because a tween advances in whole frames and may not end
  // exactly on its duration.
  EXPECT_NEAR(b->movingQueue->TimeMoved, 0.5f, 0.02f);

  // The same bubble can be moved again once the first tween is done. This variant takes its target
  // in local coordinates, so localPosition is what gets compared.
  b->moveToLocal({-1, 0, 0}, 0.2f, {});
  EXPECT_TRUE(b->isMoving);
  s.harness.RunFrames(20);
  EXPECT_FALSE(b->isMoving);
  EXPECT_EQ(b->transform().localPosition, Vector3(-1, 0, 0));
}

}  // namespace

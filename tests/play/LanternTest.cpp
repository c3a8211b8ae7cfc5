// The lanterns in a played level: filling, taps and their refusals, each power's blast on the
// board with the waits that matter, the dragon, the drain and the lantern-fill overlay.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "board/BubbleBoard.h"
#include "board/GameManager.h"
#include "bubble/Bottle.h"
#include "bubble/Bubble.h"
#include "bubble/Effect.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIImage.h"
#include "play/ArrowController.h"
#include "play/GameSceneController.h"
#include "PlayFixture.h"

namespace {

// Level 50 of the fixture: ten full rows, all four lanterns (0.5 a group), holes at (5, 3) and (0, 5).
class LanternScene : public playtest::PlayScene {
 public:
  explicit LanternScene(bool draw = false) : PlayScene(50, "level_lanterns.json", 540, 960, draw) {
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(WaitForPlay());
    EXPECT_TRUE(WaitForAim());
  }
  Bottle* bottle() const { return gc()->bottles.get(); }
  BubbleBoard* board() const { return gc()->_bubbleBoard.get(); }
  engine::UIImage* water(int type) const { return (bottle()->*Bottle::ByType(type)->water).get(); }

  void FillFull(int type) {
    gc()->UpdateBottleStatus(Bottle::ByType(type)->colour, true);
    harness.RunFrames(1);
  }
  // Taps a full lantern and waits until its power is on the loaded bubble.
  void UsePower(int type) {
    FillFull(type);
    bottle()->UseBottle(type);
    harness.RunSeconds(2.9f);
  }
  // Sends the loaded bubble into a cell as a landing flight would, and lets the board resolve it.
  Bubble* LandLoaded(int x, int y) {
    Bubble* b = gc()->_loadedBubble.get();
    gc()->_loadedBubble = nullptr;
    engine::Vector3 cell = board()->CellLocalPosition(x, y);
    b->transform().SetPosition(board()->transform().position() + engine::Vector3(cell.x, cell.y, 0));
    b->isMoving = true;
    gc()->isShooting = true;
    gc()->_flyingBubbles.emplace_back(b);
    board()->AddFlyingBubble(b, x, y);
    return b;
  }
  bool Has(int x, int y) const { return board()->GetBubbleAt(x, y) != nullptr; }
  // Seconds until the bubble's object is switched off.
  float SecondsUntilGone(Bubble* b, float limit = 10) {
    engine::Ref<Bubble> ref(b);
    int frames = 0;
    while (ref && ref->gameObject()->activeSelf() && frames < limit * 60) {
      harness.RunFrames(1);
      ++frames;
    }
    return frames / 60.0f;
  }
};

TEST(Lanterns, FillAtTheRateOfTheFrameAndLightNearFull) {
  LanternScene s;
  s.gm()->bombFill = 0.1f;
  s.gc()->UpdateBottleStatus(1, false);  // the first of the 20 steps comes with the report
  s.harness.RunFrames(18);
  EXPECT_LT(s.water(1)->fillAmount(), 0.0999f);
  s.harness.RunFrames(1);
  EXPECT_NEAR(s.water(1)->fillAmount(), 0.1f, 1e-4);
  s.harness.RunFrames(10);
  EXPECT_NEAR(s.water(1)->fillAmount(), 0.1f, 1e-4);

  // At 0.96 the lantern is lit but not full: a tap offers the coin fill and loads nothing.
  s.water(1)->SetFillAmount(0.94f);
  s.gm()->bombFill = 0.01f;
  s.gc()->UpdateBottleStatus(1, false);
  s.harness.RunFrames(5);
  EXPECT_GE(s.water(1)->fillAmount(), 0.95f);
  EXPECT_LT(s.water(1)->fillAmount(), Bottle::FULL);
  EXPECT_TRUE(s.bottle()->redAnim->IsPlaying("RedActive"));
  int offeredItem = -1, offeredPrice = -1;
  s.bottle()->lanternFillOffer = [&](int item, int price) {
    offeredItem = item;
    offeredPrice = price;
  };
  s.bottle()->UseBottle(1);
  EXPECT_EQ(s.bottle()->EffectID, 0);
  EXPECT_EQ(offeredItem, 9);
  EXPECT_EQ(offeredPrice, 15);

  // A lantern the level does not have is not shown; its colour's groups fill nothing.
  s.gm()->horzFill = 0;
  s.bottle()->ShowBottles();
  EXPECT_FALSE(s.bottle()->bottleBlue->activeSelf());
  EXPECT_EQ(s.bottle()->FillLevel(2), -1);
}

TEST(Lanterns, TapsAreRefusedWhileTheLevelEndsABubbleFliesABoosterRunsOrThePowerIsOn) {
  struct Case {
    const char* name;
    int state;
    bool shooting;
    int effectBefore;
  };
  const Case cases[] = {
      {"level ending (won)", 5, false, 0},
      {"level ending (lost)", 4, false, 0},
      {"bubble in flight", 102, true, 0},
      {"booster in use", 100, false, 0},
      {"fire already on the bubble", 102, false, 1},
  };
  for (const Case& c : cases) {
    LanternScene s;
    s.FillFull(1);
    s.gc()->state = c.state;
    s.gc()->isShooting = c.shooting;
    s.bottle()->EffectID = c.effectBefore;
    s.bottle()->UseBottle(1);
    s.harness.RunSeconds(0.5f);
    EXPECT_EQ(s.bottle()->EffectID, c.effectBefore) << c.name;
    EXPECT_GE(s.water(1)->fillAmount(), Bottle::FULL) << c.name;
    EXPECT_FALSE(s.bottle()->IsInUse()) << c.name;
  }
}

TEST(Lanterns, EachPowerGoesOnTheLoadedBubbleAndTheLanternEmptiesAndRefills) {
  for (int type = 1; type <= 4; ++type) {
    LanternScene s;
    const Bottle::Lantern& l = *Bottle::ByType(type);
    Bubble* loaded = s.gc()->_loadedBubble.get();
    s.FillFull(type);
    s.bottle()->UseBottle(type);
    EXPECT_EQ(s.gc()->state, 101);
    EXPECT_EQ(s.bottle()->EffectID, l.bit);
    s.harness.RunSeconds(1.0f);
    EXPECT_EQ(loaded->effectID, 0) << "the power arrives after 1.75 s";
    s.harness.RunSeconds(1.1f);
    EXPECT_EQ(loaded->effectID, l.bit) << type;
    EXPECT_EQ(s.gc()->_loadedBubble.get(), loaded);
    // The power is a rim over the bubble's colour: the colour stays shown.
    auto* colour = loaded->ShowingPart ? loaded->ShowingPart->GetComponent<engine::SpriteRenderer>() : nullptr;
    EXPECT_TRUE(colour && colour->enabled()) << type;
    s.harness.RunSeconds(0.8f);
    // 0.02 a step, each step's 0.02 s wait lasting two frames: empty 2.1 s after the tap.
    EXPECT_EQ(s.water(type)->fillAmount(), 0);
    EXPECT_EQ(s.gc()->state, 102);
    EXPECT_FALSE(s.gc()->bubbleSwapping);
    s.gc()->UpdateBottleStatus(l.colour, false);
    s.harness.RunSeconds(2);
    EXPECT_GT(s.water(type)->fillAmount(), 0.45f) << "fills again";
  }
}

TEST(Lanterns, AllFourTappedBeforeOneThrowMakeTheDragonEgg) {
  LanternScene s;
  for (int type = 1; type <= 4; ++type) {
    s.FillFull(type);
    s.bottle()->UseBottle(type);
  }
  s.bottle()->UseBottle(1);  // the second red tap does nothing
  EXPECT_EQ(s.bottle()->EffectID, 15);
  s.harness.RunSeconds(3);
  EXPECT_EQ(s.gc()->_loadedBubble->effectID, 15);
  EXPECT_TRUE(Effect::instance->newPrefab) << "the birds wait off screen";
}

// What each power takes from the board when the powered bubble lands in the hole at (5, 3), and
// how long its blast keeps the bubble before it goes.
TEST(Lanterns, EachPowerBlastsItsCellsWithItsWaits) {
  struct Case {
    int type;
    std::vector<std::pair<int, int>> gone, kept;
    float blast;  // the blast's own waits, before the last 1.1 s
  };
  const Case cases[] = {
      {1, {{5, 3}, {3, 3}, {7, 3}, {5, 5}, {4, 1}}, {{1, 3}, {9, 3}, {5, 6}}, 0},
      {2, {{0, 3}, {10, 3}, {4, 3}}, {{4, 4}, {9, 6}}, 0},
      {3, {{5, 4}, {5, 7}, {5, 9}}, {{4, 4}, {6, 6}, {5, 10}}, 0},  // vine: column 5, rows 4 to 9
      {4, {{4, 3}, {6, 3}}, {{3, 3}, {7, 3}}, 0.2f},
  };
  for (const Case& c : cases) {
    LanternScene s;
    s.UsePower(c.type);
    Bubble* b = s.LandLoaded(5, 3);
    s.harness.RunFrames(2);
    for (auto [x, y] : c.gone) EXPECT_FALSE(s.Has(x, y)) << "power " << c.type << " leaves " << x << "," << y;
    for (auto [x, y] : c.kept) EXPECT_TRUE(s.Has(x, y)) << "power " << c.type << " takes " << x << "," << y;
    float t = s.SecondsUntilGone(b);
    EXPECT_NEAR(t, c.blast + 1.1f, 0.15f) << "power " << c.type;
  }
}

// Every combination of two or three powers plays its blast to the end: the bubble stays for the
// blast's own waits and then 1.1 s.
TEST(Lanterns, CombinationsKeepTheirBubbleForTheirWaits) {
  struct Case {
    std::vector<int> types;  // lanterns tapped
    int effectID;
    float blast;
  };
  const Case cases[] = {
      {{1, 2}, 3, 0.6f},      {{1, 3}, 5, 0.6f},       {{2, 3}, 6, 1.0f},       {{1, 2, 3}, 7, 4.5f},
      {{1, 4}, 9, 1.4f},      {{2, 4}, 10, 2.2f},      {{1, 2, 4}, 11, 5.6f},   {{3, 4}, 12, 0.8f},
      {{1, 3, 4}, 13, 5.1f},  {{2, 3, 4}, 14, 4.8f},
  };
  for (const Case& c : cases) {
    LanternScene s;
    for (int type : c.types) {
      s.FillFull(type);
      s.bottle()->UseBottle(type);
    }
    s.harness.RunSeconds(2.9f);
    ASSERT_EQ(s.gc()->_loadedBubble->effectID, c.effectID);
    Bubble* b = s.LandLoaded(5, 3);
    EXPECT_NEAR(s.SecondsUntilGone(b, 12), c.blast + 1.1f, 0.15f) << "effect " << c.effectID;
  }
}

TEST(Lanterns, TheDragonClearsNineRowsAfterItsBirdsFly) {
  LanternScene s;
  for (int type = 1; type <= 4; ++type) {
    s.FillFull(type);
    s.bottle()->UseBottle(type);
  }
  s.harness.RunSeconds(3);
  Bubble* b = s.LandLoaded(5, 3);
  s.harness.RunFrames(2);
  for (int y = 1; y <= 7; ++y) EXPECT_FALSE(s.Has(3, y)) << "row " << y;
  EXPECT_TRUE(s.Has(3, 8));
  s.harness.RunSeconds(0.7f);
  EXPECT_TRUE(Effect::instance->bird4Prefab) << "flying";
  s.harness.RunSeconds(0.6f);
  EXPECT_FALSE(Effect::instance->bird4Prefab) << "gone after 0.6 s of flight";
  // 0.3 + 0.2 + 0.6 + 0.5 + 0.5, then 1.1 s.
  EXPECT_NEAR(s.SecondsUntilGone(b) + 1.3f, 3.2f, 0.2f);
}

TEST(Lanterns, AWaterSweepCrossesTheWholeBoardAndStaysOnIt) {
  LanternScene s;
  s.UsePower(2);
  Bubble* b = s.LandLoaded(0, 5);
  engine::Vector3 last = s.board()->IndexToPosition(11, 5);
  float furthest = -1e9f, beyond = -1e9f;
  for (int frame = 0; frame < 60 * 3; ++frame) {
    s.harness.RunFrames(1);
    for (engine::Transform* child : s.board()->transform().children()) {
      engine::GameObject* obj = child->gameObject();
      if (obj->name != "Effect(Clone)" || !obj->activeSelf()) continue;
      furthest = std::max(furthest, child->localPosition.x);
      beyond = std::max(beyond, child->localPosition.x - last.x);
    }
  }
  EXPECT_FALSE(b->gameObject()->activeSelf());
  EXPECT_NEAR(furthest, last.x, 1e-3) << "the sweep reached column 11 after its bubble went";
  EXPECT_LE(beyond, 1e-3) << "and no further";
}

TEST(Lanterns, ASunPowerThrowsThreeBubbles) {
  LanternScene s;
  s.UsePower(4);
  ASSERT_TRUE(s.gc()->_shootArrow1 && s.gc()->_shootArrow2);
  s.Throw(s.gc()->LoadedPosition->transform().position() + engine::Vector3(0, 3, 0));
  s.harness.RunSeconds(0.3f);
  EXPECT_GE(s.gc()->_flyingBubbles.size(), 2u);
  EXPECT_EQ(s.bottle()->EffectID, 0) << "the throw starts the next bubble's powers afresh";
}

TEST(Lanterns, ThrowReleasedJustBeforeATapWaitsForThePower) {
  LanternScene s;
  s.FillFull(1);
  Bubble* loaded = s.gc()->_loadedBubble.get();
  engine::Vector2 p = s.ToScreen(s.gc()->LoadedPosition->transform().position() + engine::Vector3(0, 3, 0));
  s.harness.PointerDown(p);
  s.harness.RunFrames(2);
  s.harness.PointerUp(p);
  s.harness.RunFrames(1);
  ASSERT_TRUE(s.gc()->isThrowing);
  s.bottle()->UseBottle(1);  // within the 0.2 s before the launch
  s.harness.RunSeconds(1.0f);
  EXPECT_EQ(s.gc()->_loadedBubble.get(), loaded) << "not launched during the lantern's use";
  s.harness.RunSeconds(2.0f);
  EXPECT_EQ(loaded->effectID, 1);
  EXPECT_TRUE(loaded->isMoving || !loaded->gameObject()->activeSelf() || loaded->_positionX >= 0) << "then thrown";
}

TEST(Lanterns, ALanternFillOverlayFillsItsLanternAndADrainEmptiesAll) {
  LanternScene s;
  s.gc()->PopLanternFill(2, {0, 1, 0});
  s.harness.RunSeconds(1.5f);
  EXPECT_LT(s.water(4)->fillAmount(), Bottle::FULL);
  s.harness.RunSeconds(0.2f);
  EXPECT_GE(s.water(4)->fillAmount(), Bottle::FULL) << "the yellow lantern is full 1.6 s later";

  s.water(1)->SetFillAmount(0.5f);
  s.bottle()->DrainLanterns();
  EXPECT_TRUE(s.bottle()->redAnim->IsPlaying("RedDeactive"));
  s.harness.RunSeconds(1.8f);
  for (int type = 1; type <= 4; ++type) EXPECT_EQ(s.water(type)->fillAmount(), 0) << type;
}

TEST(Lanterns, APoweredKitBubbleStillFreesItsKit) {
  LanternScene s;
  Bubble* kit = s.board()->GetBubbleAt(5, 10);
  ASSERT_TRUE(kit && kit->subID == 51);
  kit->effectID = Bubble::EFFECT_SUN;
  s.gc()->StartSequence(kit->Kill({0, 0, 0}, -1));
  s.harness.RunSeconds(1.0f);
  EXPECT_EQ(s.gc()->KitList.size(), 1u);
}

// The board counts a popped plus or Zaviruz and the end test waits for its pay-out, so a powered
// bubble that skipped its overlay left the level waiting for ever.
TEST(Lanterns, APoweredBubbleStillRunsItsOverlay) {
  struct Case {
    const char* name;
    int subID;
    int supplyChange;
  };
  const Case cases[] = {{"plus", 15, +2}, {"Zaviruz", 14, -2}, {"lantern fill", 62, 0}};
  for (const Case& c : cases) {
    LanternScene s;
    Bubble* b = s.board()->GetBubbleAt(2, 8);
    ASSERT_TRUE(b && b->ID >= 0 && b->ID <= 3) << c.name;
    const Bottle::Lantern* lantern = Bottle::ByColour(b->ID);
    s.water(lantern->type)->SetFillAmount(0);
    b->subID = c.subID;
    b->effectID = Bubble::EFFECT_SUN;
    // What the board does when it takes such a bubble off the grid.
    if (c.subID == 15) s.gc()->AddedShootBubble += 1;
    if (c.subID == 14) s.gc()->ReduedShootBubble += 1;
    int supply = s.gc()->BubblesLeft();
    s.gc()->StartSequence(b->Kill({0, 0, 0}, -1));
    s.harness.RunSeconds(2.0f);
    EXPECT_EQ(s.gc()->AddedShootBubble, 0) << c.name;
    EXPECT_EQ(s.gc()->ReduedShootBubble, 0) << c.name;
    EXPECT_EQ(s.gc()->BubblesLeft(), supply + c.supplyChange) << c.name;
    if (c.subID == 62) {
      EXPECT_GE(s.water(lantern->type)->fillAmount(), Bottle::FULL) << c.name;
    }
  }
}

TEST(Lanterns, AVictoryWithNoKitToWaitForStillEnds) {
  LanternScene s;
  s.gm()->targetVoved = 0;
  s.Throw(s.gc()->LoadedPosition->transform().position() + engine::Vector3(0, 3, 0));
  GameSceneController* scene = s.gc()->gameSceneController.get();
  ASSERT_TRUE(scene && scene->WinMenu);
  EXPECT_TRUE(s.harness.RunUntil([&] { return scene->WinMenu->activeSelf(); }, 60 * 30));
}

// The lanterns and each blast as drawn, saved beside the test program for a look.
TEST(Lanterns, BlastsDrawOverTheBoard) {
  {
    LanternScene s(true);
    const float fills[4] = {0.3f, 0.6f, 0.85f, 0.45f};
    for (int type = 1; type <= 4; ++type) s.water(type)->SetFillAmount(fills[type - 1]);
    s.harness.RunFrames(2);
    EXPECT_TRUE(s.Screenshot("lanterns_filling.png"));
    s.FillFull(3);
    s.harness.RunSeconds(0.5f);
    EXPECT_TRUE(s.Screenshot("lantern_lit.png"));
  }
  struct Shot {
    std::vector<int> types;
    float after;
    const char* file;
  };
  const Shot shots[] = {{{1}, 0.25f, "blast_fire.png"},         {{2}, 0.7f, "blast_water.png"},
                        {{3}, 0.4f, "blast_vine.png"},          {{4}, 0.3f, "blast_sun.png"},
                        {{1, 2}, 1.1f, "combo_fire_water.png"}, {{1, 2, 3, 4}, 0.75f, "dragon_birds.png"},
                        {{1, 2, 3, 4}, 1.5f, "dragon_sweeps.png"}};
  for (const Shot& shot : shots) {
    LanternScene s(true);
    for (int type : shot.types) {
      s.FillFull(type);
      s.bottle()->UseBottle(type);
    }
    s.harness.RunSeconds(2.9f);
    s.LandLoaded(5, 3);
    s.harness.RunSeconds(shot.after);
    if (shot.types.size() < 4 && shot.types[0] != 3) {
      EXPECT_GT(Effect::instance->ActiveCellEffects(), 0) << shot.file;
    }
    EXPECT_TRUE(s.Screenshot(shot.file));
  }
  LanternScene s(true);
  for (int type = 1; type <= 4; ++type) s.water(type)->SetFillAmount(0.7f);
  s.bottle()->DrainLanterns();
  s.harness.RunSeconds(0.35f);
  EXPECT_TRUE(s.Screenshot("lantern_drain.png"));
}

}  // namespace

// The booster bar against a board: the super-aim colour hint and the three guards.
#include <gtest/gtest.h>

#include "bubble/BoosterManager.h"
#include "bubble/SpriteManager.h"
#include "engine/PlatformPrefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"
#include "support/BoardPicture.h"

using boardtest::BoardScene;

namespace {

struct BoosterBoardTest : ::testing::Test {
  BoardScene s;
  BubbleBoard* board = nullptr;

  void Build(std::string_view picture) {
    s.harness.Build([&] { s.controller->gameObject()->AddComponent<SpriteManager>(); });
    board = s.BuildPicture(picture);
    s.controller->_bubbleBoard = board;
    s.booster->gamePlayController = s.controller;
  }
  Bubble* At(int x, int y) const { return board->GetBubbleAt(x, y); }

  static engine::Color ColorOf(engine::GameObject* obj) {
    auto* r = obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
    return r ? r->color : engine::Color::clear();
  }
  static engine::GameObject* Inner(Bubble* b) {
    engine::Transform& display = b->ShowingPart->transform();
    return display.GetChild(display.childCount() - 1)->gameObject();
  }
  // The name the loaded bubble's display of that colour would have.
  std::string DisplayName(int colour) const {
    for (auto& ref : *board->GetBubbleList())
      if (Bubble* b = ref.get(); b && b->ID == colour) return b->ShowingPart->name;
    return {};
  }

  // A booster button as the bar has it: icon, count badge, buy badge, count text.
  engine::GameObject* MakeButton(const char* name) {
    engine::GameObject* button = nullptr;
    s.harness.Build([&] {
      button = engine::GameObject::Create(name);
      button->AddComponent<engine::UIButton>();
      engine::GameObject::Create("Icon", &button->transform())->AddComponent<engine::UIButton>();
      engine::GameObject::Create("CountBadge", &button->transform());
      engine::GameObject::Create("BuyBadge", &button->transform());
      engine::GameObject::Create("Count", &button->transform())->AddComponent<engine::UIText>("");
    });
    return button;
  }
};

TEST_F(BoosterBoardTest, SuperAimHintDimsWhatARedShotCannotPop) {
  // Bottom row: a lone red, a red pair, metal, a chain over red, a lock over red beside reds,
  // a lock over blue, a fire-powered bubble.
  Build(R"(
    b b b b b b b b b b b b
    r b r r 10 16/r 19/r r r 19/b 5
  )");
  const std::string red = DisplayName(1);
  s.booster->UpdateColor(1, red, 0);
  const engine::Color tint = BoosterManager::TINT, white = engine::Color::white();

  struct Case {
    int x;
    bool dimmed;        // the display (or the inner bubble of a lock or chain) is tinted
    bool marked;        // isBlured
    bool innerTinted;   // for locks and chains: the tint is on the inner bubble
  } cases[] = {
      {0, true, true, false},    // lone red
      {2, false, false, false},  // a red pair stays bright
      {3, false, false, false},
      {4, true, true, false},    // metal
      {5, true, true, true},     // chain: inner bubble tinted
      {6, false, true, true},    // lock over red with a red neighbour: only marked
      {9, true, true, true},     // lock over blue
  };
  for (const Case& c : cases) {
    Bubble* b = At(c.x, 0);
    ASSERT_NE(b, nullptr) << c.x;
    engine::GameObject* tinted = c.innerTinted ? Inner(b) : b->ShowingPart.get();
    EXPECT_EQ(ColorOf(tinted), c.dimmed ? tint : white) << "cell " << c.x;
    EXPECT_EQ(b->IsBlured(), c.marked) << "cell " << c.x;
  }
  EXPECT_EQ(ColorOf(At(1, 0)->ShowingPart.get()), tint);  // blue under a red shot
  EXPECT_FALSE(At(10, 0)->IsBlured());                     // a powered bubble is left alone

  // A loaded power pops anything it reaches: the hint goes, except on metal.
  s.booster->UpdateColor(1, red, Bubble::EFFECT_RAINBOW);
  EXPECT_EQ(ColorOf(At(0, 0)->ShowingPart.get()), white);
  EXPECT_EQ(ColorOf(At(1, 0)->ShowingPart.get()), white);
  EXPECT_EQ(ColorOf(At(4, 0)->ShowingPart.get()), tint);
}

TEST_F(BoosterBoardTest, GuardsEmptyTheirHazardAndTurnTheirButtonOff) {
  struct Case {
    const char* button;
    const char* key;
    int slotType;  // what the board reports for the level
    int x;         // the hazard's cell in the bottom row
  } cases[] = {
      {"AntiZaviruz", "antizaviruz", 14, 1},
      {"AntiDeath", "antideath", 13, 2},
      {"AntiLanternDrain", "antilaterndrain", 64, 3},
  };
  Build(R"(
    b b b b b b
    r r+14 13 64 g
  )");
  for (const Case& c : cases) {
    engine::GameObject* button = MakeButton(c.button);
    engine::PlatformPrefs::SetInt(c.key, 2);
    s.booster->UseBooster(button);
    Bubble* b = At(c.x, 0);
    ASSERT_NE(b, nullptr) << c.button;
    EXPECT_EQ(b->ID, 999) << c.button;
    EXPECT_EQ(b->subID, -1) << c.button;
    EXPECT_EQ(engine::PlatformPrefs::GetInt(c.key, 0), 1) << c.button;
    EXPECT_FALSE(button->GetComponent<engine::UIButton>()->interactable()) << c.button;
    EXPECT_FALSE(button->transform().GetChild(0)->gameObject()->GetComponent<engine::UIButton>()->interactable());
  }
  // The bubbles around the hazards are untouched.
  EXPECT_EQ(At(0, 0)->ID, 1);
  EXPECT_EQ(At(4, 0)->ID, 3);
}

TEST_F(BoosterBoardTest, AHazardOfTheLevelTakesTheDragonEggSlot) {
  s.harness.Build([&] {
    for (auto field : {&BoosterManager::dragonBubble, &BoosterManager::antiZaviruz, &BoosterManager::antiDeath,
                        &BoosterManager::antiLaternDrain})
      s.booster->*field = engine::GameObject::Create("Slot");
  });
  Build("b b r+14 g");
  EXPECT_TRUE(s.booster->antiZaviruz->activeSelf());
  EXPECT_FALSE(s.booster->dragonBubble->activeSelf());
  s.booster->SetActiveAntiBooster(0);
  EXPECT_TRUE(s.booster->dragonBubble->activeSelf());
  EXPECT_FALSE(s.booster->antiZaviruz->activeSelf());
}

TEST_F(BoosterBoardTest, ButtonsShowTheCountOrTheBuyBadge) {
  Build("b b");
  engine::GameObject* button = MakeButton("RainbowBubble");
  auto child = [&](int i) { return button->transform().GetChild(i)->gameObject(); };
  s.booster->UpdateBoosterItem(button, 3);
  EXPECT_TRUE(child(BoosterManager::COUNT_BADGE)->activeSelf());
  EXPECT_FALSE(child(BoosterManager::BUY_BADGE)->activeSelf());
  EXPECT_EQ(child(BoosterManager::COUNT_TEXT)->GetComponent<engine::UIText>()->text, "3");
  s.booster->UpdateBoosterItem(button, 0);
  EXPECT_FALSE(child(BoosterManager::COUNT_BADGE)->activeSelf());
  EXPECT_TRUE(child(BoosterManager::BUY_BADGE)->activeSelf());
  EXPECT_EQ(child(BoosterManager::COUNT_TEXT)->GetComponent<engine::UIText>()->text, "");
}

}  // namespace

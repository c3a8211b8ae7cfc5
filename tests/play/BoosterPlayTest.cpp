// The booster bar in a running level: each booster pressed on its button, what it does to the
// player's bubbles, the guide and the counts, and the presses it refuses.
#include "PlayFixture.h"
#include "board/BubbleBoard.h"
#include "bubble/BoosterManager.h"
#include "bubble/CoinManager.h"
#include "bubble/Configurations.h"
#include "engine/PlatformPrefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"
#include "play/ArrowController.h"
#include "scenes/CartController.h"

namespace Item = Configurations::BoosterItem;
namespace State = Configurations::State;

namespace {

struct Bar {
  playtest::PlayScene& s;
  BoosterManager* bar() const { return s.gc()->booster.get(); }
  engine::GameObject* Button(int item) const { return bar()->Button(item); }
  // A click on the button's icon, as the player's press gives.
  void Press(int item) const { Button(item)->transform().GetChild(0)->gameObject()->GetComponent<engine::UIButton>()->Click(); }
  std::string CountText(int item) const {
    return Button(item)->transform().GetChild(BoosterManager::COUNT_TEXT)->gameObject()->GetComponent<engine::UIText>()->text;
  }
  bool BuyBadge(int item) const { return Button(item)->transform().GetChild(BoosterManager::BUY_BADGE)->gameObject()->activeSelf(); }
  static int Stored(int item) { return engine::PlatformPrefs::GetInt(CoinManager::KEYITEM[item], 0); }
};

// A level in play with the given boosters owned, its first bubble ready to throw.
struct BoosterPlay : ::testing::Test {
  playtest::PlayScene s{1, "level_1.json", 540, 960, true};
  Bar bar{s};
  void Start(int item, int count) {
    engine::PlatformPrefs::SetInt(CoinManager::KEYITEM[item], count);
    ASSERT_TRUE(s.WaitForPlay());
    ASSERT_TRUE(s.WaitForAim());
    // The bar read the counts at level start; the store refreshes it after a purchase.
    bar.bar()->ShowBooster();
  }
};

TEST_F(BoosterPlay, RainbowTakesOneAndIsRefusedWhileInUse) {
  Start(Item::RAINBOW, 3);
  Bubble* loaded = s.gc()->_loadedBubble.get();
  bar.Press(Item::RAINBOW);
  EXPECT_EQ(loaded->effectID, Bubble::EFFECT_RAINBOW);
  EXPECT_TRUE(loaded->rainbowPart);
  EXPECT_FALSE(loaded->ShowingPart->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_EQ(s.gc()->state, State::USINGBOOSTER);
  EXPECT_EQ(Bar::Stored(Item::RAINBOW), 2);
  EXPECT_EQ(bar.CountText(Item::RAINBOW), "2");
  bar.Press(Item::RAINBOW);  // refused: a booster is in use
  EXPECT_EQ(Bar::Stored(Item::RAINBOW), 2);
  s.harness.RunFrames(10);
  s.Screenshot("booster_rainbow_loaded.png");
  s.Throw({0, 1, 0});
  s.harness.RunFrames(15);
  EXPECT_EQ(s.gc()->state, State::PLAYING);
}

TEST_F(BoosterPlay, TheLastOneShowsTheBuyBadgeAndTheNextPressOpensTheStore) {
  Start(Item::RAINBOW, 1);
  bar.Press(Item::RAINBOW);
  EXPECT_EQ(Bar::Stored(Item::RAINBOW), 0);
  EXPECT_EQ(bar.CountText(Item::RAINBOW), "");
  EXPECT_TRUE(bar.BuyBadge(Item::RAINBOW));
  s.Throw({0, 1, 0});
  ASSERT_TRUE(s.WaitForAim());
  bar.Press(Item::RAINBOW);
  CartController* cart = CartController::cartcontroller;
  ASSERT_NE(cart, nullptr);
  EXPECT_TRUE(cart->IsShown());
  EXPECT_TRUE(cart->StorePopup->activeSelf());
  EXPECT_EQ(s.gc()->_loadedBubble->effectID, 0);
  EXPECT_TRUE(s.gc()->CoinShopShown());  // the store takes the touches meanwhile
}

TEST_F(BoosterPlay, SuperAimLengthensTheGuideAndTintsOncePerLevel) {
  Start(Item::SUPERAIM, 2);
  bar.Press(Item::SUPERAIM);
  bar.Press(Item::SUPERAIM);
  EXPECT_TRUE(s.gc()->isSuperAim);
  EXPECT_TRUE(s.gc()->_arrowUpgraded);
  EXPECT_EQ(Bar::Stored(Item::SUPERAIM), 1);
  // The loaded blue: every bubble that is not part of a blue group is dimmed.
  int dimmed = 0, bright = 0;
  for (auto& ref : *s.gc()->_bubbleBoard->GetBubbleList()) {
    Bubble* b = ref.get();
    if (!b) continue;
    bool tinted = b->ShowingPart->GetComponent<engine::SpriteRenderer>()->color == BoosterManager::TINT;
    (tinted ? dimmed : bright)++;
    if (b->ID != s.gc()->_loadedBubble->ID) {
      EXPECT_TRUE(b->IsBlured());
    }
  }
  EXPECT_GT(dimmed, 0);
  EXPECT_GT(bright, 0);
  // The long guide: the rebound leg shows more than the three dots of the plain guide.
  engine::Vector2 p = s.ToScreen({-2.6f, -0.2f, 0});
  s.harness.PointerDown(p);
  s.harness.RunFrames(3);
  s.Screenshot("booster_superaim_guide.png");
  ArrowController* guide = s.gc()->_shootArrow.get();
  int shown = 0;
  for (auto& dot : guide->extenderParts)
    if (dot && dot->enabled()) ++shown;
  EXPECT_GT(shown, 3);
  s.harness.PointerUp(p);
}

TEST_F(BoosterPlay, SuperSwapPutsAThirdBubbleInTheBarrelAndRotatesThree) {
  Start(Item::SUPERSWAP, 2);
  int left = s.gc()->BubblesLeft();
  bar.Press(Item::SUPERSWAP);
  EXPECT_TRUE(bar.bar()->IsBubbleQueue());
  EXPECT_EQ(Bar::Stored(Item::SUPERSWAP), 1);
  Bubble* post = s.gc()->_postWaitingBubble.get();
  ASSERT_NE(post, nullptr);
  EXPECT_TRUE(post->gameObject()->activeSelf());
  EXPECT_EQ(s.gc()->BubblesLeft(), left);  // moved out of the reserve, not added
  auto* barrel = bar.bar()->barrel->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(barrel->sprite, engine::Sprite::Load("art/barrel_superswap"));
  bar.Press(Item::SUPERSWAP);  // already on: nothing more is taken
  EXPECT_EQ(Bar::Stored(Item::SUPERSWAP), 1);
  EXPECT_FALSE(CartController::cartcontroller->IsShown());

  Bubble* loaded = s.gc()->_loadedBubble.get();
  Bubble* waiting = s.gc()->_waitingBubble.get();
  s.harness.Tap(s.ToScreen(s.gc()->WaitingPosition->transform().position()));
  s.harness.RunFrames(40);
  EXPECT_EQ(s.gc()->_loadedBubble.get(), waiting);
  EXPECT_EQ(s.gc()->_waitingBubble.get(), post);
  EXPECT_EQ(s.gc()->_postWaitingBubble.get(), loaded);
}

TEST_F(BoosterPlay, DragonEggReplacesThePowersAndWaitsForTheThrow) {
  Start(Item::DRAGONEGG, 1);
  Bubble* loaded = s.gc()->_loadedBubble.get();
  loaded->effectID = Bubble::EFFECT_FIRE;  // a lantern's power already on it
  bar.Press(Item::DRAGONEGG);
  EXPECT_EQ(loaded->effectID, Bubble::EFFECT_ALL);
  EXPECT_TRUE(loaded->dragonPart);
  EXPECT_EQ(s.gc()->state, State::USINGBOOSTER);
  EXPECT_EQ(Bar::Stored(Item::DRAGONEGG), 0);
}

TEST_F(BoosterPlay, PressesDuringAFlightOrTheEndChangeNothing) {
  struct Case {
    const char* when;
    std::function<void(GameplayController&)> set;
  } cases[] = {
      {"in flight", [](GameplayController& gc) { gc.isShooting = true; }},
      {"losing", [](GameplayController& gc) { gc.state = 4; }},
      {"winning", [](GameplayController& gc) { gc.state = 5; }},
  };
  Start(Item::RAINBOW, 2);
  for (const Case& c : cases) {
    GameplayController& gc = *s.gc();
    bool shooting = gc.isShooting;
    int state = gc.state;
    c.set(gc);
    for (int item : {Item::RAINBOW, Item::SUPERAIM, Item::SUPERSWAP, Item::DRAGONEGG}) bar.Press(item);
    EXPECT_EQ(Bar::Stored(Item::RAINBOW), 2) << c.when;
    EXPECT_EQ(gc._loadedBubble->effectID, 0) << c.when;
    EXPECT_FALSE(gc.isSuperAim) << c.when;
    EXPECT_FALSE(bar.bar()->IsBubbleQueue()) << c.when;
    EXPECT_FALSE(CartController::cartcontroller->IsShown()) << c.when;  // not even the store
    gc.isShooting = shooting;
    gc.state = state;
  }
}

}  // namespace

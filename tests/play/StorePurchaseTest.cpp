// The coin store in the game scene: buying with enough and with too few coins from each popup
// that sells, the tutorial's coin gift, the balance's count-up and the offer's message.
#include "PlayFixture.h"
#include "board/GameManager.h"
#include "bubble/BoosterManager.h"
#include "bubble/CoinManager.h"
#include "bubble/Configurations.h"
#include "engine/PlatformPrefs.h"
#include "engine/ui/UIText.h"
#include "scenes/CartController.h"
#include "services/Localisation.h"

namespace Item = Configurations::BoosterItem;

namespace {

int Coins() { return engine::PlatformPrefs::GetInt(CoinManager::KEY_COIN, 0); }
int Count(int item) { return engine::PlatformPrefs::GetInt(CoinManager::KEYITEM[item], 0); }

struct StorePurchase : ::testing::Test {
  playtest::PlayScene s{1, "level_1.json", 540, 960, true};
  CartController* cart = nullptr;
  void Open(int coins) {
    engine::PlatformPrefs::SetInt(CoinManager::KEY_COIN, coins);
    ASSERT_TRUE(s.WaitForPlay());
    ASSERT_TRUE(s.WaitForAim());
    cart = CartController::cartcontroller;
    ASSERT_NE(cart, nullptr);
  }
  void Settle() { s.harness.RunFrames(45); }
  std::string Shown(const engine::Ref<engine::UIText>& t) const { return t ? t->text : "<none>"; }
};

TEST_F(StorePurchase, StoreRowsBuyWithEnoughCoinsAndWarnWithTooFew) {
  struct Case {
    int item, coins;
    bool bought;
  } cases[] = {
      {Item::RAINBOW, 20, true},       {Item::RAINBOW, 19, false},      {Item::SUPERAIM, 25, true},
      {Item::SUPERSWAP, 9, false},     {Item::DRAGONEGG, 100, true},    {Item::DRAGONEGG, 99, false},
      {Item::ANTI_ZAVIRUZ, 20, true},  {Item::ANTI_DEATH, 19, false},   {Item::ANTI_LATERNDRAIN, 20, true},
  };
  Open(0);
  for (const Case& c : cases) {
    engine::PlatformPrefs::SetInt(CoinManager::KEY_COIN, c.coins);
    int before = Count(c.item);
    cart->OpenStorePopup(false);
    Settle();
    cart->BuyItem(c.item);
    EXPECT_EQ(Coins(), c.bought ? c.coins - CoinManager::BOOSTER_PRICE[c.item] : c.coins) << c.item;
    EXPECT_EQ(Count(c.item), before + (c.bought ? 1 : 0)) << c.item;
    EXPECT_EQ(Shown(cart->coinNumbers[0]), std::to_string(Coins())) << c.item;
    Settle();
    if (c.bought) {
      EXPECT_FALSE(cart->NotEnoughPopup->activeSelf()) << c.item;
      // The bar and the store's own label show the new count.
      BoosterManager* bar = s.gc()->booster.get();
      engine::GameObject* button = bar->Button(c.item);
      EXPECT_EQ(button->transform().GetChild(BoosterManager::COUNT_TEXT)->gameObject()->GetComponent<engine::UIText>()->text,
                std::to_string(before + 1));
      EXPECT_EQ(bar->Count(c.item), before + 1);
      cart->CloseStorePopup();
    } else {
      EXPECT_TRUE(cart->NotEnoughPopup->activeSelf()) << c.item;
      EXPECT_FALSE(cart->StorePopup->activeSelf()) << c.item;
      EXPECT_EQ(cart->IndexPopup, PopupIndex::StorePopup);
      if (c.item == Item::RAINBOW) s.Screenshot("store_not_enough_coins.png");
      cart->CloseWarning();  // back to the store
      Settle();
      EXPECT_TRUE(cart->StorePopup->activeSelf()) << c.item;
      cart->CloseStorePopup();
    }
    Settle();
    EXPECT_FALSE(cart->IsShown()) << c.item;
  }
}

TEST_F(StorePurchase, LanternFillIsPaidWithoutABoosterKeyAndFillsTheLantern) {
  Open(15);
  cart->ShowBuyBoosterPopup(Item::LANDTERNFILL_RED, CoinManager::COST_RED_LANTERN, "art/lantern_red", "Fills");
  Settle();
  EXPECT_TRUE(cart->BuyBoosterPopup->activeSelf());
  EXPECT_EQ(Shown(cart->price), "15");
  cart->BuyBooster();
  EXPECT_EQ(Coins(), 0);
  for (int item = 0; item < Item::BOOSTER_COUNT; ++item) EXPECT_EQ(Count(item), 0);
  EXPECT_FALSE(engine::PlatformPrefs::HasKey("none"));
  Settle();
  EXPECT_FALSE(cart->IsShown());

  // Too few: the warning replaces the popup, and closing it leaves the store.
  engine::PlatformPrefs::SetInt(CoinManager::KEY_COIN, 14);
  cart->ShowBuyBoosterPopup(Item::LANDTERNFILL_BLUE, CoinManager::COST_BLUE_LANTERN, "art/lantern_blue", "Fills");
  Settle();
  cart->BuyBooster();
  Settle();
  EXPECT_EQ(Coins(), 14);
  EXPECT_EQ(cart->IndexPopup, PopupIndex::BuyBooster);
  EXPECT_TRUE(cart->NotEnoughPopup->activeSelf());
  cart->CloseWarning();
  Settle();
  EXPECT_FALSE(cart->IsShown());
}

TEST_F(StorePurchase, TutorialGiftIsGivenOnceAndTakenBackWhenNotBought) {
  Open(0);
  CartController::isWaitingCoin = true;
  cart->ShowBuyBoosterPopup(Item::LANDTERNFILL_GREEN, 15, "art/lantern_green", "Fills");
  EXPECT_EQ(Coins(), 15);
  EXPECT_EQ(engine::PlatformPrefs::GetInt(CoinManager::PROMOTION, 0), 1);
  EXPECT_FALSE(CartController::isWaitingCoin);
  Settle();
  cart->CloseBuyBoosterPopup(false);
  EXPECT_EQ(Coins(), 0);
  Settle();

  // Once per installation: a second wait for a coin purchase gives nothing.
  CartController::isWaitingCoin = true;
  cart->ShowBuyBoosterPopup(Item::LANDTERNFILL_GREEN, 15, "art/lantern_green", "Fills");
  EXPECT_EQ(Coins(), 0);
  CartController::isWaitingCoin = false;
}

TEST_F(StorePurchase, TutorialGiftIsKeptWhenTheItemIsBought) {
  Open(0);
  CartController::isWaitingCoin = true;
  cart->ShowBuyBoosterPopup(Item::LANDTERNFILL_YELLOW, 15, "art/lantern_yellow", "Fills");
  Settle();
  cart->BuyBooster();
  EXPECT_EQ(Coins(), 0);  // the gift paid for it
  Settle();
  EXPECT_FALSE(cart->IsShown());
  EXPECT_EQ(engine::PlatformPrefs::GetInt(CoinManager::PROMOTION, 0), 1);
}

TEST_F(StorePurchase, AddCoinStoresAtOnceAndCountsUpOneTenthASecondACoin) {
  Open(10);
  cart->AddCoin(5);
  EXPECT_EQ(Coins(), 15);
  std::vector<std::string> shown{Shown(cart->coinNumbers[0])};
  for (int frame = 0; frame < 40; ++frame) {
    s.harness.RunFrames(1);
    if (Shown(cart->coinNumbers[0]) != shown.back()) shown.push_back(Shown(cart->coinNumbers[0]));
  }
  // 10 was shown and replaced by 11 within the call; the last coin shows 0.4 s later.
  EXPECT_EQ(shown, (std::vector<std::string>{"11", "12", "13", "14", "15"}));
}

TEST_F(StorePurchase, TheOfferNamesThePetsLeftInTheSingularOrThePlural) {
  auto L = [](std::string_view k) { return Localisation::GetString(k); };
  EXPECT_EQ(CartController::ExtraBubbleMessage(1),
            L("The only ") + "1" + L(" pet") + L(" to save") + "\r\n" + L("Get 10 bubbles to save ") + L("it"));
  EXPECT_EQ(CartController::ExtraBubbleMessage(3),
            L("The only ") + "3" + L(" pets") + L(" to save") + "\r\n" + L("Get 10 bubbles to save ") + L("them"));
}

}  // namespace

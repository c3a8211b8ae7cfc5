// The balance, the counts and the purchases of the coin store. A purchase is stored (coins and
// count in one write) before anything shows it as bought.
#include "scenes/CartController.h"

#include "bubble/BoosterManager.h"
#include "bubble/CoinManager.h"
#include "bubble/Configurations.h"
#include "engine/Log.h"
#include "engine/ui/UIText.h"
#include "play/GameplayController.h"
#include "services/PrefKeys.h"
#include "services/audio/AudioClipManager.h"

namespace Item = Configurations::BoosterItem;

CartController::~CartController() {
  // Cleared only if it still points here, so a store that has started in the meantime stays
  // registered.
  if (cartcontroller == this) cartcontroller = nullptr;
}

void CartController::OnDestroy() {
  if (cartcontroller == this) cartcontroller = nullptr;
}

void CartController::Start() {
  cartcontroller = this;
  SetcoinNumber(Progress::GetCoins());
  SetItemPrices();
  SetTextItem();
}

void CartController::SetcoinNumber(int coins) {
  std::string text = std::to_string(coins);
  for (auto& t : coinNumbers)
    if (t) t->text = text;
}

// Stops at the shorter of the two lists, so a scene may show fewer price labels than there are
// items.
void CartController::SetItemPrices() {
  for (size_t i = 0; i < ItemPrices.size() && i < CoinManager::BOOSTER_PRICE.size(); ++i)
    if (ItemPrices[i]) ItemPrices[i]->text = std::to_string(CoinManager::BOOSTER_PRICE[i]);
}

// Both tables and KEYITEM are indexed by booster number, so their order must match; swapping two
// entries in one of them would show one booster's count under another.
void CartController::SetTextItem() {
  int* counts[Item::BOOSTER_COUNT] = {&rainbowCount,     &superAimCount,  &superSwapCount,      &dragonEggCount,
                                      &antiZaviruzCount, &antiDeathCount, &antiLaternDrainCount};
  engine::Ref<engine::UIText>* labels[Item::BOOSTER_COUNT] = {
      &boosterTextCount.rainbowCount,     &boosterTextCount.superaimCount,  &boosterTextCount.superswapCount,
      &boosterTextCount.dragoneggCount,   &boosterTextCount.antiZaviruzCount, &boosterTextCount.antiDeathCount,
      &boosterTextCount.antiLaternDrainCount};
  for (int i = 0; i < Item::BOOSTER_COUNT; ++i) {
    *counts[i] = Progress::GetBoosterCount(CoinManager::KEYITEM[i]);
    if (engine::UIText* label = labels[i]->get()) label->text = std::to_string(*counts[i]);
    // The bar is set only in the game scene; elsewhere just the fields and labels are refreshed.
    if (BoosterManager* bar = booster.get()) bar->UpdateBoosterItem(bar->Button(i), *counts[i]);
  }
}

// The full amount is stored at once and only the label counts up, so leaving the scene midway
// loses no coins. A gift of 20 takes about two seconds to count.
void CartController::AddCoin(int coin) {
  int old = Progress::GetCoins();
  Progress::SetCoins(old + coin);
  SetcoinNumber(old);
  // Two counts running together would write different numbers to the same labels.
  if (countUp_) StopSequence(countUp_);
  countUp_ = StartSequence(CountUp(old, coin));
}

engine::Sequence CartController::CountUp(int from, int coin) {
  for (int k = 1; k <= coin; ++k) {
    SetcoinNumber(from + k);
    co_await engine::Wait(0.1f);
  }
}

void CartController::MinusCoin(int coin) {
  int left = Progress::GetCoins() - coin;
  Progress::SetCoins(left);
  SetcoinNumber(left);
}

// Takes the coins and reports whether the purchase went through. A balance equal to the price is
// enough: 40 coins buy an item for 40 and leave 0. On refusal nothing is stored, and the warning
// is shown.
bool CartController::BuyChecker(int itemCost, std::string_view keyItem) {
  int coins = Progress::GetCoins();
  if (coins < itemCost) {
    SetcoinNumber(coins);
    Warning();
    return false;
  }
  // Stored before anything shows it; a write that fails keeps the purchase in memory and the
  // platform store reports it to the player.
  Progress::Purchase(itemCost, keyItem);
  Sound(&AudioClipManager::Coin);
  SetcoinNumber(coins - itemCost);
  // An item whose key is NONE has no stored count, so there is nothing to reread.
  if (keyItem != CoinManager::NONE) SetTextItem();
  return true;
}

// The price is taken before any effect, and everything after BuyChecker runs only for a paid item.
// What follows depends on the index: boosters come first and refresh the bar, ten extra bubbles
// are handed over directly, and the remaining items are lantern fills. Those must stay consecutive
// from LANDTERNFILL_BLUE, because the lantern number is the distance from it. An index outside the
// item range is ignored without a charge.
void CartController::BuyItem(int boughtItem) {
  if (boughtItem < 0 || boughtItem >= Item::COUNT) return;
  if (!BuyChecker(CoinManager::BOOSTER_PRICE[boughtItem], CoinManager::KeyOf(boughtItem))) return;
  GameplayController* gc = GameplayController::Instance;
  if (boughtItem < Item::BOOSTER_COUNT) {
    if (BoosterManager* bar = booster.get()) {
      // Read back from the store, which BuyChecker has already updated, so adding one here would
      // count the purchase twice.
      int count = Progress::GetBoosterCount(CoinManager::KEYITEM[boughtItem]);
      bar->UpdateBoosterItem(bar->Button(boughtItem), count);
      bar->SetCount(boughtItem, count);
    }
  } else if (boughtItem == Item::_10EXTRA) {
    // The bubbles are granted before the confirmation starts, so they do not depend on that
    // sequence finishing.
    GameplayController::AddExtraShoot(10);
    StartSequence(ExtraConfirmation());
  } else {
    // Blue, red, yellow and green fill lanterns 0 to 3 at once.
    if (gc) gc->UpdateBottleStatus(boughtItem - Item::LANDTERNFILL_BLUE, true);
    CloseBuyBoosterPopup(true);
  }
}

void CartController::BuyRainbow() { BuyItem(Item::RAINBOW); }
void CartController::BuySuperAim() { BuyItem(Item::SUPERAIM); }
void CartController::BuySuperSwap() { BuyItem(Item::SUPERSWAP); }
void CartController::BuyDragon() { BuyItem(Item::DRAGONEGG); }
void CartController::BuyAntiZaviruz() { BuyItem(Item::ANTI_ZAVIRUZ); }
void CartController::BuyAntiDeath() { BuyItem(Item::ANTI_DEATH); }
void CartController::BuyAntiLaternDrain() { BuyItem(Item::ANTI_LATERNDRAIN); }
void CartController::Buy10Extra() { BuyItem(Item::_10EXTRA); }
// Buys whatever the item field holds at the time of the call, so the field has to be set first;
// the overload below takes the index directly.
void CartController::BuyBooster() { BuyItem(item); }
void CartController::BuyBooster(int boosterItem) { BuyItem(boosterItem); }

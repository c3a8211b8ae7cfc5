#pragma once
// The coin store of a scene (home, map or game): the balance, the purchase of boosters, lantern
// fills and ten extra bubbles for coins, the store's popups and the not-enough-coins warning.
// Coins and counts are always reread from the platform store, so the three scenes agree.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bubble/ICartController.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

namespace engine {
class UIImage;
class UIText;
}  // namespace engine
class BoosterManager;

// Which popup the not-enough-coins warning replaced.
namespace PopupIndex {
inline constexpr int StorePopup = 0, ExtraPopup = 1, StartFromLevelSelect = 2, StartFromStorePopupInLevelSelect = 3,
                     BuyCoins = 4, BuyBooster = 10;
}

// The store's seven count labels, in booster order.
struct BoosterTextCount {
  engine::Ref<engine::UIText> rainbowCount, superaimCount, superswapCount, dragoneggCount, antiZaviruzCount,
      antiDeathCount, antiLaternDrainCount;
};

class CartController : public ICartController {
 public:
  static inline CartController* cartcontroller = nullptr;
  // Scene build indices the store tells apart.
  static constexpr int HOME_SCENE = 1, MAP_SCENE = 2, GAME_SCENE = 3;

  ~CartController() override;
  void OnDestroy() override;
  void Start() override;

  // The store's own scene object, shown while any of its popups is; the popups are its children.
  engine::Ref<engine::GameObject> store;
  engine::Ref<engine::GameObject> StorePopup, NotEnoughPopup, _10ExtraPopup, ConfirmPopup, BuyBoosterPopup,
      BoosterConfirmPopup;
  std::vector<engine::Ref<engine::UIText>> coinNumbers;
  std::vector<engine::Ref<engine::UIText>> ItemPrices;  // by Configurations::BoosterItem
  BoosterTextCount boosterTextCount;
  engine::Ref<BoosterManager> booster;  // game scene only
  engine::Ref<engine::UIText> txtPrice10Extra;
  int rainbowCount = 0, superAimCount = 0, superSwapCount = 0, dragonEggCount = 0, antiZaviruzCount = 0,
      antiDeathCount = 0, antiLaternDrainCount = 0;
  // The single-item purchase popup.
  int item = 0;
  engine::Ref<engine::UIText> price, desc;
  engine::Ref<engine::UIImage> icon;
  std::string strBuider;
  int IndexPopup = PopupIndex::StorePopup;
  int bonusCoin = 0;  // the tutorial's coin gift while it may still be taken back
  int coinVideoVL = 0, coinVideoCB = 0;
  engine::Ref<engine::GameObject> pn;

  // What the home and map scenes lend the store: the home screen's back-key state, the map's play
  // dialog and a way to reopen it. Unset in the game scene.
  std::function<void(int)> setHomeState;
  engine::Ref<engine::GameObject> playDialog, playDialogPanel;
  std::function<void()> showPlayDialog;
  // The tutorial is waiting for the player to buy a lantern fill (its one-time coin gift).
  static inline bool isWaitingCoin = false;

  // Balance and counts.
  void SetcoinNumber(int coins);
  void SetItemPrices();
  void SetTextItem() override;
  void AddCoin(int coin);
  void MinusCoin(int coin);
  bool BuyChecker(int itemCost, std::string_view keyItem);
  void BuyItem(int item);
  void BuyRainbow();
  void BuySuperAim();
  void BuySuperSwap();
  void BuyDragon();
  void BuyAntiZaviruz();
  void BuyAntiDeath();
  void BuyAntiLaternDrain();
  void Buy10Extra();
  void BuyBooster();
  void BuyBooster(int boosterItem);

  // Popups (CartControllerPopups.cpp).
  void OpenStorePopup(bool fromLevelSelect) override;
  void OpenStorePopup() { OpenStorePopup(false); }
  void CloseStorePopup();
  void ClosePopup();
  void ShowBuyBoosterPopup(int _item, int _price, std::string_view _icon, std::string_view _desc);
  void CloseBuyBoosterPopup(bool isInnsideBuyItemMethod);
  void ShowBoosterConfirmPopup();
  void CloseBoosterConfirmPopup();
  void ShowAddExtraBubblePopup() override;
  void CloseAddExtraBubble();
  void CloseConfirmPopup();
  void Warning();
  void CloseWarning();
  void OpenBuyCoinsPopup(int popupIndex);
  void addCoinAfter(float t);
  void addCoinCB(float t);
  bool IsShown() const override;
  // The back key while the store is shown: closes the popup on top. False when nothing was shown.
  bool BackKey() override;
  void waitToDo(float delayTime, std::function<void()> nextstep);

  // "The only 1 pet to save\r\nGet 10 bubbles to save it", from localised pieces.
  static std::string ExtraBubbleMessage(int petsLeft);

 private:
  int SceneIndex() const;
  void SetHomeState(int state);
  void MoveToCamera();
  engine::Sequence CountUp(int from, int coin);
  engine::Sequence DelayedStep(float delayTime, std::function<void()> nextstep);
  engine::Sequence Open(engine::Ref<engine::GameObject> popup);
  void StartHide(engine::Ref<engine::GameObject> popup, std::function<void()> then);
  engine::Sequence HideThen(engine::Ref<engine::GameObject> popup, std::function<void()> then);
  engine::Sequence ExtraConfirmation();
  engine::Sequence WarningSequence();
  engine::Sequence CloseWarningSequence();
  engine::Sequence OpenBuyCoinsSequence(int popupIndex);
  engine::Sequence RewardAfter(float t, int coins);
  engine::SequenceId countUp_ = 0, pending_ = 0;
};

// The store's popups: the store panel, the single-item purchase, the booster confirmation, the
// offer of ten extra bubbles and the not-enough-coins warning, each with its open and hide states.
#include "bubble/CoinManager.h"
#include "bubble/Configurations.h"
#include "engine/SceneManager.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "board/GameManager.h"
#include "play/GameplayController.h"
#include "play/tutorial/TutorialController.h"
#include "scenes/CartController.h"
#include "services/Localisation.h"
#include "services/PrefKeys.h"
#include "services/audio/AudioClipManager.h"

namespace State = Configurations::State;
using engine::GameObject;
using engine::Ref;

namespace {

// Every timed step below waits kDelay and never asks the player whether the animation has ended,
// so the hide state has to fit into this time or the popup vanishes halfway through it.
constexpr float kDelay = CoinManager::POPUP_DELAY_TIME;

// A missing popup or one without an AnimationPlayer is passed over quietly; the sequences below
// still wait their full delay then, so the order of steps stays the same with or without an
// animation.
void Play(GameObject* popup, const char* state) {
  if (!popup) return;
  if (auto* anim = popup->GetComponent<engine::AnimationPlayer>()) anim->Play(state);
}

bool Shown(const Ref<GameObject>& popup) { return popup && popup->activeSelf(); }

void SetShown(const Ref<GameObject>& popup, bool shown) {
  if (popup) popup->SetActive(shown);
}

// Shows a popup with its opening state.
void Appear(const Ref<GameObject>& popup) {
  if (!popup) return;
  Sound(&AudioClipManager::PopupApprear);
  popup->SetActive(true);
  Play(popup.get(), CoinManager::POPUP_SHOW_ANIMATION);
}

}  // namespace

int CartController::SceneIndex() const { return engine::SceneManager::activeSceneBuildIndex(); }

// Does nothing outside the home scene or without a callback, so the shared open and close code
// calls it without checking the scene first.
void CartController::SetHomeState(int state) {
  if (SceneIndex() == HOME_SCENE && setHomeState) setHomeState(state);
}

bool CartController::IsShown() const { return Shown(store); }

void CartController::MoveToCamera() {
  // A store in the world follows the map's scrolling camera; one on a screen canvas stays put.
  if (SceneIndex() != MAP_SCENE || !store || store->GetComponent<engine::RectTransform>()) return;
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  engine::Vector3 p = store->transform().position();
  // Only the height is taken from the camera; x and z stay as they were placed.
  store->transform().SetPosition({p.x, cam->transform().position().y, p.z});
}

// Keeps at most one delayed step. A new call stops the waiting one, so opening the store while
// CloseStorePopup still waits drops the step that would have hidden the panel just opened.
void CartController::waitToDo(float delayTime, std::function<void()> nextstep) {
  if (pending_) StopSequence(pending_);
  pending_ = StartSequence(DelayedStep(delayTime, std::move(nextstep)));
}

engine::Sequence CartController::DelayedStep(float delayTime, std::function<void()> nextstep) {
  co_await engine::Wait(delayTime);
  // Cleared before nextstep runs, so a step that calls waitToDo itself does not stop the very
  // sequence it is running in.
  pending_ = 0;
  if (nextstep) nextstep();
}

engine::Sequence CartController::Open(Ref<GameObject> popup) {
  Appear(popup);
  co_await engine::Wait(kDelay);
}

// The shared way out for all popups but the store panel: refuse if hidden or already leaving, then
// play the click and let HideThen finish. then runs only after the popup is switched off, and not
// at all when the close is refused.
void CartController::StartHide(Ref<GameObject> popup, std::function<void()> then) {
  // A second close while the popup is already leaving changes nothing.
  if (!Shown(popup)) return;
  if (auto* anim = popup->GetComponent<engine::AnimationPlayer>(); anim && anim->IsPlaying(CoinManager::POPUP_HIDE_ANIMATION))
    return;
  Sound(&AudioClipManager::ReleaseButton);
  StartSequence(HideThen(std::move(popup), std::move(then)));
}

// Popup and callback are taken by value because the coroutine goes on after StartHide has
// returned; references would dangle across the wait.
engine::Sequence CartController::HideThen(Ref<GameObject> popup, std::function<void()> then) {
  Play(popup.get(), CoinManager::POPUP_HIDE_ANIMATION);
  co_await engine::Wait(kDelay);
  SetShown(popup, false);
  if (then) then();
}

// --- The store panel ----------------------------------------------------------------------------

void CartController::OpenStorePopup(bool) {
  MoveToCamera();
  // DELAY holds until the opening time is over, then the delayed step reports SHOPPING.
  // HomeScene::BackPress ignores the back key in DELAY, so the panel cannot be closed while it is
  // still coming in.
  SetHomeState(State::DELAY);
  IndexPopup = PopupIndex::StorePopup;
  SetShown(store, true);
  Appear(StorePopup);
  SetcoinNumber(Progress::GetCoins());
  SetTextItem();
  waitToDo(kDelay, [this] { SetHomeState(State::SHOPPING); });
}

// Goes through waitToDo and not StartHide, so a second call during the wait plays the hide state
// again and restarts the delay. The panel goes off before its parent store object, and the home
// state returns to NOTHING only at the end.
void CartController::CloseStorePopup() {
  Sound(&AudioClipManager::ReleaseButton);
  Play(StorePopup.get(), CoinManager::POPUP_HIDE_ANIMATION);
  waitToDo(kDelay, [this] {
    SetHomeState(State::NOTHING);
    SetShown(StorePopup, false);
    SetShown(store, false);
  });
}

// The game scene's own close: it waits a fixed 0.5 and reports no home state. In other scenes it
// returns before the click sound.
void CartController::ClosePopup() {
  if (SceneIndex() != GAME_SCENE) return;
  Sound(&AudioClipManager::ReleaseButton);
  Play(StorePopup.get(), CoinManager::POPUP_HIDE_ANIMATION);
  waitToDo(0.5f, [this] {
    SetShown(StorePopup, false);
    SetShown(store, false);
  });
}

// --- The single-item purchase (lantern fills) ---------------------------------------------------

void CartController::ShowBuyBoosterPopup(int _item, int _price, std::string_view _icon, std::string_view _desc) {
  // The tutorial's one-time gift: the coins for this first purchase, kept only if it is bought.
  TutorialController* tut = TutorialController::instance;
  // Either flag may mark the wait for the gift, since the controller and the tutorial each hold
  // one. Both are cleared below whether or not the gift was granted, so a later popup does not ask
  // for it again.
  bool tutorialWaits = isWaitingCoin || (tut && tut->isWaitingCoin);
  if (tutorialWaits && Progress::TakeOneTimeCoinGift(CoinManager::PROMOTION, _price)) bonusCoin = _price;
  isWaitingCoin = false;
  if (tut) tut->isWaitingCoin = false;
  // Read after the gift so that the counter shows the balance the purchase will be checked
  // against.
  SetcoinNumber(Progress::GetCoins());

  item = _item;
  if (price) price->text = std::to_string(_price);
  // An empty icon name keeps the sprite that is already there.
  if (icon && !_icon.empty()) icon->SetSprite(_icon);
  if (desc) desc->text = std::string(_desc);
  SetShown(store, true);
  // The popups share the store object as their root: the root must be on for this one to be seen,
  // and the store panel off so that the two do not overlap.
  SetShown(StorePopup, false);
  MoveToCamera();
  StartSequence(Open(BuyBoosterPopup));
}

// The flag tells a purchase from a cancel. With true the gift stays with the player; with false it
// is taken back: 120 coins with a bonusCoin of 50 become 70.
void CartController::CloseBuyBoosterPopup(bool isInnsideBuyItemMethod) {
  if (!isInnsideBuyItemMethod && bonusCoin > 0) {
    Progress::SetCoins(Progress::GetCoins() - bonusCoin);
    SetcoinNumber(Progress::GetCoins());
  }
  // Zeroed before StartHide, whose guard against a second close comes too late for the coins:
  // without this, another press during the hide animation would subtract the gift again.
  bonusCoin = 0;
  StartHide(BuyBoosterPopup, [this] {
    SetShown(store, false);
    // On the map this popup stands in for the play dialog, so closing it brings the dialog back.
    if (SceneIndex() == MAP_SCENE && showPlayDialog) showPlayDialog();
  });
}

// --- The booster confirmation (map) -------------------------------------------------------------

void CartController::ShowBoosterConfirmPopup() {
  SetShown(store, true);
  SetShown(StorePopup, false);
  MoveToCamera();
  StartSequence(Open(BoosterConfirmPopup));
}

void CartController::CloseBoosterConfirmPopup() {
  StartHide(BoosterConfirmPopup, [this] { SetShown(store, false); });
}

// --- Ten extra bubbles (game) -------------------------------------------------------------------

std::string CartController::ExtraBubbleMessage(int n) {
  auto L = [](std::string_view key) { return Localisation::GetString(key); };
  // Joined from separately translated pieces, whose keys carry their own spaces. Before
  // translation, n = 1 gives "The only 1 pet to save" and "it", n = 3 gives "3 pets" and "them"; 0
  // takes the singular as well.
  return L("The only ") + std::to_string(n) + L(n < 2 ? " pet" : " pets") + L(" to save") + "\r\n" +
         L("Get 10 bubbles to save ") + L(n < 2 ? "it" : "them");
}

void CartController::ShowAddExtraBubblePopup() {
  GameManager* gm = GameManager::currentInstance;
  // What is still to be saved: a target of 10 with a result of 7 gives 3. Without a running game
  // the message counts 0.
  int n = gm ? gm->targetVoved - gm->result : 0;
  SetShown(store, true);
  SetShown(StorePopup, false);
  SetcoinNumber(Progress::GetCoins());
  // The message is found by its position as the eighth child, so reordering the popup's children
  // moves the text to another object or drops it.
  if (_10ExtraPopup && _10ExtraPopup->transform().childCount() > 7)
    if (auto* message = _10ExtraPopup->transform().GetChild(7)->gameObject()->GetComponent<engine::UIText>())
      message->text = ExtraBubbleMessage(n);
  if (txtPrice10Extra)
    txtPrice10Extra->text = Localisation::GetString("Buy ") + std::to_string(CoinManager::COST_10EXTRA);
  StartSequence(Open(_10ExtraPopup));
}

void CartController::CloseAddExtraBubble() {
  StartHide(_10ExtraPopup, [this] { SetShown(store, false); });
}

// Trades the offer for the confirmation while the store root stays on; CloseConfirmPopup is what
// switches the root off afterwards.
engine::Sequence CartController::ExtraConfirmation() {
  Play(_10ExtraPopup.get(), CoinManager::POPUP_HIDE_ANIMATION);
  co_await engine::Wait(kDelay);
  SetShown(_10ExtraPopup, false);
  Appear(ConfirmPopup);
  co_await engine::Wait(kDelay);
}

void CartController::CloseConfirmPopup() {
  StartHide(ConfirmPopup, [this] { SetShown(store, false); });
}

// --- Not enough coins ---------------------------------------------------------------------------

void CartController::Warning() { StartSequence(WarningSequence()); }

// Replaces whatever popup is open with the warning. On the map and in the game it notes in
// IndexPopup what was replaced, and CloseWarningSequence reads that to decide where the player
// returns to; a new way into the warning needs a value in both.
engine::Sequence CartController::WarningSequence() {
  switch (SceneIndex()) {
    case HOME_SCENE:
      SetHomeState(State::DELAY);
      Play(StorePopup.get(), CoinManager::POPUP_HIDE_ANIMATION);
      co_await engine::Wait(kDelay);
      SetShown(StorePopup, false);
      Appear(NotEnoughPopup);
      co_await engine::Wait(kDelay);
      SetHomeState(State::WARNING);
      break;
    case MAP_SCENE:
      SetShown(store, true);
      MoveToCamera();
      if (Shown(StorePopup)) {
        IndexPopup = PopupIndex::StartFromStorePopupInLevelSelect;
        Play(StorePopup.get(), CoinManager::POPUP_HIDE_ANIMATION);
      } else {
        // No store panel on screen means that the purchase began in the play dialog, so its panel
        // is the one to animate out.
        IndexPopup = PopupIndex::StartFromLevelSelect;
        Play(playDialogPanel.get(), CoinManager::POPUP_HIDE_ANIMATION);
      }
      co_await engine::Wait(kDelay);
      SetShown(StorePopup, false);
      if (Shown(playDialog)) SetShown(playDialog, false);
      Appear(NotEnoughPopup);
      break;
    default: {
      // The game scene: the first popup on screen is the one the warning replaces.
      Ref<GameObject> replaced;
      if (Shown(StorePopup)) {
        IndexPopup = PopupIndex::StorePopup;
        replaced = StorePopup;
      } else if (Shown(_10ExtraPopup)) {
        IndexPopup = PopupIndex::ExtraPopup;
        replaced = _10ExtraPopup;
      } else if (Shown(BuyBoosterPopup)) {
        IndexPopup = PopupIndex::BuyBooster;
        replaced = BuyBoosterPopup;
      }
      // With none of the three on screen, replaced stays null and IndexPopup keeps its earlier
      // value; the warning still appears after the delay.
      SetShown(store, true);
      Play(replaced.get(), CoinManager::POPUP_HIDE_ANIMATION);
      co_await engine::Wait(kDelay);
      SetShown(replaced, false);
      Appear(NotEnoughPopup);
      break;
    }
  }
}

void CartController::CloseWarning() {
  Sound(&AudioClipManager::ReleaseButton);
  StartSequence(CloseWarningSequence());
}

// Undoes WarningSequence scene by scene. The home scene has only the store panel to return to, so
// it does not look at IndexPopup.
engine::Sequence CartController::CloseWarningSequence() {
  switch (SceneIndex()) {
    case HOME_SCENE:
      SetHomeState(State::DELAY);
      Play(NotEnoughPopup.get(), CoinManager::POPUP_HIDE_ANIMATION);
      co_await engine::Wait(kDelay);
      SetShown(NotEnoughPopup, false);
      Appear(StorePopup);
      co_await engine::Wait(kDelay);
      SetHomeState(State::SHOPPING);
      break;
    case MAP_SCENE:
      Play(NotEnoughPopup.get(), CoinManager::POPUP_HIDE_ANIMATION);
      co_await engine::Wait(kDelay);
      SetShown(NotEnoughPopup, false);
      // The store was on only to carry the warning, so it is switched off before the play dialog
      // returns, through the callback if there is one, else by showing the object directly.
      if (IndexPopup == PopupIndex::StartFromLevelSelect) {
        SetShown(StorePopup, false);
        SetShown(store, false);
        if (showPlayDialog)
          showPlayDialog();
        else
          SetShown(playDialog, true);
      } else {
        Appear(StorePopup);
      }
      break;
    default:
      Play(NotEnoughPopup.get(), CoinManager::POPUP_HIDE_ANIMATION);
      co_await engine::Wait(kDelay);
      SetShown(NotEnoughPopup, false);
      if (IndexPopup == PopupIndex::StorePopup) {
        Appear(StorePopup);
      } else if (IndexPopup == PopupIndex::ExtraPopup) {
        // Ten bubbles the player cannot pay for: the level is lost.
        co_await engine::Wait(kDelay);
        if (GameplayController* gc = GameplayController::Instance) gc->ShowLoseMenu();
        SetShown(store, false);
      } else if (IndexPopup == PopupIndex::BuyBooster) {
        // The purchase popup is not reopened; with the root off the player is back in the game.
        SetShown(store, false);
      }
      break;
  }
}

// --- Coin offers (outside services, not on this platform) ---------------------------------------

void CartController::OpenBuyCoinsPopup(int popupIndex) { StartSequence(OpenBuyCoinsSequence(popupIndex)); }

// 1 hides the warning and opens it afresh, 2 trades the store panel for it, and any other value
// shows it at once without a wait.
engine::Sequence CartController::OpenBuyCoinsSequence(int popupIndex) {
  SetShown(store, true);
  Ref<GameObject> leaving = popupIndex == 1 ? NotEnoughPopup : popupIndex == 2 ? StorePopup : Ref<GameObject>();
  if (leaving) {
    Play(leaving.get(), CoinManager::POPUP_HIDE_ANIMATION);
    co_await engine::Wait(kDelay);
    SetShown(leaving, false);
  }
  Appear(NotEnoughPopup);
}

void CartController::addCoinAfter(float t) { StartSequence(RewardAfter(t, coinVideoVL)); }
void CartController::addCoinCB(float t) { StartSequence(RewardAfter(t, coinVideoCB)); }

engine::Sequence CartController::RewardAfter(float t, int coins) {
  co_await engine::Wait(t);
  AddCoin(coins);
  SetShown(pn, false);
}

// Returns false when the store is hidden, leaving the key to the caller, and true once a close was
// asked for. The warning is tested first, the store panel is the last resort, and the purchase
// popup closes as a cancel, which takes back an unused gift.
bool CartController::BackKey() {
  if (!IsShown()) return false;
  if (Shown(NotEnoughPopup))
    CloseWarning();
  else if (Shown(_10ExtraPopup))
    CloseAddExtraBubble();
  else if (Shown(ConfirmPopup))
    CloseConfirmPopup();
  else if (Shown(BuyBoosterPopup))
    CloseBuyBoosterPopup(false);
  else if (Shown(BoosterConfirmPopup))
    CloseBoosterConfirmPopup();
  else
    CloseStorePopup();
  return true;
}

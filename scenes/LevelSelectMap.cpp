/*
 * Drives the level map: a marker standing on a level button, a camera that scrolls over a tall
 * canvas, and the play dialog. Start works out the scale and the camera limits, then either rests
 * the marker on the last level or starts its walk to a newly unlocked one, which Update follows
 * with the camera until SetPositionCam settles it. After that Update handles the back key, a
 * queued dialog and scrolling. Camera moves go through SetCameraY and are followed by LoadMap,
 * which sets up the part in view. NeedUpdateTouchInput shuts scrolling off while the dialog is
 * open.
 */
#include "scenes/LevelSelectMap.h"

#include <algorithm>
#include <cmath>

#include "rules/GlobalData.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "bubble/MovingQueue.h"
#include "scenes/BoosterItem.h"
#include "bubble/CoinManager.h"
#include "scenes/CartController.h"
#include "scenes/BranchPairSetup.h"
#include "play/LoadingSceneController.h"
#include "services/Localisation.h"
#include "services/PlayerPrefs.h"
#include "services/PrefKeys.h"
#include "services/audio/AudioClipManager.h"
#include "scenes/SelectLevel.h"

using engine::Vector3;

namespace {

void Play(engine::GameObject* obj, const char* clip) {
  if (!obj) return;
  if (auto* anim = obj->GetComponent<engine::AnimationPlayer>()) anim->Play(clip);
}

constexpr float POPUP_DELAY_TIME = 0.55f;

}  // namespace

LevelSelectMap::~LevelSelectMap() {
  if (instance == this) instance = nullptr;
}

void LevelSelectMap::OnDestroy() {
  if (instance == this) instance = nullptr;
}

// Adds up levels 1 to MAXLEVEL. The clamp keeps a damaged record from spoiling the total: a stored
// -1 counts as 0 and a 7 as 3.
int LevelSelectMap::CountStoredStars() {
  int total = 0;
  for (int level = 1; level <= BranchPairSetup::MAXLEVEL; ++level)
    total += std::clamp(Progress::GetLevelStar(level), 0, 3);
  return total;
}

engine::Camera* LevelSelectMap::camera() const { return engine::Camera::main(); }

float LevelSelectMap::CameraY() const {
  engine::Camera* cam = camera();
  return cam ? cam->transform().localPosition.y : 0;
}

// Holds the camera between minCam and maxCam, so callers may pass any height. Start has to compute
// the limits first.
void LevelSelectMap::SetCameraY(float y) {
  if (engine::Camera* cam = camera()) cam->transform().localPosition.y = std::clamp(y, minCam, maxCam);
}

void LevelSelectMap::Start() {
  instance = this;
  if (AudioClipManager* a = AudioClipManager::instance) a->PlayMusic(a->menuMusic);
  descs = {"", Localisation::GetString("Extends your aim which gives you expert accuracy"),
           Localisation::GetString("Lets you see an extra bubble in your queue"), "", ""};
  float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  // Screen width measured against a 3:5 screen: 600 by 1000 gives 1, 1080 by 1920 gives 0.9375.
  // The canvas is scaled by it, so the map's width fits the screen.
  percentScale = w / (h * 0.6f);
  float canvasScale = 1;
  if (MapCanvas) {
    Vector3& s = MapCanvas->transform().localScale;
    s.x *= percentScale;
    s.y *= percentScale;
    canvasScale = s.x;
  }
  // The limits are worked out in canvas units and then scaled to the world. At a percentScale of 1
  // the correction of 400 drops out and minCam is 0.35; at 0.9375 it takes 25 units off the top
  // and adds 25 at the bottom.
  maxCam = ((percentScale - 1) * 400 + 33600 + TOP_ROOM) * canvasScale;
  minCam = (percentScale - 1) * -400 * canvasScale + 0.35f;

  FinishedPositioning = false;
  // The highlight shows where the marker stands, once it stands somewhere.
  if (Shine) Shine->SetActive(false);
  if (branches) branches->SetLastPos();
  StarCounter = CountStoredStars();
  needUpdateStarCounterDisplay = true;

  // With a level to walk to, SetPositionCam takes over and the rest of Start is skipped; Update
  // completes the positioning when the walk is done.
  if (NewUnlockedLevel != -1) {
    SetPositionCam();
    return;
  }
  if (Shine) Shine->SetActive(true);
  SelectLevel* button = nullptr;
  Vector3 at;
  // -1 means that no level was visited yet, so the marker goes to the highest button.
  if (LastVisit == -1) {
    button = HighestButton ? HighestButton->GetComponent<SelectLevel>() : nullptr;
    if (button) at = button->transform().position();
  } else if (branches) {
    button = branches->GetButton(LastVisit);
    at = LastVisitLoc;
  }
  PlaceMarkerOn(button, at);
  // Needs the marker in its final place, since the camera centres on it.
  if (SquirrelIcon) SetCameraY(SquirrelIcon->transform().position().y);
  FinishedPositioning = true;
  CamStartPosY = CameraY();
  LoadMap(true);
}

// Moves the highlight and the marker in any case; the icons, IconPos and CurrentID change only
// with a real button. The button left behind gets the plain icon back unless it is the same one,
// which would otherwise be switched twice.
void LevelSelectMap::PlaceMarkerOn(SelectLevel* button, Vector3 at) {
  if (Shine) Shine->transform().SetPosition(at + Vector3(0, 0.015f, 0));
  if (SquirrelIcon) SquirrelIcon->transform().SetPosition(at + ICON_OFFSET);
  if (!button) return;
  if (branches) {
    if (IconPos && IconPos.get() != button) IconPos->SetIcon(branches->CurrentIcon[1]);
    button->SetIcon(branches->CurrentIcon[0]);
  }
  IconPos = button;
  CurrentID = button->ID;
}

// Called by Start to set off the walk and again by Update once it is over. The flag lets the walk
// start once; the closing part runs only when FinishedMoveSquirrelIcon is true.
void LevelSelectMap::SetPositionCam() {
  if (needUpdateMoveSquirrelIcon) {
    needUpdateMoveSquirrelIcon = false;
    StartSequence(WalkMarker());
  }
  if (SquirrelIcon) SetCameraY(SquirrelIcon->transform().position().y);
  FinishedPositioning = FinishedMoveSquirrelIcon;
  CamStartPosY = CameraY();
  if (FinishedPositioning) {
    // Back to -1, the value Start reads as no walk pending, with the new level now recorded as the
    // last visit.
    NewUnlockedLevel = -1;
    LastVisit = newButtonID;
    if (Shine) Shine->SetActive(true);
    // The marker ends on the level it walked to (the last chosen level may be another one).
    PlaceMarkerOn(branches ? branches->GetButton(LastVisit) : nullptr, newButtonPos);
  }
  LoadMap(true);
}

engine::Sequence LevelSelectMap::WalkMarker() {
  if (!SquirrelIcon) co_return;
  SquirrelIcon->transform().SetPosition(LastButtonPos + ICON_OFFSET);
  FinishedMoveSquirrelIcon = false;
  if (auto* mover = SquirrelIcon->GetComponent<MovingQueue>())
    mover->moveTo(newButtonPos + ICON_OFFSET, 1, Vector3::zero());
  // The walk ends by this timer, not by asking the mover, so a longer move would be cut off when
  // SetPositionCam places the marker.
  co_await engine::Wait(1.1f);
  FinishedMoveSquirrelIcon = true;
}

void LevelSelectMap::LoadMap(bool force) {
  if (!branches || !MapCanvas) return;
  float scale = MapCanvas->transform().localScale.x;
  // Turns the camera height into the number of an 800-unit section. Dividing by the scale returns
  // to canvas units; at a percentScale of 1, a height of 900 gives 700 / 800, rounded up to 1, and
  // 1700 gives 1500 / 800, rounded up to 2.
  int curMap = static_cast<int>(std::ceil((CameraY() / scale + (percentScale - 1) * -400 - 200) / 800));
  branches->StartSetupMap(curMap, force);
}

// Positioning comes before the FinishedSetup check, so the marker's walk goes on while the map is
// still being set up; input and the dialog wait for it.
void LevelSelectMap::Update() {
  if (!FinishedPositioning) {
    // The camera follows the marker's walk; the walk's end settles the marker on the new level.
    if (SquirrelIcon) SetCameraY(SquirrelIcon->transform().position().y);
    CamStartPosY = CameraY();
    if (FinishedMoveSquirrelIcon) SetPositionCam();
  }
  if (!FinishedSetup) return;
  if (needPlayFadeIn) {
    needPlayFadeIn = false;
    StartSequence(FadeIn());
  }
  if (engine::Input::backKeyDown()) BackKey();
  if (needUpdateStarCounterDisplay) {
    if (StarCounterDisplay) StarCounterDisplay->text = std::to_string(StarCounter) + "/" + std::to_string(MAX_STARS);
    needUpdateStarCounterDisplay = false;
  }
  // A dialog asked for during the walk stays queued until the marker has arrived.
  if (needShowPlayDialog && FinishedMoveSquirrelIcon) ShowQueuedPlayDialog();
  SetRemainCoin();
  bool storeShown = shop && shop->IsShown();
  if (NeedUpdateTouchInput && !storeShown) TouchScrolling();
}

engine::Sequence LevelSelectMap::FadeIn() {
  if (FadeInScene) FadeInScene->Play("FadeIn");
  co_await engine::Wait(0.667f);
  if (gui) gui->SetEnabled(false);
}

void LevelSelectMap::ShowQueuedPlayDialog() {
  needShowPlayDialog = false;
  QueuedStar = Progress::GetLevelStar(QueuedLevel);
  Sound(&AudioClipManager::PopupApprear);
  SelectLevel* button = branches ? branches->GetButton(QueuedLevel) : nullptr;
  if (Shine) Shine->SetActive(true);
  PlaceMarkerOn(button, button ? button->transform().position() : Vector3::zero());
  if (LevelText) LevelText->text = Localisation::GetString("Level") + " " + std::to_string(QueuedLevel);
  ShowBoosterItem();
  SetRemainCoin();
  for (int k = 0; k < 3; ++k)
    if (HighestStars[k]) HighestStars[k]->SetActive(k < QueuedStar);
  if (ConfirmPlayMenu) ConfirmPlayMenu->SetActive(true);
  Play(ConfirmPlayPopup.get(), "OpenCoinPopup");
  // PlayGame switched the button off, so each opening has to switch it on again.
  if (PlayButton) PlayButton->SetInteractable(true);
  // Keeps drags on the dialog from scrolling the map beneath; ClosePlayDialogLater lifts this.
  NeedUpdateTouchInput = false;
}

void LevelSelectMap::ShowBoosterItem() {
  if (!NeedUpdateBoosterItem) return;
  int a = engine::Random::Range(0, 4);
  // Drawn again below until it differs from a, so the two slots do not offer the same booster.
  int b = engine::Random::Range(0, 4);
  while (b == a) b = engine::Random::Range(0, 4);
  auto fill = [this](BoosterItem* slot, int value) {
    if (!slot) return;
    slot->item = value;
    // A missing picture is tolerated, while the description, price and counter are looked up
    // unchecked: a wider random range needs longer tables as well.
    if (slot->icon && value < static_cast<int>(helps.size())) slot->icon->SetSprite(helps[value]);
    slot->desc = descs[value];
    if (slot->price) slot->price->text = std::to_string(CoinManager::BOOSTER_PRICE[value]);
    if (slot->count) slot->count->text = std::to_string(Progress::GetBoosterCount(PrefKeys::BOOSTERS[value]));
  };
  fill(Item1.get(), a);
  fill(Item2.get(), b);
}

// Called every frame, so a label is written only when its text differs.
void LevelSelectMap::SetRemainCoin() {
  std::string coins = std::to_string(Progress::GetCoins());
  for (engine::UIText* t : {PlayDialogRemailCoinText.get(), FreeCoinRemainCoinText.get()})
    if (t && t->text != coins) t->text = coins;
}

// --- touch scrolling ----------------------------------------------------------------------

void LevelSelectMap::TouchScrolling() {
  using engine::Input;
  engine::Vector2 pointer = Input::mousePosition();
  if (Input::GetMouseButtonDown(0)) {
    // A press already taken by a button or dialog leaves isDown false, and the drag and release
    // parts below then ignore it.
    if (!Input::pointerConsumed()) {
      TouchBegan(pointer.y);
      MouseLastPosition = {pointer.x, pointer.y, 0};
      isDown = true;
      pressed_ = true;
      pressAt_ = pointer;
      // Kept apart from CamStartPosY so that the release can measure the whole press. Its limit of
      // 0.15 is 1.5 percent of the screen height, as a full-height drag moves the camera by 10.
      pressCamY_ = CameraY();
    }
  } else if (Input::GetMouseButton(0) && isDown) {
    if (pointer.x != MouseLastPosition.x || pointer.y != MouseLastPosition.y) {
      TouchMoved(pointer.y);
      MouseLastPosition = {pointer.x, pointer.y, 0};
    }
  }
  if (Input::GetMouseButtonUp(0) && isDown) {
    isDown = false;
    TouchEnded();
    // A press that barely moved the map is a tap on whatever button lies under it.
    if (pressed_ && std::abs(CameraY() - pressCamY_) < 0.15f) TapAt(pressAt_);
    pressed_ = false;
    return;
  }
  // A held mouse press has been handled above; going on would let touches move the camera a second
  // time.
  if (isDown) return;
  if (!isSwiping) Inertia();
  for (const engine::Touch& touch : Input::touches()) {
    switch (touch.phase) {
      case engine::TouchPhase::Began: TouchBegan(touch.position.y); break;
      case engine::TouchPhase::Moved: TouchMoved(touch.position.y); break;
      case engine::TouchPhase::Ended:
      case engine::TouchPhase::Canceled: TouchEnded(); break;
      // Resting fingers are skipped and the loop ends after the first touch with another phase, so
      // one finger a frame steers the map.
      case engine::TouchPhase::Stationary: continue;
    }
    break;
  }
}

// Stops any glide first, or Inertia would carry the camera away from the requested height.
void LevelSelectMap::ScrollTo(float worldY) {
  velocity = 0;
  SetCameraY(worldY);
  CamStartPosY = CameraY();
  LoadMap(false);
}

void LevelSelectMap::TouchBegan(float y) {
  MouseStartPosY = y;
  isSwiping = true;
  CamStartPosY = CameraY();
}

void LevelSelectMap::TouchMoved(float y) {
  float h = static_cast<float>(engine::Screen::height());
  // Measured from where the touch began and not from the last event, so rounding does not add up.
  // When y grows by half the screen height the camera goes down by 5.
  SetCameraY(CamStartPosY + ((y - MouseStartPosY) / h) * -10);
  LoadMap(false);
}

void LevelSelectMap::TouchEnded() {
  isSwiping = false;
  float moved = CameraY() - CamStartPosY;
  // Only a drag of more than 1 unit leaves a glide, with a fixed starting speed whatever the
  // drag's length.
  velocity = std::abs(moved) > 1 ? (moved > 0 ? 0.2f : -0.2f) : 0;
}

// One step per frame: from 0.2 the speed falls below 0.001 after 104 steps, a glide of just under
// 3.8 units unless a limit stops it. The cut-off is needed because multiplying by 0.95 would not
// reach zero for a very long time.
void LevelSelectMap::Inertia() {
  if (velocity == 0) return;
  velocity *= 0.95f;
  float before = CameraY();
  SetCameraY(before + velocity);
  CamStartPosY = before;
  if (std::abs(velocity) < 0.001f) velocity = 0;
  LoadMap(false);
}

void LevelSelectMap::TapAt(engine::Vector2 screen) {
  if (!branches) return;
  engine::Camera* cam = camera();
  if (!cam) return;
  Vector3 world = cam->ScreenToWorld({screen.x, screen.y, 0});
  SelectLevel* hit = nullptr;
  branches->ForEachButton([&](SelectLevel* b) {
    // The walk over the buttons cannot be broken off, so the test on hit makes the first match
    // win.
    if (!hit && b->interactable() && b->Contains(world)) hit = b;
  });
  if (hit) hit->Select();
}

// --- the play dialog ------------------------------------------------------------------------

void LevelSelectMap::PlayGame() {
  NeedUpdateTouchInput = false;
  Sound(&AudioClipManager::ReleaseButton);
  // A second press during the fade would start PlayLater twice and load the scene twice.
  if (PlayButton) PlayButton->SetInteractable(false);
  StartSequence(PlayLater());
}

engine::Sequence LevelSelectMap::PlayLater() {
  co_await engine::Wait(0.3f);
  if (FadeInScene) FadeInScene->Play("FadeOut");
  co_await engine::Wait(0.2f);
  // Mode and level are set before the load, since the game scene starts from them.
  GlobalData::gameMode = GlobalData::PUZZLE_MODE;
  GlobalData::SetCurrentLevel(QueuedLevel);
  LoadingSceneController::AsyncLoadScene("GameScene", true);
}

void LevelSelectMap::ClosePlayDialog() {
  Sound(&AudioClipManager::ReleaseButton);
  // Lets the next opening draw a fresh pair of boosters.
  NeedUpdateBoosterItem = true;
  Play(ConfirmPlayPopup.get(), "HideCoinPopup");
  StartSequence(ClosePlayDialogLater());
}

engine::Sequence LevelSelectMap::ClosePlayDialogLater() {
  co_await engine::Wait(POPUP_DELAY_TIME);
  // Keeps Inertia idle until the next touch ends, so a glide interrupted by the dialog does not
  // resume when it closes.
  isSwiping = true;
  if (ConfirmPlayMenu) ConfirmPlayMenu->SetActive(false);
  NeedUpdateTouchInput = true;
}

void LevelSelectMap::Item1_ShowBuyBoosterPopup() { BuySuggested(Item1.get()); }
void LevelSelectMap::Item2_ShowBuyBoosterPopup() { BuySuggested(Item2.get()); }

void LevelSelectMap::BuySuggested(BoosterItem* item) {
  if (!item || !shop) return;
  int kind = item->item;
  // The kind indexes the price, key and counter tables, so an item outside them is refused before
  // any is read.
  if (kind < 0 || kind >= static_cast<int>(PrefKeys::BOOSTERS.size())) return;
  // Without enough coins the store opens its warning; only a purchase that went through is confirmed.
  if (shop->BuyChecker(CoinManager::BOOSTER_PRICE[kind], CoinManager::KEYITEM[kind]))
    StartSequence(ConfirmPurchaseLater());
  // Refreshed after a refusal too, which changes nothing then but needs no second path.
  SetRemainCoin();
  if (item->count) item->count->text = std::to_string(Progress::GetBoosterCount(PrefKeys::BOOSTERS[kind]));
}

engine::Sequence LevelSelectMap::ConfirmPurchaseLater() {
  co_await engine::Wait(POPUP_DELAY_TIME);
  NeedUpdateTouchInput = true;
  if (shop) shop->ShowBoosterConfirmPopup();
}

// --- leaving ----------------------------------------------------------------------------------

void LevelSelectMap::BackKey() {
  // The store's popups open over the play dialog, so they close first.
  if (shop && shop->IsShown()) {
    // The result can be ignored: IsShown was just tested, and that is the one case in which the
    // store declines the key.
    shop->BackKey();
    return;
  }
  if (ConfirmPlayMenu && ConfirmPlayMenu->activeSelf()) return ClosePlayDialog();
  engine::SceneManager::LoadScene("HomeScene");
}

void LevelSelectMap::BackToHomeScene() {
  Sound(&AudioClipManager::TapButton);
  Play(BackButton.get(), "ButtonEffect100");
  StartSequence(BackToHomeLater());
}

// The wait gives the button's animation time to be seen before the scene is replaced.
engine::Sequence LevelSelectMap::BackToHomeLater() {
  co_await engine::Wait(0.3f);
  Sound(&AudioClipManager::TapButton);
  engine::SceneManager::LoadScene("HomeScene");
}

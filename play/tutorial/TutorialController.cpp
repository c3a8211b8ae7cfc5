/*
 * Carries a tutorial from appearance to dismissal through a chain of sequences. ShowTutorial picks
 * the matching entries, raises the wait flag for their dismissal and starts LockGamePlay, which
 * after 0.8 seconds passes ItemShowing to HideTutorial. That starts the watchers for the dismissal
 * method together with Hide. The first watcher to finish writes waitDone, and Hide then takes the
 * display down and stops all sequences. Watchers merely poll shared state: FillLantern, for one,
 * is lowered by GameplayController as lanterns are used.
 */
#include "play/tutorial/TutorialController.h"

#include <optional>

#include "board/BubblePrefabManager.h"
#include "board/GameManager.h"
#include "bubble/Bottle.h"
#include "bubble/BoosterManager.h"
#include "engine/PlatformPrefs.h"
#include "engine/Time.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "play/GameplayController.h"
#include "rules/GlobalData.h"
#include "services/Localisation.h"

namespace {

// A key without a text gives an empty string.
std::string TextOf(const std::string& key) { return BubblePrefabManager::GetTutorialText(key).value_or(std::string()); }

// Where an object is in the world: a screen element's centre, or a scene object's own position.
engine::Vector3 WorldPosition(engine::GameObject* obj) {
  // Arrows are placed in world coordinates, so the screen centre of a RectTransform has to go
  // through the main camera first.
  if (auto* rect = obj->GetComponent<engine::RectTransform>()) {
    engine::Vector2 c = rect->screenRect().center();
    return engine::Camera::ScreenToWorldMain({c.x, c.y, 0});
  }
  return obj->transform().position();
}

void PlayState(engine::GameObject* obj, std::string_view state) {
  if (!obj) return;
  auto* player = obj->GetComponent<engine::AnimationPlayer>();
  if (player) player->Play(state);
}

}  // namespace

TutorialController::TutorialController() { instance = this; }

TutorialController::~TutorialController() {
  // The test keeps a controller that is going away from clearing the pointer of a newer one that
  // has already registered.
  if (instance == this) instance = nullptr;
}

void TutorialController::Awake() {
  instance = this;
  // The first child stays hidden until ShowCat turns it on for a picture tutorial.
  if (transform().childCount() > 0) transform().GetChild(0)->gameObject()->SetActive(false);
}

void TutorialController::OnDestroy() {
  if (instance == this) instance = nullptr;
}

// Looks at level and moment alone. It does not ask WasSeen, so it can be true for an entry that
// ShowTutorial skips.
bool TutorialController::CheckIfThereIsTutorial(int level, int value) const {
  for (const TutorialItem& item : list)
    if (item.IsFor(level, value)) return true;
  return false;
}

engine::GameObject* TutorialController::GetTutorialWithName(std::string_view name) const {
  static constexpr struct {
    std::string_view name;
    engine::Ref<engine::GameObject> TutorialController::*field;
  } kFields[] = {{"tutorial", &TutorialController::tutorial},
                 {"helpContent", &TutorialController::helpContent},
                 {"arrow", &TutorialController::arrow}};
  for (const auto& f : kFields)
    if (f.name == name) return (this->*f.field).get();
  return nullptr;
}

engine::GameObject* TutorialController::FindChildByName(std::string_view name) {
  for (engine::Transform* child : transform().children())
    if (child->gameObject()->name == name) return child->gameObject();
  return nullptr;
}

std::string TutorialController::SeenKey(const TutorialItem& item) {
  // Entries with the same text and moment share one mark. Text "Swap" with moment 2 gives
  // "TutorialSeen_Swap_2".
  return "TutorialSeen_" + item.text + "_" + std::to_string(item.tutorialAppear);
}

bool TutorialController::WasSeen(const TutorialItem& item) {
  return item.showOnce && engine::PlatformPrefs::GetInt(SeenKey(item), 0) != 0;
}

void TutorialController::ShowTutorial(int level, int value) {
  // setFillLantern only adds to this count, so it must start from zero or leftovers of an earlier
  // tutorial would prolong the wait.
  FillLantern = 0;
  isWaitingCoin = isWaitingClick = isWaitingSwap = false;
  GameplayController* gc = _gamePlayController ? _gamePlayController.get() : GameplayController::Instance;
  bool shown = false;
  for (const TutorialItem& item : list) {
    if (!item.IsFor(level, value) || WasSeen(item)) continue;
    // If several entries match, each is processed, and the last one remains here to decide the
    // dismissal.
    ItemShowing = item;
    // Marked on showing, not on dismissal, so a tutorial cut short by leaving the level still
    // counts as seen.
    if (item.showOnce) engine::PlatformPrefs::SetInt(SeenKey(item), 1);
    shown = true;
    // GiveUpWaiting measures from this moment, so the 0.8 seconds of LockGamePlay count towards
    // its limit.
    waitingSince_ = engine::Time::time();

    BoosterManager* bar = booster.get();
    struct FreeBooster {
      const char* sui;
      engine::Ref<engine::GameObject> BoosterManager::*button;
      const char* key;
      const char* promotion;
    };
    static constexpr FreeBooster kFree[] = {
        {"RainbowBubble", &BoosterManager::rainBow, "rainbow", "Promo_Rainbow"},
        {"PrecisionReticle", &BoosterManager::superAim, "superaim", "Promo_SuperAim"},
        {"BubbleQueue", &BoosterManager::superSwap, "superswap", "Promo_SuperSwap"},
        {"DragonBubble", &BoosterManager::dragonBubble, "dragonegg", "Promo_DragonEgg"}};
    // Has to run before CreateTutorialArrow, which takes the button position that
    // SetBoosterProperties leaves in arrowPos.
    for (const FreeBooster& f : kFree)
      if (item.sui == f.sui) SetBoosterProperties(bar ? (bar->*f.button).get() : nullptr, f.key, f.promotion);

    // The waits are raised here rather than in the watchers, which start only after the lock.
    // IsWaiting is thus already true while the throws are held back.
    switch (item.dismissMethod) {
      case DismissMethod::afterFiveSecond:
        isWaitingTime = true;
        if (PauseButton) PauseButton->SetInteractable(false);
        break;
      case DismissMethod::afterClick:
      case DismissMethod::eitherFiveSecondOrClick: isWaitingClick = true; break;
      case DismissMethod::swapClick:
        isWaitingSwap = true;
        if (PauseButton) PauseButton->SetInteractable(false);
        break;
      case DismissMethod::laternToFill:
        setFillLantern(item);
        if (PauseButton) PauseButton->SetInteractable(false);
        break;
      case DismissMethod::buySomething:
        isWaitingCoin = true;
        if (PauseButton) PauseButton->SetInteractable(false);
        break;
      default: break;
    }

    // -1 stands for an entry without a picture, which goes to one of the two other branches.
    int picture = item.useArtPrefab.empty() ? -1 : BubblePrefabManager::GetIndexOf(item.useArtPrefab);
    bool shows = true;
    if (picture >= 0) {
      // If TutorialIcon is shorter than the catalogue, the panel keeps its present picture.
      if (tutorialSprite && static_cast<size_t>(picture) < TutorialIcon.size())
        tutorialSprite->SetSprite(TutorialIcon[static_cast<size_t>(picture)]);
      if (tutorialText) tutorialText->text = TextOf(item.text);
      if (tutorialTitle)
        tutorialTitle->text = Localisation::Format("Level {0}", std::to_string(GlobalData::GetCurrentLevel()));
      if (tutorial) {
        tutorial->SetActive(true);
        PlayState(tutorial.get(), "Appear");
      }
      StartSequence(ShowCat());
      isShowingHelp = true;
      CreateTutorialArrow(item);
    } else if (value == TutorialAppear::laternFill) {
      // This moment has no display: the marked lanterns go to the gameplay controller, and
      // isShowingHelp is left as it was.
      shows = false;
      if (gc) {
        if (item.fillHorz) gc->UpdateBottleStatus(0, true);
        if (item.fillBomb) gc->UpdateBottleStatus(1, true);
        if (item.fillFirework) gc->UpdateBottleStatus(2, true);
        if (item.fillSnake) gc->UpdateBottleStatus(3, true);
      }
    } else {
      if (txt) txt->text = TextOf(item.text);  // the text wraps and shrinks to the bubble's box
      if (helpContent) {
        engine::Vector3 z = helpContent->transform().position();
        // The bubble moves in x and y but keeps its own depth.
        helpContent->transform().SetPosition({item.xloc, item.yloc, z.z});
        helpContent->SetActive(true);
      }
      CreateTutorialArrow(item);
      isShowingHelp = true;
    }
    // ShowFullLanternTutorial tests these two values and does not show the tutorial again once
    // they are set.
    if (value == TutorialAppear::laternIsFull && shows) {
      Bottle::isShowed = true;
      Bottle::lastLevel = level;
    }
  }
  if (shown) StartSequence(LockGamePlay());
}

void TutorialController::SetBoosterProperties(engine::GameObject* obj, const std::string& keyitem,
                                              const std::string& promotion) {
  // Set before the early return, so the arrow points at the button even when the free booster was
  // handed out earlier.
  if (obj) arrowPos = WorldPosition(obj);
  if (engine::PlatformPrefs::GetInt(promotion, 0) != 0) return;
  // The promotion mark limits the gift to one: a stored count of 2 becomes 3 the first time and
  // stays untouched afterwards.
  engine::PlatformPrefs::SetInt(promotion, 1);
  engine::PlatformPrefs::SetInt(keyitem, engine::PlatformPrefs::GetInt(keyitem, 0) + 1);
  if (BoosterManager* bar = booster.get()) {
    bar->LoadBooster2();  // the bar's counts follow the store
    if (obj) bar->UpdateBoosterItem(obj, engine::PlatformPrefs::GetInt(keyitem, 0));
  }
}

void TutorialController::setFillLantern(const TutorialItem& itemShowing) {
  // Only lanterns this level has can be used; a wait for any other would never end.
  GameManager* gm = GameManager::currentInstance;
  // Without a manager each marked lantern counts. With one, fillBomb and fillHorz marked, bombFill
  // 0 and horzFill 10 give a count of 1.
  auto has = [gm](float fill) { return !gm || fill > 0; };
  if (itemShowing.fillBomb && has(gm ? gm->bombFill : 0)) ++FillLantern;
  if (itemShowing.fillFirework && has(gm ? gm->fireFill : 0)) ++FillLantern;
  if (itemShowing.fillHorz && has(gm ? gm->horzFill : 0)) ++FillLantern;
  if (itemShowing.fillSnake && has(gm ? gm->snakeFill : 0)) ++FillLantern;
}

void TutorialController::CreateTutorialArrow(const TutorialItem& item) {
  engine::GameObject* first = arrow.get();
  if (!first) return;
  float z = first->transform().position().z;
  // Copies become siblings of the text bubble, which is where Hide looks for them.
  engine::Transform* holder = helpContent ? helpContent->transform().parent() : first->transform().parent();
  for (size_t i = 0; i < item.tutorialArrows.size(); ++i) {
    const TutorialArrowItem& a = item.tutorialArrows[i];
    engine::Vector3 at{a.xloc, a.yloc - 0.4f, z};
    // A booster's position replaces the entry's own for one arrow and is then used up; zero means
    // none is set. A button at (2, -4) puts the arrow at (2, -3.5).
    if (arrowPos != engine::Vector3::zero()) {
      at = {arrowPos.x, arrowPos.y + 0.5f, z};
      arrowPos = engine::Vector3::zero();
    }
    engine::Vector3 turn{0, 0, Direction::Angle(a.direction)};
    // The first arrow is the scene's own object, which Hide merely deactivates; the others are
    // instantiated and later destroyed.
    if (i == 0) {
      first->SetActive(true);
      first->transform().SetPosition(at);
      first->transform().localEulerAngles = turn;
      continue;
    }
    if (!arrowTemplate.valid()) break;
    engine::GameObject* copy = engine::Instantiate(arrowTemplate, holder);
    copy->SetActive(true);
    copy->transform().SetPosition(at);
    copy->transform().localEulerAngles = turn;
    copy->transform().localScale = engine::Vector3::one();
  }
}

engine::Sequence TutorialController::ShowCat() {
  co_await engine::Wait(0.3f);
  if (transform().childCount() > 0) transform().GetChild(0)->gameObject()->SetActive(true);
}

engine::Sequence TutorialController::LockGamePlay() {
  lockingGamePlay = true;
  co_await engine::Wait(0.8f);
  lockingGamePlay = false;
  // Dismissal is set up only if something is on display.
  if (isShowingHelp) HideTutorial(ItemShowing);
}

void TutorialController::HideTutorial(const TutorialItem& item) {
  isShowingHelp = false;
  // Must be cleared before the watchers start: they write only over 0, and a leftover value would
  // let Hide through at once.
  waitDone = 0;
  switch (item.dismissMethod) {
    case DismissMethod::afterFiveSecond: StartSequence(WaitToFinishTime()); break;
    case DismissMethod::afterClick: StartSequence(WaitToClick()); break;
    case DismissMethod::eitherFiveSecondOrClick:
      // Both watchers run side by side, and whichever ends first decides waitDone.
      StartSequence(WaitToFinishTime());
      StartSequence(WaitToClick());
      break;
    case DismissMethod::swapClick: StartSequence(WaitToSwap()); break;
    case DismissMethod::laternToFill: StartSequence(WaitToFillLantern()); break;
    case DismissMethod::buySomething: StartSequence(WaitToCoinTutorial()); break;
    default: break;
  }
  StartSequence(Hide(item));
}

engine::Sequence TutorialController::WaitToFinishTime() {
  co_await engine::Wait(6.0f);
  // The test keeps the result of a watcher that finished earlier.
  if (waitDone == 0) waitDone = 1;
  isWaitingTime = false;
}

engine::Sequence TutorialController::WaitToClick() {
  co_await engine::WaitWhile([this] { return isWaitingClick; });
  if (waitDone == 0) waitDone = 2;
}

engine::Sequence TutorialController::WaitToSwap() {
  co_await engine::WaitWhile([this] { return isWaitingSwap; });
  if (waitDone == 0) waitDone = 3;
}

engine::Sequence TutorialController::WaitToFillLantern() {
  // If no lantern was counted, or all were used during the lock, the wait has nothing left to hold
  // it.
  co_await engine::WaitWhile([this] { return FillLantern > 0; });
  if (waitDone == 0) waitDone = 4;
}

engine::Sequence TutorialController::WaitToCoinTutorial() {
  co_await engine::WaitWhile([this] { return isWaitingCoin; });
  if (waitDone == 0) waitDone = 5;
}

bool TutorialController::GiveUpWaiting() {
  // Time and touch waits are not given up here; they have their own ways to end.
  if (!(isWaitingSwap || isWaitingCoin || FillLantern > 0)) return false;
  // For a tutorial shown at second 10, a call at 14 changes nothing, while one at 16 or later
  // clears the waits and lets the watchers finish.
  if (engine::Time::time() - waitingSince_ < GIVE_UP_AFTER) return false;
  isWaitingSwap = isWaitingCoin = false;
  FillLantern = 0;
  return true;
}

// The entry is taken by value because HideTutorial returns while this sequence is still waiting,
// and ItemShowing may be overwritten meanwhile.
engine::Sequence TutorialController::Hide(TutorialItem item) {
  co_await engine::WaitUntil([this] { return waitDone != 0; });
  // The same test as in ShowTutorial, so what is taken down is the form that was put up.
  if (!item.useArtPrefab.empty() && BubblePrefabManager::GetIndexOf(item.useArtPrefab) >= 0) {
    PlayState(tutorial.get(), "CanvasScaleDown");
    if (transform().childCount() > 0) transform().GetChild(0)->gameObject()->SetActive(false);
    // Leaves the shrinking animation half a second before the panel is switched off.
    co_await engine::Wait(0.5f);
    if (arrow) arrow->SetActive(false);
    if (tutorial) tutorial->SetActive(false);
  } else {
    engine::Transform* holder = helpContent ? helpContent->transform().parent() : nullptr;
    // Children 0 and 1 stay; those after them are removed, arrow copies included. Counting down
    // keeps the remaining indices valid.
    if (holder)
      for (int i = holder->childCount() - 1; i >= 2; --i) engine::Destroy(holder->GetChild(i)->gameObject());
    if (helpContent) helpContent->SetActive(false);
    if (arrow) arrow->SetActive(false);
  }
  // Also ends the other wait of an either-or dismissal; this sequence goes with them.
  isWaitingClick = false;
  isWaitingTime = false;
  // Done for each dismissal method, including those that never disabled the button.
  if (PauseButton) PauseButton->SetInteractable(true);
  // Has to stay the last step, since nothing after the next suspension would run.
  StopAllSequences();
}

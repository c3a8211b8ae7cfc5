// How the bubbles left change during play ("-2", "+2", bought bubbles) and the end of a level:
// the victory and defeat sequences, records, unlock and coins.
#include <algorithm>

#include "board/BubbleBoard.h"
#include "board/GameManager.h"
#include "bubble/Bubble.h"
#include "bubble/Kid.h"
#include "bubble/MovingQueue.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"
#include "play/GameSceneController.h"
#include "bubble/BoosterManager.h"
#include "play/GameplayController.h"
#include "rules/GlobalData.h"
#include "rules/LevelSelectController.h"
#include "rules/NumberFormat.h"
#include "rules/ScoreRules.h"
#include "services/Localisation.h"
#include "services/PrefKeys.h"
#include "services/audio/AudioClipManager.h"

using engine::Vector3;

namespace {

void SetPauseInteractable(GameSceneController* scene, bool on) {
  if (scene && scene->PauseButton) scene->PauseButton->SetInteractable(on);
}

// Does nothing for a missing object or one without a player. It doesn't activate the object, so
// callers show it first when it may be inactive.
void PlayClip(engine::GameObject* obj, const char* clip) {
  if (!obj) return;
  if (auto* anim = obj->GetComponent<engine::AnimationPlayer>()) anim->Play(clip);
}

// The end banner is built inactive, and an inactive player is never advanced: show it first.
void PlayBanner(engine::AnimationPlayer* banner, const char* clip) {
  if (!banner) return;
  banner->gameObject()->SetActive(true);
  banner->Play(clip);
}

}  // namespace

// Tells whether a throw is still under way or possible. References in the flying list can be
// empty, so each one is tested instead of trusting the list's size. A "+2" that has not started
// yet also counts, because AddShootTrigger lowers AddedShootBubble only when it begins.
bool GameplayController::HasAnyChance() const {
  bool flying = std::any_of(_flyingBubbles.begin(), _flyingBubbles.end(),
                            [](const engine::Ref<Bubble>& r) { return static_cast<bool>(r); });
  return flying || _loadedBubble || _waitingBubble || AddedShootBubble > 0;
}

// Endless mode has no victory, so the call is ignored there. gameEnded is raised before the
// sequence starts, so code that checks it, such as UpdateCannonBubble after its wait, stops acting
// from this moment on.
void GameplayController::AnnounceVictory() {
  if (GlobalData::gameMode == GlobalData::ENDLESS_MODE) return;
  gameEnded = true;
  ++victoryAnnounced;
  SetPauseInteractable(gameSceneController.get(), false);
  StartSequence(StartVictorySequence());
}

// Unlike the victory this also serves endless mode. It isn't final: StartDefeatSequence clears
// gameEnded again when the reserve has been refilled by the time the shop closes.
void GameplayController::AnnounceDefeated() {
  gameEnded = true;
  ++defeatAnnounced;
  SetPauseInteractable(gameSceneController.get(), false);
  StartSequence(StartDefeatSequence());
}

// Empties the caller's own slot, which is passed by reference. The bubble is only deactivated
// here, not destroyed or returned to the reserve.
void GameplayController::HideSlot(engine::Ref<Bubble>& slot) {
  if (slot) slot->gameObject()->SetActive(false);
  slot = nullptr;
}

// Runs the win in a fixed order: unthrown bubbles join the reserve, the rest of the board drops,
// the reserve is shot up one by one, and only then is the result recorded and the menu opened.
engine::Sequence GameplayController::StartVictorySequence() {
  state = 5;
  co_await engine::Wait(waitToFinishTime);
  // The last rescued kit must arrive first; a level without kits to rescue has none to wait for.
  while (GameManager::currentInstance && !GameManager::currentInstance->isCompleted &&
         GameManager::currentInstance->targetVoved > 0)
    co_await engine::NextFrame();

  // Bubbles in flight are hidden and don't join the reserve, so they take no part in the shoot-up
  // below.
  for (auto& b : _flyingBubbles)
    if (b) b->gameObject()->SetActive(false);
  _flyingBubbles.clear();
  // Bubbles in the slots go back to the reserve so the shoot-up treats them like the others. With
  // 3 in reserve and only the loaded and waiting slots filled, 5 bubbles are shot up.
  for (engine::Ref<Bubble>* slot : {&_loadedBubble, &_waitingBubble, &_postWaitingBubble}) {
    if (!*slot) continue;
    (*slot)->gameObject()->SetActive(false);
    lstQueueBubble.push_back(*slot);
    *slot = nullptr;
  }
  if (needUpdateHUD) {
    needUpdateRemainBubble = true;
    UpdateHUD();
    needUpdateHUD = false;
  }
  co_await oneSecond;

  Sound(&AudioClipManager::MamaHappy);
  BigCatState = 5;
  SetAnimation(5, 0);
  int remaining = 0;
  if (BubbleBoard* board = _bubbleBoard.get()) {
    // Works on a copy, so the loop stays valid whatever a drop does to the board's own list.
    std::vector<engine::Ref<Bubble>> left = *board->GetBubbleList();
    for (size_t i = left.size(); i-- > 0;) {
      Bubble* b = left[i].get();
      if (!b || !b->gameObject()->activeSelf()) continue;
      StartSequence(b->Drop(Vector3::zero(), -1));
      ++remaining;
    }
    // The wait grows with the number dropped: 25 bubbles give 0.04 * 25 = 1. Inactive bubbles were
    // skipped above and add nothing.
    co_await engine::Wait(0.04f * remaining);
    // The board is looked up again because it may have gone during the wait.
    if (_bubbleBoard) _bubbleBoard->ClearBubbleList();
  }

  const int bonus = 500;
  while (!lstQueueBubble.empty()) {
    Bubble* b = lstQueueBubble.back().get();
    // Removed before the null test below, so an empty reference still shortens the reserve and the
    // loop must end.
    lstQueueBubble.pop_back();
    needUpdateRemainBubble = true;
    if (!b) continue;
    b->gameObject()->SetActive(true);
    if (WaitingPosition) b->transform().SetPosition(WaitingPosition->transform().position());
    b->transform().localScale = b->transform().localScale + Vector3(0.09f, 0.09f, 1);
    // Reserve bubbles have no colour yet, so each gets a random one here; those that came from a
    // slot lose theirs.
    b->SetBubbleColor(engine::Random::Range(0, 4));
    StartSequence(b->ShootUp(bonus));
    UpdateHUD();
    co_await zeroPointOne;
  }
  co_await onePointThree;

  PlayBanner(FinishGameAnimator.get(), "Win");
  co_await threeSecond;

  // Fetched only after all the waits. If the manager has gone by now, nothing is recorded and no
  // menu opens.
  GameManager* gm = GameManager::currentInstance;
  if (!gm) co_return;
  int level = GlobalData::GetCurrentLevel();
  // The score is read after the drops and the shoot-up, so points gained during them count towards
  // the stars and the record.
  int stars = ScoreRules::StarsFor(gm->CurrentScore, gm->StarTargets);
  // The stars, best score, unlock and coin bonus are recorded all together or not at all.
  Progress::WinResult won =
      Progress::RecordWin(level, stars, gm->CurrentScore, gm->CurrentHighScore, coinRateForWin);
  gm->CurrentHighScore = won.highScore;
  // On the last level there is no next one, so neither the unlock nor the icon flag is touched.
  if (level + 1 <= MAX_LEVEL) {
    LevelSelectController::NewUnlockedLevel = level + 1;
    LevelSelectController::needUpdateMoveSquirrelIcon = true;
  }
  // If the saved balance is now 120 with a bonus of 20, coinNum becomes 100 and
  // ShowWinMenuSequence counts it back up to 120. If the save failed, the balance lacks the bonus
  // and nothing is subtracted.
  int bonusCoin = won.bonusCoins;
  // The balance before the bonus; the menu counts it up. An unsaved win pays at the next save.
  coinNum = Progress::GetCoins() - (won.saved ? bonusCoin : 0);
  if (coinNumber) coinNumber->text = std::to_string(coinNum);
  if (txtWinScore) txtWinScore->text = NumberFormat::Thousands(gm->CurrentScore);
  co_await zeroPointFive;
  StartSequence(ShowWinMenuSequence(stars, bonusCoin));
}

// Raises the time scale for the whole game, not just this sequence. The flag makes repeated calls
// harmless and tells EndFastForward that there is something to undo.
void GameplayController::FastForwardVictory() {
  if (victoryFastForward) return;
  victoryFastForward = true;
  engine::Time::SetTimeScale(VICTORY_FAST_FORWARD);
}

// Resets the time scale only if the fast-forward set it, so a scale chosen elsewhere is left
// alone.
void GameplayController::EndFastForward() {
  if (!victoryFastForward) return;
  victoryFastForward = false;
  engine::Time::SetTimeScale(1);
}

engine::Sequence GameplayController::ShowWinMenuSequence(int star, int bonusCoin) {
  co_await zeroPointFive;
  // Back to normal speed before the menu, so the stars and the coin count aren't rushed.
  EndFastForward();
  Sound(&AudioClipManager::Win);
  int shown = coinNum;
  // coinNum takes the full total at once, while the label climbs separately through shown. Code
  // that reads coinNum during the count already gets the final value.
  coinNum += bonusCoin;
  if (GameSceneController* scene = gameSceneController.get()) {
    if (scene->PopupBackground) scene->PopupBackground->SetActive(true);
    if (scene->WinMenu) scene->WinMenu->SetActive(true);
  }
  // The bound of 3 keeps the index within the star displays whatever rating is passed in.
  for (int i = 0; i < star && i < 3; ++i) {
    if (StarDisplay[i]) StarDisplay[i]->SetActive(true);
    co_await zeroPointFour;
    Sound(&AudioClipManager::TallyStar);
  }
  // One coin a frame: a bonus of 30 takes 30 frames, and a bonus of 0 leaves the label as
  // StartVictorySequence set it.
  for (int i = 0; i < bonusCoin; ++i) {
    ++shown;
    if (coinNumber) coinNumber->text = std::to_string(shown);
    co_await engine::NextFrame();
  }
}

// Clears the bubbles in play, then either offers more bubbles or goes to the lose menu. If the
// offer filled the reserve, the level resumes instead of ending.
engine::Sequence GameplayController::StartDefeatSequence() {
  state = 4;
  co_await engine::Wait(waitToFinishTime);
  for (auto& b : _flyingBubbles)
    if (b) b->gameObject()->SetActive(false);
  _flyingBubbles.clear();
  HideSlot(_loadedBubble);
  HideSlot(_waitingBubble);
  needUpdateRemainBubble = true;
  Sound(&AudioClipManager::MamaSad);
  BigCatState = 4;
  SetAnimation(4, 0);

  // Stays true unless the offer below is made and the reserve is no longer empty afterwards.
  // Endless runs skip the offer and so always end.
  bool failed = true;
  // An endless run ends by its danger line, never by running out: no extra bubbles to buy.
  if (IsEndless()) RecordEndlessBest();
  if (lstQueueBubble.empty() && !IsEndless()) {
    co_await twoSecond;
    if (booster) booster->ShowAddExtraBubblePopup();
    while (CoinShopShown()) co_await engine::NextFrame();
    // New bubbles land in the reserve through Add10ExtraShoot, so a reserve that is still empty
    // once the shop has closed means none were added.
    failed = lstQueueBubble.empty();
  }
  if (failed) {
    ShowLoseMenu();
    co_return;
  }
  // Undoes what AnnounceDefeated and the start of this sequence set, so play can go on and a later
  // defeat can be announced again.
  gameEnded = false;
  SetPauseInteractable(gameSceneController.get(), true);
  BigCatState = 1;
  state = 0;
  SetAnimation(1, stateIdx);
}

void GameplayController::ShowLoseMenu() {
  // The store may ask for the lose menu as well as the defeat sequence; show it once.
  if (loseMenuStarted) return;
  // Set before the sequence starts, so a second request finds it even while the first is still in
  // its opening waits.
  loseMenuStarted = true;
  StartSequence(ShowLoseMenuSequence());
}

engine::Sequence GameplayController::ShowLoseMenuSequence() {
  for (auto& kid : KitList) {
    if (!kid) continue;
    Sound(&AudioClipManager::Cry);
    if (engine::SkeletonAnimation* look = kid->FreeLook()) {
      look->SetAnimation("idle", true);
      look->Restart();
    }
  }
  co_await onePointThree;
  if (GlobalData::gameMode == GlobalData::ENDLESS_MODE && Board()) {
    // These drops can still raise the score, so the best score is recorded again further down
    // although StartDefeatSequence has already done it once.
    Board()->DropEveryThing();
    co_await twoSecond;
  }
  Sound(&AudioClipManager::ZavIruzLaugh);
  PlayBanner(FinishGameAnimator.get(), "Lose");
  co_await engine::Wait(1.2f);
  Sound(&AudioClipManager::Fail);
  needUpdateRemainBubble = true;
  UpdateHUD();
  co_await twoSecond;
  co_await zeroPointFive;
  // The endless grid's last drop has paid its points by now.
  if (IsEndless()) {
    RecordEndlessBest();
    FillEndlessLoseMenu();
  }
  coinNum = Progress::GetCoins();
  if (GameSceneController* scene = gameSceneController.get()) {
    if (scene->PopupBackground) scene->PopupBackground->SetActive(true);
    if (scene->LoseMenu) scene->LoseMenu->SetActive(true);
  }
}

engine::Sequence GameplayController::Appear10MoveLeftPopup() {
  co_await engine::Wait(waitToFinishTime + 0.2f);
  // The popup may have been destroyed during the wait, so it is tested only now. It must be active
  // before PlayClip, which doesn't show it itself.
  if (!_10moveLeft) co_return;
  _10moveLeft->SetActive(true);
  // The count is the real one: a Zaviruz can take several bubbles in one throw.
  if (auto* label = _10moveLeft->GetComponentInChildren<engine::UIText>())
    label->text = Localisation::Format("Moves left: {0}", std::to_string(BubblesLeft()));
  PlayClip(_10moveLeft.get(), "_10MoveLeftAppear");
}

// The floating "-2"/"+2" ends just above the bubbles-left counter, so the new count stays readable.
Vector3 GameplayController::CounterLanding() const {
  if (!txtRemain) return Vector3::zero();
  Vector3 p = txtRemain->transform().position();
  // Only the height changes: a counter at y = -4 gives a landing point at y = -3.38.
  return {p.x, p.y + 0.62f, p.z};
}

// Takes only x and y from pos and fixes z at -3. Without a valid prefab the result is null, and
// the triggers then run on without a text.
engine::GameObject* GameplayController::CreateFloatingText(const engine::Prefab& prefab, Vector3 pos) {
  if (!prefab.valid()) return nullptr;
  return engine::Instantiate(prefab, {pos.x, pos.y, -3}, {0, 0, 0});
}

// Moves obj to destination in a straight line plus an offset of manipulate scaled by the arc. It
// stops when close enough or out of time, then snaps to the exact spot. With a duration of 0.6, t
// = 0.3 gives f = 0.5, half the way. A duration of 0 skips the loop and jumps there at once.
engine::Sequence GameplayController::tweenTo(engine::GameObject* obj, Vector3 destination, float duration,
                                             Vector3 manipulate, float delayTime) {
  // Held as a reference because the object can be destroyed between frames; it is tested again
  // after each wait.
  engine::Ref<engine::GameObject> target(obj);
  if (delayTime > 0) co_await engine::Wait(delayTime);
  if (!target) co_return;
  Vector3 start = target->transform().position();
  float t = 0;
  while (target && Vector3::Distance(target->transform().position(), destination) >= 0.05f && t < duration) {
    t += engine::Time::deltaTime();
    float f = duration > 0 ? std::min(t / duration, 1.0f) : 1.0f;
    float arc = engine::Mathf::Clamp01(MovingQueue::Triangle(t, duration / 2));
    target->transform().SetPosition(Vector3::Lerp(start, destination, f) + manipulate * arc);
    co_await engine::NextFrame();
  }
  if (target) target->transform().SetPosition(destination);
}

// Takes two bubbles away, from the reserve first and then from the slots, and flies a "-2" to the
// counter. The loss itself happens at once; only the text and the defeat check come later.
engine::Sequence GameplayController::ReduceShootTrigger(Vector3 pos) {
  --ReduedShootBubble;
  Sound(&AudioClipManager::ZavIruzHit);
  engine::Ref<engine::GameObject> text(CreateFloatingText(minusTextPrefab, pos));
  if (text)
    if (auto* t = text->GetComponent<engine::TextMesh>()) t->text = "-2";

  size_t left = lstQueueBubble.size();
  // With two or more in reserve both come from there, and the slots and minusAmount stay as they
  // are.
  if (left > 1) {
    for (int i = 0; i < 2; ++i) {
      if (lstQueueBubble.back()) engine::Destroy(lstQueueBubble.back()->gameObject());
      lstQueueBubble.pop_back();
    }
  } else {
    if (left == 1) {
      // One comes from the reserve, cleared below, and the other from a slot. The waiting bubble
      // goes first, so a loaded bubble is kept when both are there; otherwise whichever is left
      // goes.
      minusAmount -= 1;
      if (_waitingBubble && _loadedBubble) {
        HideSlot(_waitingBubble);
      } else {
        HideSlot(_waitingBubble);
        HideSlot(_loadedBubble);
      }
    } else {
      minusAmount -= 2;
      HideSlot(_loadedBubble);
      HideSlot(_waitingBubble);
    }
    for (auto& b : lstQueueBubble)
      if (b) engine::Destroy(b->gameObject());
    lstQueueBubble.clear();
  }
  needUpdateRemainBubble = true;

  co_await zeroPointFour;
  if (text && txtRemain) StartSequence(tweenTo(text.get(), CounterLanding(), 0.6f, {0, 0, 0}));
  // Lasts as long as the flight started above, so the counter's animation plays as the text lands.
  co_await zeroPointSix;
  PlayClip(txtRemain ? txtRemain->gameObject() : nullptr, "CounterText");
  if (text) engine::Destroy(text.get(), 0.1f);
  needUpdateRemainBubble = true;
  UpdateHUD();
  // Defeat waits until no other "-2" is still to start and no chance remains. The gameEnded test
  // prevents a second announcement, and the longer waitToFinishTime delays the start of the defeat
  // sequence.
  if (ReduedShootBubble == 0 && !gameEnded && !HasAnyChance()) {
    waitToFinishTime += 1;
    AnnounceDefeated();
  }
}

engine::Sequence GameplayController::AddShootTrigger(Vector3 pos) {
  --AddedShootBubble;
  Sound(&AudioClipManager::MamaHappy);
  engine::Ref<engine::GameObject> text(CreateFloatingText(plusTextPrefab, pos));
  if (text)
    if (auto* t = text->GetComponent<engine::TextMesh>()) {
      t->text = "+2";
      t->color = {0.2f, 0.55f, 1.0f, 1};
    }
  // Settles what earlier "-2" bubbles took from the slots. At -2 the sum is 0 and no bubble is
  // made; from 0 it becomes 2 and two join the reserve.
  minusAmount += 2;
  if (minusAmount > 0) {
    CreateQueueBubble();
    CreateQueueBubble();
  }
  co_await zeroPointFour;
  if (text && txtRemain) StartSequence(tweenTo(text.get(), CounterLanding(), 0.6f, {0, 0, 0}));
  co_await zeroPointSix;
  PlayClip(txtRemain ? txtRemain->gameObject() : nullptr, "CounterText");
  if (text) engine::Destroy(text.get(), 0.1f);
  // Fills an empty post-waiting slot from the new reserve if the bubble queue is on, and raises
  // the HUD flags in either case.
  UpdateBarrel();
  co_await zeroPointOne;
}

// Adds addNumber bubbles, whatever the name says. They go into the reserve, which is what
// StartDefeatSequence checks after its offer.
void GameplayController::Add10ExtraShoot(int addNumber) {
  for (int i = 0; i < addNumber; ++i) CreateQueueBubble();
  needUpdateRemainBubble = true;
  UpdateHUD();
}

// Entry point for callers without a controller at hand; with no current Instance nothing is added.
void GameplayController::AddExtraShoot(int addNumber) {
  if (Instance) Instance->Add10ExtraShoot(addNumber);
}

// Executing the pop and drop lists, points, the star bar and the combo popup.
#include <algorithm>

#include "board/GameManager.h"
#include "bubble/Bubble.h"
#include "bubble/MovingQueue.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/TextMesh.h"
#include "engine/Random.h"
#include "engine/anim/Animator.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "play/GameplayController.h"
#include "rules/GlobalData.h"
#include "rules/ScoreRules.h"
#include "services/Localisation.h"
#include "services/audio/AudioClipManager.h"

using engine::Vector3;

namespace {

// The combo popup rises in pitch with the combo: the first shown combo (2) plays Combo1, from 5 on Combo4.
void (AudioClipManager::*ComboSound(int combo))() {
  // The clamp keeps the index within the four entries: combo 4 gives 2 and so Combo3, combo 9
  // gives 7, cut to 3, and anything below 2 gives 0.
  constexpr void (AudioClipManager::*kCombos[])() = {&AudioClipManager::Combo1, &AudioClipManager::Combo2,
                                                      &AudioClipManager::Combo3, &AudioClipManager::Combo4};
  return kCombos[std::clamp(combo - 2, 0, 3)];
}

}  // namespace

// Empty references are skipped, and with equal heights the earlier bubble wins because the
// comparison is strict. The zero vector stands for a list without a live bubble.
Vector3 GameplayController::CalculateLowestPosition(const std::vector<engine::Ref<Bubble>>& bubbleList) {
  const Bubble* lowest = nullptr;
  for (auto& ref : bubbleList) {
    const Bubble* b = ref.get();
    if (b && (!lowest || b->transform().position().y < lowest->transform().position().y)) lowest = b;
  }
  if (!lowest) return Vector3::zero();
  Vector3 p = lowest->transform().position();
  // Slightly below the bubble and one unit lower in z: a bubble at (1, 3, 0) gives (1, 2.8, -1).
  return {p.x, p.y - 0.2f, p.z - 1};
}

engine::Sequence GameplayController::ExecuteBubbleLists() {
  // Position and counts are read before the first wait, so they describe the lists as they stood
  // when this sequence began.
  Vector3 lowest = CalculateLowestPosition(KillList);
  int killLength = static_cast<int>(KillList.size());
  int dropLength = static_cast<int>(DropList.size());
  while (WAIT_TO_KILL) co_await engine::NextFrame();

  std::vector<engine::Ref<Bubble>> kills;
  // The swap empties the member before the first Kill starts, so a bubble added to KillList from
  // then on cannot disturb this loop.
  kills.swap(KillList);
  for (size_t i = 0; i < kills.size(); ++i) {
    Bubble* b = kills[i].get();
    if (!b) continue;
    // The last slot carries the position and size of the whole group, the others zero and -1. Of
    // five kills, index 4 gets lowest and 5.
    bool last = i + 1 == kills.size();
    StartSequence(b->Kill(last ? lowest : Vector3::zero(), last ? killLength : -1));
  }

  if (!DropList.empty()) {
    std::vector<engine::Ref<Bubble>> drops;
    drops.swap(DropList);
    Vector3 first = drops.front() ? drops.front()->transform().position() : Vector3::zero();
    Vector3 dropLowest{first.x, -1.52f, first.z};
    co_await engine::Wait(DROP_DELAY_TIME);
    // The delay serves one batch; the next drops at once unless it is set again.
    DROP_DELAY_TIME = 0;
    // Testing before decrementing lets the unsigned index end at 0 without wrapping. Three drops
    // run 2, 1, 0, so the slot with the group's count goes first.
    for (size_t i = drops.size(); i-- > 0;) {
      Bubble* b = drops[i].get();
      if (!b) continue;
      bool last = i + 1 == drops.size();
      StartSequence(b->Drop(last ? dropLowest : Vector3::zero(), last ? dropLength : -1));
    }
  }
  DropList.clear();
}

void GameplayController::GiveBubblePoint(int point) {
  GameManager* gm = GameManager::currentInstance;
  if (!gm) return;
  gm->CurrentScore += point;
  needUpdateHUD = true;
  if (GlobalData::gameMode == GlobalData::PUZZLE_MODE) scale = ScoreRules::StarBarTarget(gm->CurrentScore, gm->StarTargets[2]);
  // One filler runs at a time. It reads scale anew each frame, so points given while it runs
  // extend its target without a second sequence.
  if (!isRunningStarBar) StartSequence(StarBarProcess());
}

engine::Sequence GameplayController::StarBarProcess() {
  isRunningStarBar = true;
  const float step = 0.006f;
  while (true) {
    engine::UIImage* bar = Starbar.get();
    GameManager* gm = GameManager::currentInstance;
    // Bar and manager are fetched again each frame, since either may vanish during the wait.
    // Filling ends at the target or at a full bar, whichever comes first.
    if (!bar || !gm || bar->fillAmount() >= scale || bar->fillAmount() >= 1) break;
    for (int i = 0; i < 3; ++i) {
      engine::GameObject* star = StarDisplayGame[i].get();
      // At most one star is started per frame, and a star already active is passed over, so the
      // next one earned gets its turn in a later frame.
      if (gm->CurrentScore >= gm->StarTargets[i] && star && !star->activeSelf()) {
        StartSequence(ShowStarBar(i));
        break;
      }
    }
    // The step is per frame, not per second: going from 0 to 0.3 takes about 50 frames.
    bar->SetFillAmount(bar->fillAmount() + step);
    co_await engine::NextFrame();
  }
  isRunningStarBar = false;
}

engine::Sequence GameplayController::ShowStarBar(int starInd) {
  engine::Ref<engine::GameObject> star = StarDisplayGame[starInd];
  if (!star) co_return;
  star->SetActive(true);
  co_await zeroPointTwentyFive;
  // The star is tested again because it may have been destroyed during the wait.
  if (star && Particle.valid()) {
    engine::GameObject* sparkle = engine::Instantiate(Particle, star->transform().position(), {0, 0, 0});
    engine::Destroy(sparkle, 0.8f);
  }
}

void GameplayController::SetComboCount(int inc) {
  if (GameManager* gm = GameManager::currentInstance) gm->ComboCount = inc;
}

void GameplayController::GiveComboReward(int, int) {
  GameManager* gm = GameManager::currentInstance;
  // Combos of 0 and 1 show nothing, but the HUD is refreshed either way.
  if (gm && gm->ComboCount > 1) ShowComboPopup(gm->ComboCount);
  needUpdateHUD = true;
}

void GameplayController::ShowComboPopup(int combo) {
  MovingQueue* mover = MoveControl.get();
  // A popup still moving is not restarted; the new combo then gets neither display nor sound.
  if (!mover || mover->isMoving || !ComboDisplayer) return;
  ComboDisplayer->SetActive(true);
  ComboDisplayer->transform().localPosition = Vector3::zero();
  if (FairyAnimator) FairyAnimator->Play("Appear");
  Sound(ComboSound(combo));
  if (ComboNumText) ComboNumText->text = Localisation::Format("Combo x{0}", std::to_string(combo));
  engine::Debug::Log("ShowComboPopup111");
  float side = engine::Random::Range(0, 2) == 0 ? 6.0f : -6.0f;
  float height = engine::Random::Range(-4.0f, 1.0f);
  mover->moveTo({side, height, 0}, 1.0f, {0, 0, 0}, {}, 2.0f);
}

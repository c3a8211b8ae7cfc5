// The bubbles that change on their own as the turns go by: question bubbles after every
// resolution, smoke clouds and cannons at every throw; and the booster bar's place on the screen.
#include "board/CannonBubbleManager.h"
#include "bubble/BoosterManager.h"
#include "bubble/Bubble.h"
#include "bubble/BubbleAnim.h"
#include "engine/GameObject.h"
#include "engine/anim/SkeletonAnimation.h"
#include "play/CheckIOSDevices.h"
#include "play/GameplayController.h"
#include "bubble/MovingQueue.h"
#include "rules/BubbleIds.h"
#include "services/audio/AudioClipManager.h"

namespace {

bool StillInPlay(const Bubble* b) { return b && !b->markedToKill; }

}  // namespace

engine::Sequence GameplayController::UpdateQuestionMarkBubbles(float waitTime) {
  co_await engine::Wait(waitTime);
  for (const engine::Ref<Bubble>& b : std::vector<engine::Ref<Bubble>>(lstQuestion))
    if (StillInPlay(b.get())) StartSequence(UpdateQuestionBubble(b));
  co_await engine::Wait(0.48f * static_cast<float>(lstQuestion.size()));
  UpdateBulletBubbles();
}

engine::Sequence GameplayController::UpdateQuestionBubble(engine::Ref<Bubble> b) {
  if (!b) co_return;
  BubbleAnim::Play(b->AccessoryPart.get(), "Fade");
  co_await zeroPointFive;
  // Popped or dropped meanwhile: it is no longer a question bubble of the board.
  if (!StillInPlay(b.get())) co_return;
  Sound(&AudioClipManager::MorphChange);
  b->ChangeRandomColor();
}

engine::Sequence GameplayController::UpdateSmokeBubble() {
  co_await zeroPointFive;
  for (const engine::Ref<Bubble>& ref : std::vector<engine::Ref<Bubble>>(lstSmokeBubble)) {
    Bubble* b = ref.get();
    if (!StillInPlay(b) || !b->s_transform || b->s_transform->childCount() == 0) continue;
    engine::GameObject* smoke = b->s_transform->GetChild(0)->gameObject();
    switch (b->ID) {
      case BubbleIds::SMOKE_SHOWN:
      case BubbleIds::SMOKE_HIDDEN: StartSequence(UpdateSmokeAnimation(smoke)); break;
      case BubbleIds::SMALL_SMOKE_SHOWN:
      case BubbleIds::SMALL_SMOKE_HIDDEN:
        smoke->transform().localScale = {0.7f, 0.7f, 0};
        StartSequence(UpdateSmokeAnimation(smoke));
        break;
      default: break;
    }
  }
}

engine::Sequence GameplayController::UpdateSmokeAnimation(engine::Ref<engine::GameObject> smoke) {
  if (!smoke) co_return;
  auto play = [&smoke](const char* name, bool loop) {
    if (auto* ske = smoke ? smoke->GetComponent<engine::SkeletonAnimation>() : nullptr) {
      ske->SetAnimation(name, loop);
      ske->Restart();
    }
  };
  if (smoke->activeSelf()) {
    play("smoke_bubble_fade_out", false);
    co_await engine::Wait(0.9f);
    if (smoke) smoke->SetActive(false);
  } else {
    smoke->SetActive(true);
    play("smoke_bubble2", false);
    co_await engine::Wait(1.3333f);
    play("smoke_bubble", true);
  }
}

engine::Sequence GameplayController::UpdateCannonBubble() {
  co_await oneSecond;
  // The throw may have ended the level meanwhile: a won or lost board takes no more shots.
  if (gameEnded || lstCannon.empty()) co_return;
  for (const engine::Ref<CannonBubbleManager>& cannon : std::vector<engine::Ref<CannonBubbleManager>>(lstCannon))
    if (cannon) cannon->Randomchance();
}

void GameplayController::MoveBooster() {
  BoosterManager* bar = booster.get();
  if (!bar) return;
  float y;
  if (CheckIOSDevices::deviceType == "iPad")
    y = -5.0f;
  else if (CheckIOSDevices::deviceType == "iphone")
    y = -4.8f;
  else
    return;
  engine::Vector3 p = bar->transform().position();
  if (bar->movingQueue)
    bar->moveTo({p.x, y, p.z}, 0.5f, engine::Vector3::zero());
  else
    bar->transform().SetPosition({p.x, y, p.z});
}

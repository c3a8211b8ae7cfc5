// Filling the lanterns: a little per popped group of the lantern's colour, at once when forced
// (a popped lantern-fill overlay, a bought fill, the lantern tutorial).
#include "bubble/Bottle.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/ui/UIImage.h"
#include "board/GameManager.h"
#include "play/GameplayController.h"
#include "services/audio/AudioClipManager.h"

void GameplayController::UpdateBottleStatus(int bubbleType, bool isForced) {
  Bottle* b = bottles.get();
  GameManager* gm = GameManager::currentInstance;
  if (const Bottle::Lantern* l = Bottle::ByColour(bubbleType); l && b && gm)
    StartSequence(FillLantern(b->*l->water, gm->*l->fill, b->*l->anim, l->active, isForced));
  Sound(&AudioClipManager::LanternFill);
}

engine::Sequence GameplayController::FillLantern(engine::Ref<engine::UIImage> water, float fill,
                                                 engine::Ref<engine::AnimationPlayer> anim, std::string animationName,
                                                 bool isForced) {
  if (!water || water->fillAmount() >= 1) co_return;
  const bool wasFull = water->fillAmount() >= 0.95f;
  if (isForced) {
    water->SetFillAmount(1);
  } else {
    // 0.005 a frame, twice as fast above 0.8; the counter runs in single precision as the level does.
    float i = 0, speed = 0.005f;
    while (i <= fill) {
      water->SetFillAmount(water->fillAmount() + speed);
      i += speed;
      if (water->fillAmount() > 0.8f) speed = 0.01f;
      co_await engine::NextFrame();
      if (!water) co_return;
    }
  }
  if (water->fillAmount() >= 0.95f && anim) anim->Play(animationName);
  if (!wasFull && water->fillAmount() >= 0.95f) Sound(&AudioClipManager::LanternFull);
}

void GameplayController::PopLanternFill(int ID, engine::Vector3 Pos) {
  Bottle* b = bottles.get();
  const Bottle::Lantern* l = Bottle::ByColour(ID);
  if (!b || !l) return;
  StartSequence(b->PopLanternFill(ID, Pos, b->*l->effect));
}

// What happens to a grid bubble's neighbours when it leaves the grid, and the death explosion.
#include <algorithm>

#include "board/BubbleBoard.h"
#include "board/BubblePrefabManager.h"
#include "board/IGameplayController.h"
#include "bubble/Bubble.h"
#include "bubble/BubbleAnim.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "rules/BubbleIds.h"
#include "services/audio/AudioClipManager.h"

namespace {

void PlayState(engine::Animator* anim, std::string_view state) {
  if (!anim) return;
  // A disabled animator would not advance the state, so it is enabled before Play.
  anim->SetEnabled(true);
  anim->Play(state);
}

}  // namespace

// Removes this bubble from its neighbours' lists only; its own linkedBubbles keeps its entries.
void Bubble::DisconnectBubble(bool isKilled) {
  // Links are found by their shared owner, which needs no locking: a drop of hundreds of bubbles
  // unlinks thousands of them.
  const std::weak_ptr<Bubble> self = engine::Ref<Bubble>(this).weak();
  auto isSelf = [&self](const engine::Ref<Bubble>& r) {
    // Two weak pointers share an owner when neither sorts before the other.
    return !r.weak().owner_before(self) && !self.owner_before(r.weak());
  };
  for (size_t i = 0; i < linkedBubbles.size(); ++i) {
    Bubble* n = linkedBubbles[i].get();
    if (!n || n == this) continue;
    auto& back = n->linkedBubbles;
    back.erase(std::remove_if(back.begin(), back.end(), isSelf), back.end());
    if (!isKilled) continue;
    // The thawed bubble takes the colour of the bubble that popped beside it.
    if (!isInSpecialList && effectID == 0 && KillID == 0 && n->FrostedState > 0 && !n->isInSpecialList &&
        !n->isBeingDefrosted)
      StartSequence(n->Defrost(Lock > 0 ? dataValue : ID));
    if (BubbleIds::IsGiftID(n->ID)) StartSequence(GetGift(n));
  }
}

engine::Sequence Bubble::Defrost(int newID) {
  engine::Ref<Bubble> self(this);
  if (FrostedState > 0) {
    // The new colour counts for the rules at once, before the ice has finished breaking.
    ID = newID;
    isBeingDefrosted = true;
    PlayState(anim.get(), "IceBreak");
    co_await engine::Wait(0.25f);
    if (!self) co_return;
    // Tested again because another thaw may have finished during the wait.
    if (FrostedState > 0) {
      int randomColour = -1;
      engine::Prefab* prefab = BubblePrefabManager::GetPrefab(newID, randomColour);
      engine::Vector3 at = transform().position() + engine::Vector3(0, 0, -0.1f);
      engine::GameObject* part = prefab && prefab->valid() ? engine::Instantiate(*prefab, at, prefab->rotation, m_transform)
                                                           : engine::GameObject::Create("Part", m_transform);
      part->transform().localScale = engine::Vector3::one();
      ShowingPart = part;
      vinePart = sunPart = firePart = waterPart = ShowingPart;
    }
  }
  FrostedState = 0;
  if (ShowingPart) {
    // Both must follow the new part, or later scaling and animations would go to the frozen
    // display.
    s_transform = &ShowingPart->transform();
    anim = ShowingPart->GetComponent<engine::Animator>();
  }
}

// Hosted by the popped bubble, since the gift itself is inactive for the 0.3 seconds before the
// board resets it.
engine::Sequence Bubble::GetGift(Bubble* b) {
  engine::Ref<Bubble> gift(b);
  b->gameObject()->SetActive(false);
  if (BubblePrefabManager* catalogue = BubblePrefabManager::_instance; catalogue && catalogue->giftExplosion.valid()) {
    engine::GameObject* burst = engine::Instantiate(catalogue->giftExplosion, b->transform().position() + engine::Vector3(0, 0, -1),
                                                    catalogue->giftExplosion.rotation);
    engine::Destroy(burst, 1.0f);
  }
  co_await engine::Wait(0.3f);
  if (!gift) co_return;
  gift->gameObject()->SetActive(true);
  IGameplayController* gc = IGameplayController::Instance;
  if (gc && gc->_bubbleBoard) gc->_bubbleBoard->ResetGiftBubble(gift.get());
}

engine::Sequence Bubble::ActiveDeath() {
  PlayState(anim.get(), "DeathExplose");
  if (AudioClipManager::instance) AudioClipManager::instance->DeathHit();
  co_await engine::Wait(0.8f);
  IGameplayController* gc = IGameplayController::Instance;
  // Checked after the wait, so if two death bubbles go off together, the first sets the flag and
  // the second announces nothing. No member of the bubble is used from here on.
  if (gc && !gc->gameEnded) {
    gc->gameEnded = true;
    gc->AnnounceDefeated();
  }
}

#include "bubble/BoosterManager.h"
#include "rules/BubbleIds.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& obj, bool active) {
  if (obj) obj->SetActive(active);
}

}  // namespace

void BoosterManager::SetActiveAntiBooster(int type) {
  switch (type) {
    case BubbleIds::DEATH:
      Show(dragonBubble, false);
      Show(antiDeath, true);
      break;
    case BubbleIds::SUB_ZAVIRUZ:
      Show(dragonBubble, false);
      Show(antiZaviruz, true);
      break;
    case BubbleIds::LANTERN_DRAIN:
      Show(dragonBubble, false);
      Show(antiLaternDrain, true);
      break;
    default:
      Show(antiZaviruz, false);
      Show(antiDeath, false);
      Show(antiLaternDrain, false);
      Show(dragonBubble, true);
      break;
  }
}

/*
 * Switches the fourth booster slot between the dragon bubble and a guard chosen by hazard type,
 * skipping references that are empty.
 */
#include "bubble/BoosterManager.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& obj, bool active) {
  if (obj) obj->SetActive(active);
}

}  // namespace

void BoosterManager::SetActiveAntiBooster(int type) {
  switch (type) {
    case 13:
      Show(dragonBubble, false);
      Show(antiDeath, true);
      break;
    case 14:
      Show(dragonBubble, false);
      Show(antiZaviruz, true);
      break;
    case 64:
      Show(dragonBubble, false);
      Show(antiLaternDrain, true);
      break;
    default:
      // Other types clear the three guards first, which undoes an earlier hazard call.
      Show(antiZaviruz, false);
      Show(antiDeath, false);
      Show(antiLaternDrain, false);
      Show(dragonBubble, true);
      break;
  }
}

/*
 * Forwards sprite, order and visibility changes to the object's own SpriteRenderer, and does
 * nothing when the object or renderer is missing.
 */
#include "bubble/BubbleDisplay.h"

#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace BubbleDisplay {

void SetSprite(engine::GameObject* obj, std::string_view art) {
  // An empty art name leaves the current sprite in place.
  if (!obj || art.empty()) return;
  if (auto* r = obj->GetComponent<engine::SpriteRenderer>()) r->SetSprite(art);
}

void SetSortingOrder(engine::GameObject* obj, int order) {
  if (!obj) return;
  if (auto* r = obj->GetComponent<engine::SpriteRenderer>()) r->sortingOrder = order;
}

void SetRendererEnabled(engine::GameObject* obj, bool enabled) {
  if (!obj) return;
  if (auto* r = obj->GetComponent<engine::SpriteRenderer>()) r->SetEnabled(enabled);
}

}  // namespace BubbleDisplay

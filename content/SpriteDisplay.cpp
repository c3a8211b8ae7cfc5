#include "content/SpriteDisplay.h"

#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace content {

// Bubble art is a 128 x 128 view box; at scale 1 a display is 0.6 world units across, so the
// board scale BUBBLE_SCALE (= BUBBLE_RADIUS / 0.6) makes it exactly one cell wide.
void AddSprite(engine::GameObject& obj, std::string_view art, int sortingOrder) {
  auto* r = obj.AddComponent<engine::SpriteRenderer>();
  r->SetSprite(art);
  r->size = {0.6f, 0.6f};
  r->sortingOrder = sortingOrder;
}

}  // namespace content

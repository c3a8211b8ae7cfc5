#include "bubble/BubbleDisplay.h"

#include "engine/GameObject.h"

namespace BubbleDisplay {

// Renderers arrive with the presentation layer; until then the displays are bare scene objects.
void SetSprite(engine::GameObject*, std::string_view) {}
void SetSortingOrder(engine::GameObject*, int) {}
void SetRendererEnabled(engine::GameObject*, bool) {}

}  // namespace BubbleDisplay

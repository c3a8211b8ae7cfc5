#pragma once
// The few things a bubble changes on its displays' renderers, kept in one place.
#include <string_view>

namespace engine {
class GameObject;
}

namespace BubbleDisplay {

// Shows the sprite of an art resource ("art/bubble_red") on the object's own renderer.
void SetSprite(engine::GameObject* obj, std::string_view art);
void SetSortingOrder(engine::GameObject* obj, int order);
void SetRendererEnabled(engine::GameObject* obj, bool enabled);

}  // namespace BubbleDisplay

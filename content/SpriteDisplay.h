#pragma once
// Puts a sprite of an art resource on a template's object.
#include <string_view>

namespace engine {
class GameObject;
}

namespace content {

void AddSprite(engine::GameObject& obj, std::string_view art, int sortingOrder = 0);

}  // namespace content

#include "content/SpriteDisplay.h"

#include "engine/GameObject.h"

namespace content {

// Renderers arrive with the presentation layer; until then a display is a bare object.
void AddSprite(engine::GameObject&, std::string_view, int) {}

}  // namespace content

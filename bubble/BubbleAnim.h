#pragma once
// Plays a named animation state on a bubble's display. Displays without their own animation take
// the shared bubble clips (data/anim/bubble.json).
#include <string_view>

namespace engine {
class GameObject;
}

namespace BubbleAnim {

// True when the state was found and started.
bool Play(engine::GameObject* display, std::string_view state);

}  // namespace BubbleAnim

#pragma once
// The small circle collider the shooter puts on a bubble whose aimed path meets a bumper.
#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace BumperProbe {

// Whether the bubble carries the probe and the probe contains the point.
bool Contains(engine::GameObject* bubble, engine::Vector3 point);
void Remove(engine::GameObject* bubble);

}  // namespace BumperProbe

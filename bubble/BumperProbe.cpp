#include "bubble/BumperProbe.h"

#include "engine/GameObject.h"

namespace BumperProbe {

// Colliders arrive with the physics layer; until then no bubble carries a probe.
bool Contains(engine::GameObject*, engine::Vector3) { return false; }
void Remove(engine::GameObject*) {}

}  // namespace BumperProbe

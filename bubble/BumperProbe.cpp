/*
 * Looks the circle collider up afresh on each call, so a null bubble or one without the collider
 * gives false or leaves nothing to remove.
 */
#include "bubble/BumperProbe.h"

#include "engine/GameObject.h"
#include "engine/physics/CircleCollider2D.h"

namespace BumperProbe {

bool Contains(engine::GameObject* bubble, engine::Vector3 point) {
  auto* probe = bubble ? bubble->GetComponent<engine::CircleCollider2D>() : nullptr;
  return probe && probe->OverlapPoint(point.xy());
}

void Remove(engine::GameObject* bubble) {
  if (auto* probe = bubble ? bubble->GetComponent<engine::CircleCollider2D>() : nullptr) engine::Destroy(probe);
}

}  // namespace BumperProbe

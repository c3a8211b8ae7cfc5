/*
 * Builds the Box2D circle; a new radius waits for the next Sync.
 */
#include "engine/physics/CircleCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace engine {

void CircleCollider2D::SetRadius(float r) {
  if (r == radius_) return;
  radius_ = r;
  Rebuild();
}

void CircleCollider2D::MakeShape(float sx, float sy, Vector2 center, b2Shape*& out) const {
  auto* c = new b2CircleShape();
  c->m_p.Set(center.x, center.y);
  // A circle cannot stretch, so the larger scale wins: radius 0.5 at scale 2 by 1 gives 1.
  c->m_radius = std::max(1e-4f, radius_ * std::max(sx, sy));
  out = c;
}

}  // namespace engine

/*
 * Builds the Box2D polygon for a box; a new size only marks the shape stale until the next Sync.
 */
#include "engine/physics/BoxCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace engine {

void BoxCollider2D::SetSize(Vector2 s) {
  if (s == size_) return;
  size_ = s;
  Rebuild();
}

void BoxCollider2D::MakeShape(float sx, float sy, Vector2 center, b2Shape*& out) const {
  auto* p = new b2PolygonShape();
  // SetAsBox takes half extents, so width 2 at scale 3 passes 3; the floor avoids a degenerate
  // polygon.
  p->SetAsBox(std::max(1e-4f, size_.x * sx * 0.5f), std::max(1e-4f, size_.y * sy * 0.5f), b2Vec2(center.x, center.y), 0);
  out = p;
}

}  // namespace engine

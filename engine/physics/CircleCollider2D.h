/*
 * A circle collider whose radius is in local units and grows with the larger of the object's two
 * scales.
 */
#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  CircleCollider2D() = default;
  explicit CircleCollider2D(float r, Vector2 o = {}) : radius_(r) { SetOffset(o); }

  float radius() const { return radius_; }
  void SetRadius(float r);

 protected:
  // The new shape in out belongs to the caller.
  void MakeShape(float scaleX, float scaleY, Vector2 center, b2Shape*& out) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine

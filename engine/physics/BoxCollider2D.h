/*
 * A box collider, 1 by 1 unless set, whose size is in local units and is multiplied by the
 * object's scale.
 */
#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  BoxCollider2D() = default;
  explicit BoxCollider2D(Vector2 s, Vector2 o = {}) : size_(s) { SetOffset(o); }

  Vector2 size() const { return size_; }
  void SetSize(Vector2 s);

 protected:
  // The caller takes ownership of the shape in out.
  void MakeShape(float scaleX, float scaleY, Vector2 center, b2Shape*& out) const override;

 private:
  Vector2 size_{1, 1};
};

}  // namespace engine

#pragma once
// The base of 2D colliders: a shape on the nearest Rigidbody2D up the tree, or on a static body of
// its own. Queries (Physics2D) see only colliders of active, enabled objects.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/physics/PoseStamp.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace engine {

class Rigidbody2D;

class Collider2D : public Component {
 public:
  Collider2D();
  ~Collider2D() override;

  Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 o);
  bool isTrigger = false;

  Rigidbody2D* attachedRigidbody() const;
  // True when the world point lies inside the shape.
  bool OverlapPoint(Vector2 world) const;

  void OnEnable() override;
  void OnDisable() override;

  // Physics internals: keep the fixture matching the object (body, pose, scale).
  void Sync();
  b2Fixture* fixture() const { return fixture_; }
  void ForgetBody(b2Body* body);  // the body is going away with its fixtures
  unsigned serial() const { return serial_; }

 protected:
  virtual void MakeShape(float scaleX, float scaleY, Vector2 center, b2Shape*& out) const = 0;
  void Rebuild() { dirty_ = true; }

 private:
  void DestroyFixture();
  Rigidbody2D* FindRigidbody();
  b2Fixture* fixture_ = nullptr;
  // The rigidbody found last time, valid while no rigidbody came or went and the tree's root is the same.
  Rigidbody2D* rbCache_ = nullptr;
  unsigned rbEpoch_ = 0;
  const Transform* rootCache_ = nullptr;
  PoseStamp stamp_;
  b2Body* ownBody_ = nullptr;  // static body when no rigidbody carries the collider
  b2Body* onBody_ = nullptr;
  Vector2 offset_;
  Vector2 builtScale_;
  Vector3 builtLocal_;
  bool dirty_ = true;
  unsigned serial_;
};

}  // namespace engine

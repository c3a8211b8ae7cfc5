/*
 * Keeps one Box2D fixture in step with a game object. Setters and OnEnable only mark the collider
 * dirty; Sync does the work, choosing the body of the rigidbody found up the tree or a static body
 * of its own, and rebuilding the fixture when the body, scale, place on the body or shape has
 * changed. onBody_ is the body that holds fixture_, so the two are set and cleared together.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Collider2D::Collider2D() : serial_(NextSerial()) {
  Registry<Collider2D>::Add(this);
  Physics2D::EnsureInstalled();
}

Collider2D::~Collider2D() {
  // The object may be gone already: only the physics side is touched here.
  if (fixture_ && onBody_) onBody_->DestroyFixture(fixture_);
  fixture_ = nullptr;
  if (ownBody_) Physics2D::world().DestroyBody(ownBody_);
  Registry<Collider2D>::Remove(this);
}

void Collider2D::SetOffset(Vector2 o) {
  if (o == offset_) return;
  offset_ = o;
  dirty_ = true;
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  if (!gameObject()) return nullptr;
  Rigidbody2D* rb = gameObject()->GetComponentInParent<Rigidbody2D>();
  return rb && rb->isActiveAndEnabled() ? rb : nullptr;
}

Rigidbody2D* Collider2D::FindRigidbody() {
  const Transform* root = &transform();
  while (root->parent()) root = root->parent();
  // The destructor of a rigidbody raises the epoch, so a stale rbCache_ is replaced here before it
  // is dereferenced below.
  if (rbEpoch_ != Rigidbody2D::epoch() || rootCache_ != root) {
    rbCache_ = attachedRigidbody();
    rbEpoch_ = Rigidbody2D::epoch();
    rootCache_ = root;
  }
  return rbCache_ && rbCache_->isActiveAndEnabled() ? rbCache_ : nullptr;
}

void Collider2D::OnEnable() {
  dirty_ = true;
  stamp_.Invalidate();
}
void Collider2D::OnDisable() { DestroyFixture(); }

// Called before a rigidbody destroys its body, which frees the fixtures with it; a pointer kept
// here would dangle.
void Collider2D::ForgetBody(b2Body* body) {
  if (onBody_ != body) return;
  fixture_ = nullptr;
  onBody_ = nullptr;
  dirty_ = true;
}

void Collider2D::DestroyFixture() {
  if (fixture_ && onBody_) {
    onBody_->DestroyFixture(fixture_);
    // Box2D recomputes a body's mass when a fixture goes, so the rigidbody has to put its own mass
    // back.
    if (onBody_ != ownBody_)
      if (Rigidbody2D* rb = attachedRigidbody(); rb && rb->body() == onBody_) rb->RefreshMass();
  }
  fixture_ = nullptr;
  onBody_ = nullptr;
  if (ownBody_) Physics2D::world().DestroyBody(ownBody_);
  ownBody_ = nullptr;
}

void Collider2D::Sync() {
  Rigidbody2D* rb = FindRigidbody();
  b2Body* want = rb ? rb->body() : nullptr;
  // Same records the pose as it compares, so call it once per Sync: a second call would report no
  // movement.
  bool unmoved = stamp_.Same(transform());
  if (unmoved && !dirty_ && fixture_ && onBody_ && onBody_ == (want ? want : ownBody_)) return;
  Transform& t = transform();
  Vector3 pos = t.position();
  float angle = t.eulerAngles().z * Mathf::Deg2Rad;
  if (!want) {
    if (!ownBody_) {
      b2BodyDef def;
      def.type = b2_staticBody;
      def.position.Set(pos.x, pos.y);
      def.angle = angle;
      ownBody_ = Physics2D::world().CreateBody(&def);
    } else {
      b2Vec2 p = ownBody_->GetPosition();
      if (p.x != pos.x || p.y != pos.y || ownBody_->GetAngle() != angle) ownBody_->SetTransform(b2Vec2(pos.x, pos.y), angle);
    }
    want = ownBody_;
  } else if (ownBody_) {
    // Destroying the static body frees its fixture too, so the pointers are dropped first and the
    // fixture is not destroyed twice below.
    if (fixture_ && onBody_ == ownBody_) fixture_ = nullptr;
    if (onBody_ == ownBody_) onBody_ = nullptr;
    Physics2D::world().DestroyBody(ownBody_);
    ownBody_ = nullptr;
  }
  Vector3 s = t.lossyScale();
  // A mirrored object has a negative scale, which MakeShape would clamp to a nearly empty shape.
  Vector2 scale{std::fabs(s.x), std::fabs(s.y)};
  // Here want differs from ownBody_ only if a rigidbody was found, so rb is not null. A child can
  // shift on the body at an unchanged scale, hence the extra comparison of its local position.
  bool childOfBody = want != ownBody_ && rb->gameObject() != gameObject();
  if (!dirty_ && fixture_ && onBody_ == want && scale == builtScale_ && (!childOfBody || t.localPosition == builtLocal_)) return;

  if (fixture_ && onBody_) onBody_->DestroyFixture(fixture_);
  fixture_ = nullptr;
  // The shape's centre in the body's frame: the offset scaled, then moved by the object's place on the body.
  b2Vec2 center(offset_.x * scale.x, offset_.y * scale.y);
  if (childOfBody) {
    Vector3 wc = t.TransformPoint({offset_.x, offset_.y, 0});
    center = want->GetLocalPoint(b2Vec2(wc.x, wc.y));
  }
  b2Shape* shape = nullptr;
  MakeShape(scale.x, scale.y, {center.x, center.y}, shape);
  if (!shape) return;
  b2FixtureDef def;
  def.shape = shape;
  def.density = 1;
  def.friction = 0.4f;
  def.isSensor = isTrigger;
  // Physics2D reads this pointer back to get from a fixture to its collider.
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  fixture_ = want->CreateFixture(&def);
  // CreateFixture clones the shape, so this copy is still ours to delete.
  delete shape;
  onBody_ = want;
  builtScale_ = scale;
  builtLocal_ = t.localPosition;
  dirty_ = false;
  // Adding the fixture made Box2D derive the mass from area and density; this restores the
  // rigidbody's set mass.
  if (rb && want == rb->body()) rb->RefreshMass();
}

bool Collider2D::OverlapPoint(Vector2 world) const {
  // Syncs first so the test sees a pose that code set since the last step.
  const_cast<Collider2D*>(this)->Sync();
  return fixture_ && fixture_->TestPoint(b2Vec2(world.x, world.y));
}

}  // namespace engine

/*
 * Ties a game object to a Box2D body, created in OnEnable and destroyed in OnDisable. Settings
 * live in fields and are passed on while a body exists; velocity is saved when the body goes and
 * restored with the next one. PullTransform moves the body to its object before a step, and
 * PushTransform writes the simulated pose back after it. Angles are in degrees here and in radians
 * inside Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace engine {
namespace {
b2BodyType ToB2(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Dynamic: return b2_dynamicBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
  }
  return b2_dynamicBody;
}
// Raised when a rigidbody is created, destroyed, enabled or disabled, which tells colliders to
// search again. It starts at 1 so that it differs from a new collider's 0.
unsigned g_epoch = 1;
}  // namespace

unsigned Rigidbody2D::epoch() { return g_epoch; }

Rigidbody2D::Rigidbody2D() {
  ++g_epoch;
  Registry<Rigidbody2D>::Add(this);
  Physics2D::EnsureInstalled();
}

Rigidbody2D::~Rigidbody2D() {
  ++g_epoch;
  DestroyBody();
  Registry<Rigidbody2D>::Remove(this);
}

void Rigidbody2D::OnEnable() {
  ++g_epoch;
  CreateBody();
}
void Rigidbody2D::OnDisable() {
  ++g_epoch;
  DestroyBody();
}

void Rigidbody2D::CreateBody() {
  // Both OnEnable and PullTransform come here, so a second call must not make a second body.
  if (body_) return;
  b2BodyDef def;
  def.type = ToB2(type_);
  Vector3 p = transform().position();
  def.position.Set(p.x, p.y);
  def.angle = transform().eulerAngles().z * Mathf::Deg2Rad;
  def.gravityScale = gravityScale_;
  def.angularDamping = angularDrag_;
  def.linearDamping = drag_;
  def.fixedRotation = freezeRotation_;
  def.linearVelocity.Set(pendingVelocity_.x, pendingVelocity_.y);
  def.angularVelocity = pendingAngular_ * Mathf::Deg2Rad;
  body_ = Physics2D::world().CreateBody(&def);
  // Recording the starting pose keeps the next PullTransform from seeing it as a move.
  lastPos_ = {p.x, p.y};
  lastAngle_ = transform().eulerAngles().z;
  // A body with no shape still needs a mass to fall.
  b2MassData md{mass_, b2Vec2(0, 0), mass_ * 0.1f};
  if (type_ == RigidbodyType2D::Dynamic) body_->SetMassData(&md);
}

void Rigidbody2D::DestroyBody() {
  if (!body_) return;
  // velocity() and angularVelocity() read the live body, so they must be saved before it is
  // destroyed.
  pendingVelocity_ = velocity();
  pendingAngular_ = angularVelocity();
  // Colliders drop their fixture pointers before the body frees the fixtures, and become dirty so
  // that a later Sync builds new ones.
  for (Collider2D* c : Registry<Collider2D>::all()) c->ForgetBody(body_);
  Physics2D::world().DestroyBody(body_);
  body_ = nullptr;
}

void Rigidbody2D::RefreshMass() {
  if (!body_ || type_ != RigidbodyType2D::Dynamic) return;
  // Box2D first derives mass, centre and inertia from the shapes, then the result is scaled to
  // mass_. If the shapes weigh 4 and mass_ is 2, k is 0.5: the inertia halves and the centre
  // stays.
  body_->ResetMassData();
  b2MassData md;
  body_->GetMassData(&md);
  if (md.mass > 0) {
    float k = mass_ / md.mass;
    md.mass = mass_;
    md.I *= k;
  } else {
    // With no mass from shapes there is nothing to scale, so CreateBody's fallback values apply.
    md = {mass_, b2Vec2(0, 0), mass_ * 0.1f};
  }
  body_->SetMassData(&md);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D t) {
  if (t == type_) return;
  type_ = t;
  if (body_) {
    body_->SetType(ToB2(t));
    // Changing the type makes Box2D recompute the mass from the shapes, so it is set again.
    RefreshMass();
  }
}

void Rigidbody2D::SetGravityScale(float s) {
  gravityScale_ = s;
  if (body_) body_->SetGravityScale(s);
}
void Rigidbody2D::SetAngularDrag(float d) {
  angularDrag_ = d;
  if (body_) body_->SetAngularDamping(d);
}
void Rigidbody2D::SetDrag(float d) {
  drag_ = d;
  if (body_) body_->SetLinearDamping(d);
}
void Rigidbody2D::SetMass(float m) {
  // The floor keeps AddForce from dividing by zero. A NaN fails the comparison and also becomes
  // 1e-4.
  mass_ = m > 1e-4f ? m : 1e-4f;
  RefreshMass();
}
void Rigidbody2D::SetFreezeRotation(bool f) {
  freezeRotation_ = f;
  if (body_) body_->SetFixedRotation(f);
}

Vector2 Rigidbody2D::velocity() const {
  if (!body_) return pendingVelocity_;
  b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}
void Rigidbody2D::SetVelocity(Vector2 v) {
  // Kept even without a body, so a velocity set while disabled takes effect when the body is
  // created.
  pendingVelocity_ = v;
  if (body_) body_->SetLinearVelocity(b2Vec2(v.x, v.y));
}
float Rigidbody2D::angularVelocity() const { return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : pendingAngular_; }
void Rigidbody2D::SetAngularVelocity(float d) {
  pendingAngular_ = d;
  if (body_) body_->SetAngularVelocity(d * Mathf::Deg2Rad);
}

void Rigidbody2D::AddForce(Vector2 f, ForceMode2D mode) {
  // A plain force acts over a step, so without a body it is dropped. An impulse of 6 at mass 2
  // adds 3 to the pending velocity.
  if (!body_) {
    // Before the body exists an impulse still has to count.
    if (mode == ForceMode2D::Impulse) pendingVelocity_ += f / mass_;
    return;
  }
  if (mode == ForceMode2D::Impulse)
    body_->ApplyLinearImpulseToCenter(b2Vec2(f.x, f.y), true);
  else
    body_->ApplyForceToCenter(b2Vec2(f.x, f.y), true);
}

void Rigidbody2D::AddTorque(float t, ForceMode2D mode) {
  if (!body_) return;
  if (mode == ForceMode2D::Impulse)
    body_->ApplyAngularImpulse(t, true);
  else
    body_->ApplyTorque(t, true);
}

void Rigidbody2D::Sleep() {
  if (body_) body_->SetAwake(false);
}
void Rigidbody2D::WakeUp() {
  if (body_) body_->SetAwake(true);
}

void Rigidbody2D::PullTransform() {
  if (!body_) CreateBody();
  if (stamp_.Same(transform())) return;
  Vector3 p = transform().position();
  float a = transform().eulerAngles().z;
  // After a push the stamp differs although no code moved the object. If the body fell from 5 to
  // 4.9, lastPos_ already holds 4.9, so the pull stops here and leaves the body alone.
  if (p.x == lastPos_.x && p.y == lastPos_.y && a == lastAngle_) return;
  body_->SetTransform(b2Vec2(p.x, p.y), a * Mathf::Deg2Rad);
  // SetTransform does not wake a sleeping body, which would then hang at its new place.
  body_->SetAwake(true);
  lastPos_ = {p.x, p.y};
  lastAngle_ = a;
}

void Rigidbody2D::PushTransform() {
  // A sleeping body has not moved, so its object is left untouched.
  if (!body_ || type_ == RigidbodyType2D::Static || !body_->IsAwake()) return;
  b2Vec2 p = body_->GetPosition();
  Vector3 cur = transform().position();
  // Box2D has no depth, so the object keeps its own z.
  transform().SetPosition({p.x, p.y, cur.z});
  if (!freezeRotation_) {
    Vector3 e = transform().eulerAngles();
    transform().SetEulerAngles({e.x, e.y, body_->GetAngle() * Mathf::Rad2Deg});
  }
  // Read back instead of copied from the body: going through the parent and degrees can round, and
  // PullTransform compares for exact equality.
  Vector3 now = transform().position();
  lastPos_ = {now.x, now.y};
  lastAngle_ = transform().eulerAngles().z;
}

}  // namespace engine

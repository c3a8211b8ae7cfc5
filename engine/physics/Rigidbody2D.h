#pragma once
// A Box2D body moving its object. Dynamic bodies fall and take forces; kinematic ones move by their
// velocity or by code. The physics phase writes the body's pose back into the transform; moving the
// transform from code moves the body.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/physics/PoseStamp.h"

class b2Body;

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
 public:
  Rigidbody2D();
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return type_; }
  void SetBodyType(RigidbodyType2D t);
  bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }
  void SetKinematic(bool k) { SetBodyType(k ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }

  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float s);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float d);
  float drag() const { return drag_; }
  void SetDrag(float d);
  float mass() const { return mass_; }
  void SetMass(float m);
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool f);

  Vector2 velocity() const;
  void SetVelocity(Vector2 v);
  float angularVelocity() const;  // degrees per second
  void SetAngularVelocity(float degPerSecond);
  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
  void Sleep();
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;

  // Physics internals.
  // Changes whenever a rigidbody is made, freed, enabled or disabled (colliders cache their body).
  static unsigned epoch();
  b2Body* body() const { return body_; }
  void PullTransform();  // body pose from the transform when code moved the object
  void PushTransform();  // transform from the body after a step
  void RefreshMass();    // after its shapes change

 private:
  void CreateBody();
  void DestroyBody();
  b2Body* body_ = nullptr;
  RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
  float gravityScale_ = 1, angularDrag_ = 0.05f, drag_ = 0, mass_ = 1;
  bool freezeRotation_ = false;
  Vector2 pendingVelocity_;
  float pendingAngular_ = 0;
  Vector2 lastPos_;
  float lastAngle_ = 0;
  PoseStamp stamp_;
};

}  // namespace engine

#pragma once
// The 2D physics world (Box2D) and its queries. Bodies step once per tick in the physics phase.
// Two dynamic bodies never collide with each other (falling bubbles pass through one another);
// they still collide with static and kinematic colliders unless their layers ignore each other.
#include <vector>

#include "engine/Math.h"

class b2World;

namespace engine {

class Collider2D;

class Physics2D {
 public:
  static Vector2 gravity();
  static void SetGravity(Vector2 g);

  // The first (oldest) collider containing the point, or null. layerMask has bit (1 << layer) set
  // for the object layers to consider.
  static Collider2D* OverlapPoint(Vector2 point, int layerMask = -1);
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = -1);
  static Collider2D* OverlapCircle(Vector2 center, float radius, int layerMask = -1);
  static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, int layerMask = -1);

  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);
  // Default gravity and no ignored layer pairs.
  static void ResetSettings();

  // Moves every body to where code put its object (queries do this themselves).
  static void SyncTransforms();
  static void Step(float dt);
  static void EnsureInstalled();
  static b2World& world();
};

}  // namespace engine

/*
 * Owns the single Box2D world, steps it once per physics phase and answers which colliders touch a
 * point or a circle. Object poses flow into the bodies before each step or query, and flow back to
 * the objects after a step. Queries share one path: a coarse box search, then filters for enabled
 * state and layer, then an exact shape test. The layer matrix affects contacts in the simulation,
 * while queries use their own mask.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

// One row per layer, one bit per other layer. The matrix is kept symmetric, so a lookup may take
// the two layers in either order.
std::array<unsigned, 32>& IgnoreMatrix() {
  static std::array<unsigned, 32> m{};
  return m;
}

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

class Filter : public b2ContactFilter {
 public:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    // This comes before the layer check, so no layer setting can make two dynamic bodies collide.
    if (a->GetBody()->GetType() == b2_dynamicBody && b->GetBody()->GetType() == b2_dynamicBody) return false;
    Collider2D* ca = ColliderOf(a);
    Collider2D* cb = ColliderOf(b);
    if (!ca || !cb) return true;
    return !Physics2D::GetIgnoreLayerCollision(ca->gameObject()->layer, cb->gameObject()->layer);
  }
};

bool InMask(Collider2D* c, int mask) { return (mask & (1 << (c->gameObject()->layer & 31))) != 0; }

template <class Test>
std::vector<Collider2D*> Query(b2AABB box, int mask, Test&& test) {
  // Without this, a query made after code moved an object would search its old place.
  Physics2D::SyncTransforms();
  struct Callback : b2QueryCallback {
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
      found.push_back(f);
      return true;
    }
  } cb;
  Physics2D::world().QueryAABB(&cb, box);
  std::vector<Collider2D*> out;
  for (b2Fixture* f : cb.found) {
    Collider2D* c = ColliderOf(f);
    if (!c || !c->isActiveAndEnabled() || !InMask(c, mask) || !test(f)) continue;
    // Box2D reports a fixture once per child shape whose box is hit, so the same collider can come
    // up more than once.
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
  }
  // Oldest first, so the answer does not depend on the broad phase's tree.
  std::sort(out.begin(), out.end(), [](Collider2D* a, Collider2D* b) { return a->serial() < b->serial(); });
  return out;
}

}  // namespace

constexpr float kDefaultGravityY = -9.81f;

b2World& Physics2D::world() {
  static b2World* w = [] {
    auto* world = new b2World(b2Vec2(0, kDefaultGravityY));
    // Box2D keeps only the pointer, so the filter must live as long as the world, which is never
    // deleted.
    static Filter filter;
    world->SetContactFilter(&filter);
    return world;
  }();
  return *w;
}

Vector2 Physics2D::gravity() {
  b2Vec2 g = world().GetGravity();
  return {g.x, g.y};
}
void Physics2D::SetGravity(Vector2 g) { world().SetGravity(b2Vec2(g.x, g.y)); }

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  a &= 31;
  b &= 31;
  auto& m = IgnoreMatrix();
  if (ignore) {
    // Both rows are written to keep the matrix symmetric. Ignoring layers 3 and 5 sets bit 5 in
    // row 3 and bit 3 in row 5.
    m[a] |= 1u << b;
    m[b] |= 1u << a;
  } else {
    m[a] &= ~(1u << b);
    m[b] &= ~(1u << a);
  }
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) { return (IgnoreMatrix()[a & 31] >> (b & 31)) & 1u; }

void Physics2D::ResetSettings() {
  SetGravity({0, kDefaultGravityY});
  IgnoreMatrix().fill(0);
}

// Bodies take their objects' poses first, so colliders then sync against bodies that are already
// in place.
void Physics2D::SyncTransforms() {
  for (Rigidbody2D* rb : Registry<Rigidbody2D>::all())
    if (rb->isActiveAndEnabled()) rb->PullTransform();
  auto& colliders = Registry<Collider2D>::all();
  for (size_t i = 0; i < colliders.size(); ++i)
    if (colliders[i]->isActiveAndEnabled()) colliders[i]->Sync();
}

void Physics2D::Step(float dt) {
  if (Registry<Rigidbody2D>::all().empty() && Registry<Collider2D>::all().empty()) return;
  SyncTransforms();
  // With time stopped the bodies still follow their objects, but nothing is simulated or written
  // back.
  if (dt <= 0) return;
  // 8 velocity and 3 position iterations of the solver.
  world().Step(dt, 8, 3);
  for (Rigidbody2D* rb : Registry<Rigidbody2D>::all())
    if (rb->isActiveAndEnabled()) rb->PushTransform();
}

void Physics2D::EnsureInstalled() {
  // A second hook would step the world twice per tick.
  static bool installed = false;
  if (installed) return;
  installed = true;
  Engine::AddHook(Phase::Physics, [] { Step(Time::deltaTime()); });
}

Collider2D* Physics2D::OverlapPoint(Vector2 p, int mask) {
  auto all = OverlapPointAll(p, mask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 p, int mask) {
  b2Vec2 v(p.x, p.y);
  b2AABB box;
  // The tiny box only finds candidates; TestPoint then decides on the exact shape.
  box.lowerBound = v - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = v + b2Vec2(1e-4f, 1e-4f);
  return Query(box, mask, [v](b2Fixture* f) { return f->TestPoint(v); });
}

Collider2D* Physics2D::OverlapCircle(Vector2 c, float r, int mask) {
  auto all = OverlapCircleAll(c, r, mask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 c, float r, int mask) {
  b2CircleShape circle;
  circle.m_p.Set(c.x, c.y);
  circle.m_radius = std::max(r, 0.0f);
  b2AABB box;
  box.lowerBound = b2Vec2(c.x - r, c.y - r);
  box.upperBound = b2Vec2(c.x + r, c.y + r);
  b2Transform identity;
  identity.SetIdentity();
  return Query(box, mask, [&](b2Fixture* f) {
    // The circle is already in world coordinates and takes the identity transform, while the
    // fixture's shape is local to its body and needs the body's transform.
    return b2TestOverlap(&circle, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform());
  });
}

}  // namespace engine

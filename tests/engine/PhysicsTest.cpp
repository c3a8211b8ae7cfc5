/*
 * Builds small scenes of colliders and bodies and compares point and circle queries, or positions
 * after some simulated frames, with values worked out by hand. The fixture's helpers create one
 * object per call, each in its own Build, and return it so that a test can move, scale or hide it
 * afterwards. Simulation tests add a Rigidbody2D themselves; the helpers add a collider only.
 * Sixty frames stand for one second.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Harness.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

struct PhysicsTest : ::testing::Test {
  Harness h;
  GameObject* Circle(const char* name, Vector3 pos, float r, Vector2 offset = {}) {
    GameObject* go = nullptr;
    h.Build([&] {
      go = GameObject::Create(name);
      go->transform().localPosition = pos;
      go->AddComponent<CircleCollider2D>(r, offset);
    });
    return go;
  }
  GameObject* Box(const char* name, Vector3 pos, Vector2 size, float angle = 0) {
    GameObject* go = nullptr;
    h.Build([&] {
      go = GameObject::Create(name);
      go->transform().localPosition = pos;
      go->transform().localEulerAngles = {0, 0, angle};
      go->AddComponent<BoxCollider2D>(size);
    });
    return go;
  }
  // Turns a miss into an empty string so that hits and misses compare alike. The pointer refers to
  // the object's own name, so use it before the object is renamed or destroyed.
  static const char* NameAt(Vector2 p) {
    Collider2D* c = Physics2D::OverlapPoint(p);
    return c ? c->gameObject()->name.c_str() : "";
  }
};

TEST_F(PhysicsTest, OverlapQueriesFindCollidersWhereTheyAre) {
  Circle("a", {0, 0, 0}, 0.5f);
  Circle("b", {2, 0, 0}, 0.5f, {0, 1});  // its circle sits at (2, 1)
  auto* scaled = Circle("c", {-2, 0, 0}, 0.5f);
  // Scaled after the collider was added: the radius becomes 0.5 * 2 = 1, so the circle covers x -3
  // to -1 and the point at -2.9 hits.
  scaled->transform().localScale = {2, 2, 1};
  // Turned by 90 degrees, the bar covers x -0.1 to 0.1 and y 1 to 5. The point (0, 4.9) therefore
  // hits, while (1.9, 3) would hit only an unturned bar.
  Box("wall", {0, 3, 0}, {4, 0.2f}, 90);  // a vertical bar through (0, 3)
  struct Case {
    Vector2 at;
    const char* want;
  };
  const Case points[] = {{{0.4f, 0}, "a"},  {{0.6f, 0}, ""},   {{2, 1.4f}, "b"}, {{2, 0}, ""},
                         {{-2.9f, 0}, "c"}, {{0, 4.9f}, "wall"}, {{1.9f, 3}, ""}};
  for (const Case& c : points) EXPECT_STREQ(NameAt(c.at), c.want) << c.at.x << "," << c.at.y;

  // The query circle reaches left to x = 0.4, past the edge of "a" at 0.5, though its centre lies
  // outside.
  EXPECT_EQ(Physics2D::OverlapCircle({0.9f, 0}, 0.5f)->gameObject()->name, "a");
  EXPECT_EQ(Physics2D::OverlapCircle({1.1f, -1}, 0.3f), nullptr);
  // Both circles are about 1.12 away, within the summed radii of 1.5. The wall's nearest corner,
  // (0.1, 1), is about 1.03 away and just misses.
  auto all = Physics2D::OverlapCircleAll({1, 0.5f}, 1.0f);
  ASSERT_EQ(all.size(), 2u);  // oldest first
  EXPECT_EQ(all[0]->gameObject()->name, "a");
  EXPECT_EQ(all[1]->gameObject()->name, "b");
}

TEST_F(PhysicsTest, QueriesFollowMovedHiddenAndRemovedObjects) {
  auto* a = Circle("a", {0, 0, 0}, 0.5f);
  EXPECT_STREQ(NameAt({0, 0}), "a");
  a->transform().localPosition = {5, 5, 0};  // moved by code, no step between
  EXPECT_STREQ(NameAt({0, 0}), "");
  EXPECT_STREQ(NameAt({5, 5}), "a");
  a->SetActive(false);
  EXPECT_STREQ(NameAt({5, 5}), "");
  a->SetActive(true);
  EXPECT_STREQ(NameAt({5, 5}), "a");
  a->GetComponent<CircleCollider2D>()->SetRadius(2);
  // The point is 1.5 from the centre, so it hits only if the new radius of 2 has replaced 0.5.
  EXPECT_STREQ(NameAt({6.5f, 5}), "a");
  Destroy(a);
  h.RunFrames(1);
  EXPECT_STREQ(NameAt({5, 5}), "");
}

TEST_F(PhysicsTest, LayerMaskSelectsColliders) {
  auto* a = Circle("a", {0, 0, 0}, 0.5f);
  // The layer changes after the collider exists, and the query must still see it. Bit n of the
  // mask selects layer n.
  a->layer = 3;
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 1 << 3), a->GetComponent<Collider2D>());
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 1 << 0), nullptr);
}

TEST_F(PhysicsTest, DynamicBodiesFallAndPassThroughEachOther) {
  GameObject *top = nullptr, *bottom = nullptr;
  h.Build([&] {
    top = GameObject::Create("top");
    top->transform().localPosition = {0, 2, 0};
    top->AddComponent<Rigidbody2D>();
    top->AddComponent<CircleCollider2D>(0.5f);
    bottom = GameObject::Create("bottom");
    bottom->transform().localPosition = {0, 1, 0};
    // Without gravity the lower body can move only if something pushes it, so its unchanged height
    // shows that the falling one made no contact.
    bottom->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    bottom->AddComponent<CircleCollider2D>(0.5f);
  });
  h.RunFrames(60);
  // One second of free fall: about g/2 down, right through the floating body.
  EXPECT_NEAR(top->transform().position().y, 2 - 9.81f / 2, 0.2f);
  EXPECT_NEAR(bottom->transform().position().y, 1, 1e-4f);
  EXPECT_LT(top->GetComponent<Rigidbody2D>()->velocity().y, -9);
}

TEST_F(PhysicsTest, FallingBodyLandsOnAStaticFloor) {
  // The floor has no body, which makes it static. Its top is at -2 + 0.5 = -1.5, so a ball of
  // radius 0.5 comes to rest with its centre at -1.
  Box("floor", {0, -2, 0}, {10, 1});
  GameObject* ball = nullptr;
  h.Build([&] {
    ball = GameObject::Create("ball");
    ball->AddComponent<Rigidbody2D>();
    ball->AddComponent<CircleCollider2D>(0.5f);
  });
  h.RunFrames(120);
  EXPECT_NEAR(ball->transform().position().y, -1, 0.05f);
}

TEST_F(PhysicsTest, KinematicBodiesIgnoreGravityAndForcesMoveDynamicOnes) {
  GameObject *kin = nullptr, *pushed = nullptr;
  h.Build([&] {
    kin = GameObject::Create("kin");
    auto* rb = kin->AddComponent<Rigidbody2D>();
    rb->SetKinematic(true);
    rb->SetVelocity({1, 0});
    pushed = GameObject::Create("pushed");
    auto* p = pushed->AddComponent<Rigidbody2D>();
    p->SetGravityScale(0);
    p->SetMass(2);
  });
  h.RunFrames(1);
  // An impulse of 4 on a mass of 2 changes the speed by 2 at once, which gives 2 units of travel
  // in the next 60 frames.
  pushed->GetComponent<Rigidbody2D>()->AddForce({4, 0}, ForceMode2D::Impulse);
  h.RunFrames(60);
  // This body has moved for 61 frames, about 1.017 units, which only just fits the tolerance.
  EXPECT_NEAR(kin->transform().position().x, 1, 0.02f);
  EXPECT_NEAR(kin->transform().position().y, 0, 1e-4f);
  EXPECT_NEAR(pushed->GetComponent<Rigidbody2D>()->velocity().x, 2, 1e-3f);  // impulse / mass
  EXPECT_NEAR(pushed->transform().position().x, 2, 0.05f);
}

TEST_F(PhysicsTest, AngularDragSlowsTheSpin) {
  GameObject *free = nullptr, *dragged = nullptr;
  h.Build([&] {
    // Looping over the addresses of the pointers stores each new object in its own variable and
    // lets the drag line tell the two apart.
    for (auto** g : {&free, &dragged}) {
      *g = GameObject::Create("spinner");
      auto* rb = (*g)->AddComponent<Rigidbody2D>();
      rb->SetGravityScale(0);
      rb->SetAngularDrag(g == &free ? 0 : 3);
      rb->SetAngularVelocity(180);
      (*g)->AddComponent<CircleCollider2D>(0.5f);
    }
  });
  h.RunFrames(60);
  EXPECT_NEAR(free->GetComponent<Rigidbody2D>()->angularVelocity(), 180, 1);
  // A drag of 3 for one second leaves roughly 180 * e^-3, about 9 degrees per second.
  EXPECT_LT(dragged->GetComponent<Rigidbody2D>()->angularVelocity(), 30);
  // Half a turn may be reported with either sign, so only its size is compared.
  EXPECT_GT(std::fabs(free->transform().eulerAngles().z), 100);
}

}  // namespace

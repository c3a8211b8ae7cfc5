/*
 * Runs particle emitters inside a harness and checks them by count, by one sampled particle and by
 * callbacks. Each test sets an emitter up within Build, then steps frames at 60 per second, so
 * lifetimes in seconds turn into frame counts.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Harness.h"
#include "engine/Random.h"
#include "engine/particles/ParticleAttractor.h"
#include "engine/particles/ParticleEmitter.h"

using namespace engine;

namespace {

TEST(ParticlesTest, BurstLivesItsLifetimeWithSizeAndColourOverLife) {
  Harness h;
  ParticleEmitter* e = nullptr;
  h.Build([&] {
    e = GameObject::Create("fx")->AddComponent<ParticleEmitter>();
    e->rateOverTime = 0;
    e->burstCount = 12;
    e->startLifetimeMin = e->startLifetimeMax = 1;
    e->startSize = 1;
    e->endSize = 0;
    e->startColor = {1, 0, 0, 1};
    e->endColor = {0, 0, 1, 0};
    e->gravity = {0, -10};
    e->startSpeedMin = e->startSpeedMax = 0;
  });
  EXPECT_EQ(e->particleCount(), 12);
  // Thirty frames are half of the one-second life, so size and red have dropped from 1 to 0.5 and
  // blue has risen to 0.5. Gravity gives about 10 * 0.5 * 0.5 / 2 = 1.25 down.
  h.RunFrames(30);
  ASSERT_EQ(e->particleCount(), 12);
  const Particle& p = e->particles()[0];
  EXPECT_NEAR(p.size, 0.5f, 0.02f);
  EXPECT_NEAR(p.color.r, 0.5f, 0.02f);
  EXPECT_NEAR(p.color.b, 0.5f, 0.02f);
  EXPECT_LT(p.position.y, -1);  // gravity pulled it down
  h.RunFrames(31);
  EXPECT_EQ(e->particleCount(), 0);
  EXPECT_FALSE(e->isAlive());
}

TEST(ParticlesTest, RateEmitsOverTheDurationAndLeavesGameRandomAlone) {
  Harness h(7);
  ParticleEmitter* e = nullptr;
  h.Build([&] {
    e = GameObject::Create("fx")->AddComponent<ParticleEmitter>();
    e->rateOverTime = 30;
    e->duration = 1;
    e->startLifetimeMin = e->startLifetimeMax = 5;
  });
  Random::InitState(7);
  float expected = Random::value();
  // Seeding again puts the generator back to where the expected value was drawn; one draw by the
  // emitter from this generator would change the final comparison.
  Random::InitState(7);
  // 90 frames pass the one-second duration but not the five-second lifetime, so all of the roughly
  // 30 particles are still counted.
  h.RunFrames(90);
  EXPECT_NEAR(e->particleCount(), 30, 1);
  EXPECT_FALSE(e->isPlaying());
  EXPECT_EQ(Random::value(), expected);
}

TEST(ParticlesTest, AttractorSendsEveryParticleToTheTarget) {
  Harness h;
  ParticleEmitter* e = nullptr;
  ParticleAttractor* a = nullptr;
  GameObject* lantern = nullptr;
  int arrived = 0;
  h.Build([&] {
    lantern = GameObject::Create("Lantern");
    lantern->transform().localPosition = {3, 4, 0};
    auto* fx = GameObject::Create("fx");
    e = fx->AddComponent<ParticleEmitter>();
    e->rateOverTime = 0;
    e->burstCount = 20;
    e->startLifetimeMin = e->startLifetimeMax = 0.5f;  // shorter than the trip: kept alive until it arrives
    a = fx->AddComponent<ParticleAttractor>();
    a->target = lantern;
    a->delay = 0.1f;
    a->onArrive = [&arrived] { ++arrived; };
  });
  ASSERT_TRUE(h.RunUntil([&] { return e->particleCount() == 0; }, 300));
  EXPECT_EQ(arrived, 20);
  EXPECT_EQ(a->arrivedCount(), 20);
}

}  // namespace

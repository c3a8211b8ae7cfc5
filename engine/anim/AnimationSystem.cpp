/*
 * Advances the enabled animation and particle components once per frame from a single engine hook.
 * Step goes type by type in a fixed order and gives each component the scaled or the unscaled
 * frame time.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/Engine.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/particles/ParticleAttractor.h"
#include "engine/particles/ParticleEmitter.h"

namespace engine {
namespace {

// New components made during the step wait for the next frame; none are freed during it.
template <class T, class F>
void Each(F&& f) {
  // Indexes are used because a callback that registers a component could reallocate the list under
  // an iterator.
  auto& all = Registry<T>::all();
  size_t n = all.size();
  for (size_t i = 0; i < n && i < all.size(); ++i)
    if (all[i]->isActiveAndEnabled()) f(*all[i]);
}

}  // namespace

void AnimationSystem::EnsureInstalled() {
  static bool installed = false;
  if (installed) return;
  // Component constructors call this repeatedly; a second hook would advance everything twice per
  // frame.
  installed = true;
  Engine::AddHook(Phase::Animation, [] { Step(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

void AnimationSystem::Step(float dt, float udt) {
  Each<Animator>([=](Animator& a) { a.Advance(a.unscaledTime ? udt : dt); });
  Each<AnimationPlayer>([=](AnimationPlayer& a) { a.Advance(a.unscaledTime ? udt : dt); });
  Each<SkeletonAnimation>([=](SkeletonAnimation& s) { s.Advance(s.unscaledTime ? udt : dt); });
  Each<ParticleEmitter>([=](ParticleEmitter& e) { e.Simulate(e.unscaledTime ? udt : dt); });
  Each<ParticleAttractor>([=](ParticleAttractor& a) {
    ParticleEmitter* e = a.emitter.get();
    // An attractor follows its emitter's clock, or scaled time without one.
    a.Step(e && e->unscaledTime ? udt : dt);
  });
}

}  // namespace engine

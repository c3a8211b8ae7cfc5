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
  auto& all = Registry<T>::all();
  size_t n = all.size();
  for (size_t i = 0; i < n && i < all.size(); ++i)
    if (all[i]->isActiveAndEnabled()) f(*all[i]);
}

}  // namespace

void AnimationSystem::EnsureInstalled() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  Engine::AddHook(Phase::Animation, [] { Step(Time::deltaTime()); });
}

void AnimationSystem::Step(float dt) {
  Each<Animator>([dt](Animator& a) { a.Advance(dt); });
  Each<AnimationPlayer>([dt](AnimationPlayer& a) { a.Advance(dt); });
  Each<SkeletonAnimation>([dt](SkeletonAnimation& s) { s.Advance(dt); });
  Each<ParticleEmitter>([dt](ParticleEmitter& e) { e.Simulate(dt); });
  Each<ParticleAttractor>([dt](ParticleAttractor& a) { a.Step(dt); });
}

}  // namespace engine

#include "engine/particles/ParticleAttractor.h"

#include <algorithm>

#include "engine/Registry.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/particles/ParticleEmitter.h"

namespace engine {

ParticleAttractor::ParticleAttractor() : serial_(NextSerial()) {
  Registry<ParticleAttractor>::Add(this);
  AnimationSystem::EnsureInstalled();
}
ParticleAttractor::~ParticleAttractor() { Registry<ParticleAttractor>::Remove(this); }

// Each pulled particle flies at a speed that grows with its time under the pull, so it bends from
// its free path into a straight run at the target; it stays alive until it arrives.
void ParticleAttractor::Step(float dt) {
  ParticleEmitter* e = emitter.get();
  if (!e) {
    e = GetComponent<ParticleEmitter>();
    if (e) emitter = e;
  }
  GameObject* goal = target.get();
  if (!e || !goal) return;
  Vector3 to = goal->transform().position();
  auto& ps = e->particles();
  int arrivedNow = 0;
  for (Particle& p : ps) {
    if (p.age < delay) continue;
    p.attracted = true;
    float pulled = p.age - delay;
    float v = std::min(speed, acceleration * pulled);
    Vector3 d = to - p.position;
    d.z = 0;
    float dist = d.magnitude();
    if (dist <= arriveRadius || dist <= v * dt) {
      p.position = to;
      p.age = p.lifetime;  // dies below
      p.attracted = false;
      ++arrivedNow;
      continue;
    }
    // Blend the free velocity into the pull.
    Vector2 want = Vector2{d.x, d.y} / dist * std::max(v, 0.5f);
    float blend = std::min(1.0f, pulled * 4);
    p.velocity = p.velocity * (1 - blend) + want * blend;
    p.position += Vector3(p.velocity * dt);
  }
  std::erase_if(ps, [](const Particle& p) { return !p.attracted && p.age >= p.lifetime; });
  arrived_ += arrivedNow;
  if (onArrive)
    for (int i = 0; i < arrivedNow; ++i) onArrive();
}

}  // namespace engine

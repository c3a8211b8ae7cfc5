/*
 * Spawns particles and carries them through their lives. Play resets the clock and fires the
 * burst; each Simulate call then turns elapsed time into new particles, checks the duration, and
 * ages and moves the whole list, including those just born. When emission ends, live particles go
 * on through Simulate until their lifetime runs out.
 */
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/render/Graphics.h"

namespace engine {
namespace {

// Effects draw from their own generator so the look of an effect never shifts the game's random
// sequence (replays stay identical).
std::minstd_rand& Rng() {
  // All emitters share this one sequence, so an extra draw in one effect changes the draws of the
  // next.
  static std::minstd_rand rng(12345);
  return rng;
}
float Range(float lo, float hi) { return lo + (hi - lo) * std::uniform_real_distribution<float>(0, 1)(Rng()); }

}  // namespace

ParticleEmitter::ParticleEmitter() : serial_(NextSerial()) {
  Registry<ParticleEmitter>::Add(this);
  AnimationSystem::EnsureInstalled();
  Graphics::EnsureInstalled();
}
ParticleEmitter::~ParticleEmitter() { Registry<ParticleEmitter>::Remove(this); }

void ParticleEmitter::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleEmitter::OnDisable() {
  playing_ = false;
  particles_.clear();
}

void ParticleEmitter::Play() {
  playing_ = true;
  elapsed_ = 0;
  emitDebt_ = 0;
  if (burstCount > 0) Emit(burstCount);
}

void ParticleEmitter::Stop(bool clear) {
  playing_ = false;
  if (clear) particles_.clear();
}

void ParticleEmitter::Emit(int count) {
  Vector3 origin = gameObject() ? transform().position() : Vector3{};
  // At the cap the rest of the request is dropped, not postponed.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    Particle p;
    float angle = (direction + Range(-spread * 0.5f, spread * 0.5f)) * Mathf::Deg2Rad;
    float speed = Range(startSpeedMin, startSpeedMax);
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.position = origin;
    if (shapeRadius > 0) {
      // The square root spreads the points evenly over the area: a draw of 0.25 gives half the
      // radius, and that inner circle holds a quarter of the area.
      float a = Range(0.0f, 2 * Mathf::PI), r = shapeRadius * std::sqrt(Range(0, 1));
      p.position += Vector3{std::cos(a) * r, std::sin(a) * r, 0};
    }
    // The floor keeps Simulate from dividing by zero in age / lifetime.
    p.lifetime = std::max(0.01f, Range(startLifetimeMin, startLifetimeMax));
    p.size = startSize;
    p.color = startColor;
    particles_.push_back(p);
  }
}

void ParticleEmitter::Simulate(float dt) {
  if (playing_) {
    elapsed_ += dt;
    // Keeps the fraction of a particle between frames: at rate 10 and dt 0.016 the debt grows by
    // 0.16, so the seventh frame reaches 1.12, emits one and keeps 0.12.
    emitDebt_ += rateOverTime * dt;
    int n = static_cast<int>(emitDebt_);
    if (n > 0) {
      emitDebt_ -= n;
      Emit(n);
    }
    if (elapsed_ >= duration) {
      if (loop) {
        // Carries the overshoot into the next round: with duration 1, 1.02 becomes 0.02. The floor
        // avoids fmod by zero. A step spanning several rounds still fires one burst.
        elapsed_ = std::fmod(elapsed_, std::max(duration, 1e-3f));
        if (burstCount > 0) Emit(burstCount);
      } else {
        playing_ = false;
      }
    }
  }
  for (Particle& p : particles_) {
    p.age += dt;
    float u = std::min(1.0f, p.age / p.lifetime);
    p.size = startSize + (endSize - startSize) * u;
    p.color = Color::Lerp(startColor, endColor, u);
    if (p.attracted) continue;  // the attractor moves it
    p.velocity += gravity * dt;
    p.position += Vector3(p.velocity * dt);
  }
  // An attracted particle outlives its lifetime here; the attractor clears the mark on arrival.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime && !p.attracted; });
}

}  // namespace engine

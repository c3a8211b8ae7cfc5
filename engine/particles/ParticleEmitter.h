#pragma once
// A CPU particle emitter: a rate over time or bursts, particles with a lifetime, a start speed in a
// cone, gravity, and size and colour that go from start to end over each particle's life.
// Particles live in world space; they are drawn with the emitter's sprite like sprites.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

struct Particle {
  Vector3 position;
  Vector2 velocity;
  float age = 0;
  float lifetime = 1;
  float rotation = 0;
  float size = 0.2f;
  Color color = Color::white();
  bool attracted = false;  // taken over by an attractor
};

class ParticleEmitter : public Component {
 public:
  ParticleEmitter();
  ~ParticleEmitter() override;

  SpritePtr sprite;                  // null draws soft squares of the colour
  float rateOverTime = 10;           // particles per second while playing
  int burstCount = 0;                // emitted at once when play starts
  float duration = 1;                // seconds of emission
  bool loop = false;
  bool playOnAwake = true;
  float startLifetimeMin = 0.8f, startLifetimeMax = 1.2f;
  float startSpeedMin = 1, startSpeedMax = 2;
  float direction = 90;              // degrees, 90 is up
  float spread = 360;                // cone width in degrees around direction
  Vector2 gravity{0, 0};             // world units per second squared
  float startSize = 0.2f, endSize = 0.2f;
  Color startColor = Color::white();
  Color endColor{1, 1, 1, 0};
  float shapeRadius = 0;             // particles start anywhere within this circle
  int maxParticles = 500;
  bool unscaledTime = false;
  int sortingLayer = 0;
  int sortingOrder = 0;

  void Play();
  void Stop(bool clear = false);     // stops emitting; live particles finish unless clear
  void Clear() { particles_.clear(); }
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  bool isAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  std::vector<Particle>& particles() { return particles_; }
  const std::vector<Particle>& particles() const { return particles_; }

  void OnEnable() override;
  void OnDisable() override;
  void Simulate(float dt);  // the animation phase calls this
  unsigned serial() const { return serial_; }

 private:
  std::vector<Particle> particles_;
  bool playing_ = false;
  float elapsed_ = 0;
  float emitDebt_ = 0;
  unsigned serial_;
};

}  // namespace engine

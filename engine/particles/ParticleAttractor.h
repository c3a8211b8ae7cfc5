#pragma once
// Sends the particles of an emitter to a target object: after delay seconds each particle is pulled
// towards the target and dies when it arrives (lantern fills, coins flying to the counter).
#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace engine {

class ParticleEmitter;

class ParticleAttractor : public Component {
 public:
  ParticleAttractor();
  ~ParticleAttractor() override;

  Ref<GameObject> target;
  Ref<ParticleEmitter> emitter;  // defaults to the emitter on the same object
  float delay = 0.2f;            // seconds of free flight before the pull starts
  float speed = 8;               // world units per second at full pull
  float acceleration = 20;       // how fast the pull grows
  float arriveRadius = 0.1f;
  std::function<void()> onArrive;  // once per particle that arrives
  int arrivedCount() const { return arrived_; }

  void Step(float dt);  // the animation phase calls this after the emitters
  unsigned serial() const { return serial_; }

 private:
  int arrived_ = 0;
  unsigned serial_;
};

}  // namespace engine

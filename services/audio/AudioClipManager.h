#pragma once
// The one sound manager: one operation per game event.
#include "engine/Component.h"

class AudioClipManager : public engine::Component {
 public:
  static inline AudioClipManager* instance = nullptr;
  AudioClipManager() { instance = this; }
  ~AudioClipManager() override {
    if (instance == this) instance = nullptr;
  }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

  // A thrown bubble bounced off a side wall.
  void Bounce() { ++bounceCount; }
  int bounceCount = 0;  // plays so far; the mixer plays the clip once the sound back end is wired

  // A thrown bubble landed beside a spike bubble.
  void SpikeHit() { ++spikeHitCount; }
  // A thrown bubble landed beside a death bubble, or a death bubble popped.
  void DeathActive() { ++deathActiveCount; }
  void DeathHit() { ++deathHitCount; }
  // A cannon fired.
  void Explosion() { ++explosionCount; }
  int spikeHitCount = 0, deathActiveCount = 0, deathHitCount = 0, explosionCount = 0;
};

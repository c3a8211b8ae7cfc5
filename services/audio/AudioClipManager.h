#pragma once
// The one sound manager: one operation per game event. The game tells it what happened and
// never asks back; each operation is silent here until the sound of the event is wired.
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
  virtual void Bounce() {}
  // A thrown bubble landed beside a spike bubble.
  virtual void SpikeHit() {}
  // A thrown bubble landed beside a death bubble, or a death bubble popped.
  virtual void DeathActive() {}
  virtual void DeathHit() {}
  // A cannon fired.
  virtual void Explosion() {}
};

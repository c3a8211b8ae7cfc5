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
};

#pragma once
// The effect player of the game scene (power blasts, dragon birds).
#include "engine/Component.h"

class Effect : public engine::Component {
 public:
  static inline Effect* instance = nullptr;
  Effect() { instance = this; }
  ~Effect() override {
    if (instance == this) instance = nullptr;
  }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

  // Prepares the birds of the dragon sequence; counted until the birds themselves exist.
  void CreateBird() { ++birdsPrepared; }
  int birdsPrepared = 0;
};

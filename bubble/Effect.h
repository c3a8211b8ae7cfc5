#pragma once
// The effect player of the game scene (power blasts, dragon birds). The bubbles tell it what to
// play and never ask back; each operation does nothing here until its effect is built.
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

  // Prepares the birds of the dragon sequence.
  virtual void CreateBird() {}
};

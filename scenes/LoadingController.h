#pragma once
// The start-up scene: shows the opening picture for a while, then goes home.
#include "engine/Component.h"
#include "engine/Sequence.h"

class LoadingController : public engine::Component {
 public:
  static constexpr float OPENING_TIME = 4;
  void Start() override;

 private:
  engine::Sequence GoHome();
};

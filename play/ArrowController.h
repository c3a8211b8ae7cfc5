#pragma once
// The aiming guide. Its class-wide deflection point tells a flying bubble where a bumper turns it.
#include "engine/Component.h"
#include "engine/Math.h"

class ArrowController : public engine::Component {
 public:
  static inline engine::Vector3 punchPosition{0, 0, 0};
  static inline float anglee = 0;
};

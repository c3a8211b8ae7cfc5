#pragma once
// Decoration that drifts at a steady speed and wraps around between two bounds.
#include "engine/Component.h"
#include "engine/Math.h"

class ParallaxScrolling : public engine::Component {
 public:
  engine::Vector2 Velocity;         // canvas units per second
  engine::Vector2 VerticalLimit;    // x bounds (low, high) while VerticalParallax
  engine::Vector2 HorizontalLimit;  // y bounds (low, high) otherwise
  bool VerticalParallax = true;

  void Update() override;
};

#include "scenes/ParallaxScrolling.h"

#include "engine/GameObject.h"

void ParallaxScrolling::Update() {
  engine::Vector3& p = transform().localPosition;
  p.x += Velocity.x / 60;
  p.y += Velocity.y / 60;
  // The per-tick step is the design's own: the logic runs at a fixed 60 ticks a second.
  if (VerticalParallax) {
    if (p.x < VerticalLimit.x) p.x = VerticalLimit.y;
    else if (p.x > VerticalLimit.y) p.x = VerticalLimit.x;
  } else {
    if (p.y < HorizontalLimit.x) p.y = HorizontalLimit.y;
    else if (p.y > HorizontalLimit.y) p.y = HorizontalLimit.x;
  }
}

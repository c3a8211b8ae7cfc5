#pragma once
// The animation phase of the frame: animators, clip players, skeletons, then particles.
namespace engine {

class AnimationSystem {
 public:
  static void EnsureInstalled();
  static void Step(float dt);
};

}  // namespace engine

#pragma once
// The animation phase of the frame: animators, clip players, skeletons, then particles.
namespace engine {

class AnimationSystem {
 public:
  static void EnsureInstalled();
  // dt is game time (scaled); components that ask for it run on unscaled time (menus while paused).
  static void Step(float dt, float unscaledDt);
};

}  // namespace engine

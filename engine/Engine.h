#pragma once
// The frame loop. One Tick is one fixed logic step of 1/60 s:
// input, pending scene switch, Start of new components, Update in creation order, sequences,
// physics, animation and particles, deferred destruction, drawing.
#include <functional>
#include <vector>

namespace engine {

enum class Phase { Input, Physics, Animation, Render };

class Engine {
 public:
  using Hook = std::function<void()>;
  // Back ends (physics, animation, drawing, the platform's event pump) plug into the phases.
  static int AddHook(Phase phase, Hook hook);
  static void RemoveHook(int id);

  static void Tick();
  // Back to a fresh engine: every object destroyed; time, input, screen size, resource roots,
  // listener, physics settings, drawing target and the sprite, sound and animation caches as at
  // start. Scene registrations and the persistent data folder stay.
  static void Reset();
};

}  // namespace engine

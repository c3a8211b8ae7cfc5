#pragma once
// The small mover every tweened object carries: arcs in world or local space, suck-in, scale.
#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Sequence.h"

class MovingQueue : public engine::Component {
 public:
  using NextAction = std::function<engine::Sequence()>;

  float TimeMoved = 0;  // seconds of movement over the object's life; never reset
  bool isMoving = false;

  void moveTo(engine::Vector3 destination, float duration, engine::Vector3 manipulate, NextAction nextAction = {},
              float delayTime = 0);
  engine::Sequence tweenTo(engine::Vector3 destination, float duration, engine::Vector3 manipulate,
                           NextAction nextAction = {}, float delayTime = 0);
  void moveToLocal(engine::Vector3 destination, float duration, engine::Vector3 manipulate, NextAction nextAction = {});
  engine::Sequence tweenToLocal(engine::Vector3 destination, float duration, engine::Vector3 manipulate,
                                NextAction nextAction = {});
  void SuckInto(engine::Vector3 destination, float duration, engine::Vector3 manipulate, NextAction nextAction = {});
  engine::Sequence SuckInto1(engine::Vector3 destination, float duration, engine::Vector3 manipulate,
                             NextAction nextAction = {});
  engine::Sequence ScaleTo(engine::Vector3 scale, float duration);

  // The arc's triangle wave: rises from 0 to L over [0, L] and falls back to 0 over [L, 2L].
  static float Triangle(float t, float L) { return t <= L ? t : 2 * L - t; }
};

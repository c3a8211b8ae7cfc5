/*
 * Moves, shrinks and removes an object over time, one frame per loop pass. The plain entry points
 * stop the component's running sequences before starting their own, so a new move replaces the old
 * one instead of fighting it over the position. Each move blends towards the destination and adds
 * an arc offset shaped by Triangle, with TimeMoved gathering the seconds spent.
 */
#include "bubble/MovingQueue.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"

using engine::Vector3;

namespace {

// The wave is in seconds and serves directly as the share of manipulate, capped at 1. A 0.8 second
// tweenTo peaks at 0.4 seconds with 40% of manipulate; only moves of 2 seconds or more reach all
// of it.
Vector3 ArcOffset(Vector3 manipulate, float p) { return manipulate * engine::Mathf::Clamp01(p); }

// A zero or negative duration counts as finished, which also avoids dividing by zero.
float Fraction(float t, float d) { return d > 0 ? std::min(t / d, 1.0f) : 1.0f; }

}  // namespace

void MovingQueue::moveTo(Vector3 destination, float duration, Vector3 manipulate, NextAction nextAction,
                         float delayTime) {
  StopAllSequences();
  StartSequence(tweenTo(destination, duration, manipulate, std::move(nextAction), delayTime));
}

engine::Sequence MovingQueue::tweenTo(Vector3 destination, float duration, Vector3 manipulate, NextAction,
                                      float delayTime) {
  isMoving = true;
  if (delayTime > 0) co_await engine::Wait(delayTime);
  engine::Transform& tr = transform();
  // Read after the delay, so the path begins wherever the object is by then.
  Vector3 start = tr.position();
  float t = 0;
  while (Vector3::Distance(tr.position(), destination) >= 0.05f && t < duration) {
    t += engine::Time::deltaTime();
    TimeMoved += engine::Time::deltaTime();
    tr.SetPosition(Vector3::Lerp(start, destination, Fraction(t, duration)) +
                   ArcOffset(manipulate, Triangle(t, duration / 2)));
    co_await engine::NextFrame();
  }
  // The loop ends within 0.05 units or when time runs out, so the exact end point is set here.
  tr.SetPosition(destination);
  isMoving = false;
}

void MovingQueue::moveToLocal(Vector3 destination, float duration, Vector3 manipulate, NextAction nextAction) {
  StopAllSequences();
  StartSequence(tweenToLocal(destination, duration, manipulate, std::move(nextAction)));
}

engine::Sequence MovingQueue::tweenToLocal(Vector3 destination, float duration, Vector3 manipulate,
                                           NextAction nextAction) {
  engine::Transform& tr = transform();
  Vector3 start = tr.localPosition;
  float t = 0;
  while (Vector3::Distance(tr.localPosition, destination) >= 0.05f && t < duration) {
    t += engine::Time::deltaTime();
    TimeMoved += engine::Time::deltaTime();
    tr.localPosition = Vector3::Lerp(start, destination, Fraction(t, duration)) +
                       ArcOffset(manipulate, Triangle(t, duration / 2));
    co_await engine::NextFrame();
  }
  tr.localPosition = destination;
  // Started only once the object rests at its destination; an empty action is skipped.
  if (nextAction) StartSequence(nextAction());
}

void MovingQueue::SuckInto(Vector3 destination, float duration, Vector3 manipulate, NextAction nextAction) {
  StopAllSequences();
  StartSequence(SuckInto1(destination, duration, manipulate, std::move(nextAction)));
  // Shrinking runs beside the movement and is timed to end half a second before the nominal
  // duration. At 0.5 seconds or less ScaleTo's loop never runs and the size stays.
  StartSequence(ScaleTo(Vector3::zero(), duration - 0.5f));
}

engine::Sequence MovingQueue::SuckInto1(Vector3 destination, float duration, Vector3 manipulate, NextAction) {
  engine::Transform& tr = transform();
  tr.SetPosition(tr.position() + Vector3(0, 0, -1));
  float t = 0;
  while (Vector3::Distance(tr.position(), destination) > 0.01f) {
    t += engine::Time::deltaTime();
    TimeMoved += engine::Time::deltaTime();
    // Blends from the current position, not a fixed start, so the pull tightens as the fraction
    // grows. The wave peaks at the full duration here, so with a non-zero manipulate the object
    // can settle only as the arc fades, towards twice the duration.
    tr.SetPosition(Vector3::Lerp(tr.position(), destination, Fraction(t, duration)) +
                   ArcOffset(manipulate, Triangle(t, duration)));
    co_await engine::NextFrame();
  }
  tr.SetPosition(destination);
  engine::Destroy(gameObject(), 0.5f);
}

engine::Sequence MovingQueue::ScaleTo(Vector3 scale, float duration) {
  engine::Transform& tr = transform();
  Vector3 start = tr.localScale;
  float t = 0;
  // Also bounded by the duration, so a target scale of 0.1 or more cannot spin forever.
  while (tr.localScale.x >= 0.1f && t < duration) {
    t += engine::Time::deltaTime();
    tr.localScale = Vector3::Lerp(start, scale, Fraction(t, duration));
    co_await engine::NextFrame();
  }
}

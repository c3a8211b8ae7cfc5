// The flight of a thrown bubble and the bubble's tweens.
#include "board/IGameplayController.h"
#include "bubble/Bubble.h"
#include "bubble/MovingQueue.h"
#include "engine/GameObject.h"
#include "rules/Flight.h"
#include "services/audio/AudioClipManager.h"

engine::Sequence Bubble::Move() {
  engine::Ref<Bubble> self(this);  // the controller hosts this; the bubble may go first
  // Kill and Drop end the flight by clearing isMoving. The reference is tested again after each
  // frame because the bubble may have been destroyed meanwhile.
  while (self && self->isMoving) {
    self->FlightStep();
    co_await engine::NextFrame();
  }
}

void Bubble::FlightStep() {
  // A bumper turns the bubble at the board's meeting test, by the rule the aiming guide also
  // follows: the flight itself only moves and bounces off the side walls.
  engine::Transform& tr = transform();
  engine::Vector3 p = Flight::Advance(tr.position(), velocity);
  tr.SetPosition(p);

  if (!motionDelegate) return;
  int code = motionDelegate(p, this);
  if (code != Flight::LEFT_WALL && code != Flight::RIGHT_WALL) return;
  if (AudioClipManager::instance) AudioClipManager::instance->Bounce();
  Flight::Bounce(p, velocity, code, IGameplayController::LeftWall, IGameplayController::RightWall, BUBBLE_RADIUS);
  tr.SetPosition(p);
}

void Bubble::moveTo(engine::Vector3 destination, float duration, engine::Vector3 manipulate) {
  // Ends an earlier tween so that two do not compete for the position; other sequences running on
  // this bubble stop too.
  StopAllSequences();
  StartSequence(tweenTo(destination, duration, manipulate));
}

void Bubble::moveToLocal(engine::Vector3 destination, float duration, engine::Vector3 manipulate) {
  StopAllSequences();
  StartSequence(tweenToLocal(destination, duration, manipulate));
}

engine::Sequence Bubble::tweenTo(engine::Vector3 destination, float duration, engine::Vector3 manipulate) {
  isMoving = true;
  // Without a MovingQueue the bubble jumps to the destination and the duration is ignored.
  if (MovingQueue* mover = movingQueue.get())
    co_await mover->tweenTo(destination, duration, manipulate, {}, 0);
  else
    transform().SetPosition(destination);
  isMoving = false;
}

engine::Sequence Bubble::tweenToLocal(engine::Vector3 destination, float duration, engine::Vector3 manipulate) {
  isMoving = true;
  if (MovingQueue* mover = movingQueue.get())
    co_await mover->tweenToLocal(destination, duration, manipulate, {});
  else
    transform().localPosition = destination;
  isMoving = false;
}

#pragma once
// The booster bar of a level. The board tells it which hazards the level holds and never asks back.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class BoosterManager : public engine::Component {
 public:
  engine::Ref<engine::GameObject> rainBow, superSwap, superAim, dragonBubble, antiZaviruz, antiDeath,
      antiLaternDrain;

  // The fourth slot shows the guard against the level's hazard instead of the dragon egg.
  virtual void SetActiveAntiBooster(int type);
};

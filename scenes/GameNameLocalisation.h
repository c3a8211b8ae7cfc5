#pragma once
// Shows the Cyrillic title logo on Russian, Ukrainian and Belarusian devices.
#include "engine/Component.h"
#include "engine/render/Sprite.h"

class GameNameLocalisation : public engine::Component {
 public:
  engine::SpritePtr logo_ru;

  void Start() override;
};

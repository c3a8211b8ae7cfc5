#pragma once
// Closes the pause menu when the player presses outside its panel.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class PanelPause : public engine::Component {
 public:
  engine::Ref<engine::GameObject> panel;
  void Update() override;
};

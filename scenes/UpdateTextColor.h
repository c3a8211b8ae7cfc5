#pragma once
// Gives an interface text a colour set in 0-255 channels, with full opacity.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UIText.h"

class UpdateTextColor : public engine::Component {
 public:
  engine::Ref<engine::UIText> txt;
  float r = 255, g = 255, b = 255;

  void Awake() override;
};

#pragma once
// A two-state settings button (sound, music): shows its on or off picture and writes the switch.
#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class UIImage;
}

class SettingToggle : public engine::Component {
 public:
  engine::Ref<engine::UIImage> image;
  engine::SpritePtr onSprite, offSprite;
  std::function<bool()> read;
  std::function<void(bool)> write;

  void Start() override { Show(); }
  void Toggle();
  void Show();
  bool isOn() const { return read && read(); }
};

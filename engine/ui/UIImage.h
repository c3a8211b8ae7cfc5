#pragma once
// A UI picture filling its rectangle, optionally cut by a fill amount (bars, lantern levels, timers).
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UIGraphic.h"

namespace engine {

class UIImage : public UIGraphic {
 public:
  UIImage() = default;
  explicit UIImage(SpritePtr s) : sprite(std::move(s)) {}

  enum class Type { Simple, Filled };

  SpritePtr sprite;  // null draws a plain rectangle of the colour
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float v);  // clamped to 0..1
  void SetSprite(std::string_view resourcePath) { sprite = Sprite::Load(resourcePath); }

 private:
  float fillAmount_ = 1;
};

}  // namespace engine

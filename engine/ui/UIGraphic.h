#pragma once
// The base of drawn UI elements: a colour and whether the element takes pointer presses.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class RectTransform;

class UIGraphic : public Component {
 public:
  Color color = Color::white();
  // Pointer presses can land on it (buttons need their graphic to be a target).
  bool raycastTarget = true;
  // A press on it is taken by the UI even without a button (popup backgrounds).
  bool blocksPointer = false;

  RectTransform* rectTransform() const;
  // Colour the button state adds (pressed, disabled), multiplied into color when drawn.
  Color stateTint = Color::white();
  Color drawColor() const {
    return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, color.a * stateTint.a};
  }
};

}  // namespace engine

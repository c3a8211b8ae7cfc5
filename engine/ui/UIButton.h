#pragma once
// A pressable UI element. A press that starts on it is taken by the UI (the game's own touch handling
// sees Input::pointerConsumed()); releasing over it clicks.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class UIGraphic;

class UIButton : public Component {
 public:
  UIButton();
  ~UIButton() override;

  using Handler = std::function<void()>;
  void AddListener(Handler h) { onClick_.push_back(std::move(h)); }
  void RemoveAllListeners() { onClick_.clear(); }
  void Click();  // runs the handlers, as a release over the button does

  bool interactable() const { return interactable_; }
  void SetInteractable(bool v);
  bool pressed() const { return pressed_; }

  // The look of the states: a tint on the target graphic and a scale of the object.
  Color normalColor = Color::white();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.6f, 0.6f, 0.6f, 0.6f};
  float pressedScale = 0.95f;
  // The graphic that shows the state and takes presses; defaults to the first UIGraphic on the object.
  UIGraphic* targetGraphic = nullptr;

  UIGraphic* graphic() const;
  void OnDisable() override;
  unsigned serial() const { return serial_; }

  // Called by the UI input system.
  void SetPressed(bool v);

 private:
  void ApplyLook();
  std::vector<Handler> onClick_;
  bool interactable_ = true;
  bool pressed_ = false;
  Vector3 restScale_{1, 1, 1};
  unsigned serial_;
};

}  // namespace engine

#pragma once
// A two-state button: shows one group of objects when on and another when off, and tells its
// listener the new state.
#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class CustomToggle : public engine::Component {
 public:
  std::function<void(bool)> toggleDelegate;  // bound by the scene
  bool toggleState = false;
  engine::Ref<engine::GameObject> OnGroup, OffGroup;

  // The button's tap: the tap sound, then the other state.
  void Toggle();
  // The given state, without the sound (also fires the delegate).
  void SetToggle(bool enable);

 private:
  void Show(bool on);
};

// Playing without a pointer: keys and game pads aim, throw, swap and tap the lanterns through the
// same steps a finger takes (a point on the aim line stands for the finger).
#include <algorithm>
#include <cmath>

#include "bubble/Bottle.h"
#include "bubble/Bubble.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Time.h"
#include "engine/ui/UIFocus.h"
#include "play/GameplayController.h"

using engine::Input;
using engine::KeyCode;
using engine::PadButton;
using engine::Vector3;

Vector3 GameplayController::KeyAimPoint() const {
  Vector3 from = LoadedPosition ? LoadedPosition->transform().position() : Vector3::zero();
  float a = keyAimAngle * engine::Mathf::Deg2Rad;
  // Three units out stays inside the aiming area for every allowed angle.
  return {from.x + 3 * std::cos(a), from.y + 3 * std::sin(a), 0};
}

void GameplayController::UpdateKeyInput() {
  // Down handed the keys to the booster bar and the buttons.
  if (CoinShopShown() || engine::UIFocus::navigating()) return;
  float turn = 0;
  if (Input::GetKey(KeyCode::Left) || Input::GetPadButton(PadButton::DpadLeft)) turn += 1;
  if (Input::GetKey(KeyCode::Right) || Input::GetPadButton(PadButton::DpadRight)) turn -= 1;
  turn -= Input::padStickX();
  bool fire = Input::GetKeyDown(KeyCode::Space) || Input::GetKeyDown(KeyCode::Return) ||
              Input::GetPadButtonDown(PadButton::A);
  bool swap = Input::GetKeyDown(KeyCode::Tab) || Input::GetKeyDown(KeyCode::S) || Input::GetPadButtonDown(PadButton::X);

  if (swap && !isShooting) TrySwap();
  if (bottles) {
    constexpr KeyCode lanternKeys[4] = {KeyCode::Num1, KeyCode::Num2, KeyCode::Num3, KeyCode::Num4};
    for (int type = 1; type <= 4; ++type)
      if (Input::GetKeyDown(lanternKeys[type - 1])) bottles->UseBottle(type);
  }

  // A finger is aiming: the keys leave it alone.
  if (usingArrow && !keyAiming) return;
  if (turn != 0) {
    keyAimHeld += engine::Time::unscaledDeltaTime();
    float speed = KEY_AIM_SPEED + (KEY_AIM_FAST - KEY_AIM_SPEED) * std::min(1.0f, keyAimHeld / KEY_AIM_RAMP);
    keyAimAngle = std::clamp(keyAimAngle + turn * speed * engine::Time::unscaledDeltaTime(), KEY_AIM_MIN, KEY_AIM_MAX);
    if (!keyAiming) {
      TouchBegan(KeyAimPoint());
      keyAiming = usingArrow;
    } else {
      TouchMoved(KeyAimPoint());
    }
  } else {
    keyAimHeld = 0;
  }
  if (!fire) return;
  // A throw straight from rest shows the guide for the press, as a tap would.
  if (!keyAiming) {
    TouchBegan(KeyAimPoint());
    keyAiming = usingArrow;
  }
  if (keyAiming) TouchEnded(KeyAimPoint());
  // Too early (the bubble still rolling in): the aim stays and the next press throws.
  keyAiming = usingArrow;
}

/*
 * Keeps a button's pressed and interactable state and shows it as a tint on its graphic and a
 * scale on its object. Disabling the component or its interactability ends a press first, which
 * restores the scale.
 */
#include "engine/ui/UIButton.h"

#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/ui/UIGraphic.h"
#include "engine/ui/UIFocus.h"

namespace engine {

UIButton::UIButton() : serial_(NextSerial()) {
  Registry<UIButton>::Add(this);
  UIFocus::EnsureInstalled();
}
UIButton::~UIButton() { Registry<UIButton>::Remove(this); }

UIGraphic* UIButton::graphic() const {
  if (targetGraphic) return targetGraphic;
  return gameObject() ? gameObject()->GetComponent<UIGraphic>() : nullptr;
}

void UIButton::Click() {
  // A handler may remove listeners or destroy the button: run over a copy.
  auto handlers = onClick_;
  for (auto& h : handlers)
    if (h) h();
}

void UIButton::SetInteractable(bool v) {
  if (v == interactable_) return;
  interactable_ = v;
  if (!v) SetPressed(false);
  ApplyLook();
}

void UIButton::SetPressed(bool v) {
  // Without this return a repeated press would save the shrunken scale as restScale_, and the
  // button would stay small after release.
  if (v == pressed_) return;
  pressed_ = v;
  if (v) {
    restScale_ = transform().localScale;
    transform().localScale = restScale_ * pressedScale;
  } else {
    transform().localScale = restScale_;
  }
  ApplyLook();
}

void UIButton::OnDisable() { SetPressed(false); }

void UIButton::ApplyLook() {
  UIGraphic* g = graphic();
  if (!g) return;
  // Disabled wins over pressed.
  g->stateTint = !interactable_ ? disabledColor : pressed_ ? pressedColor : normalColor;
}

}  // namespace engine

#pragma once
// The pieces every screen is built from: camera, canvases, full-screen pictures, dimmed popups with
// their title ribbon, labelled buttons and the wiring of a button to a controller's handler.
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/UIButton.h"

namespace engine {
class AnimationPlayer;
class UIImage;
class UIText;
}  // namespace engine

namespace content::widgets {

inline const engine::Color kInk{0.22f, 0.16f, 0.36f, 1};
inline const engine::Color kGold{1.0f, 0.84f, 0.3f, 1};
// Panel art is 640 wide and drawn 380 canvas units wide.
inline constexpr float kPanelScale = 380.0f / 640;

// "Main Camera" at the origin with the given half height.
engine::GameObject* MainCamera(float orthographicSize, engine::Color background);
engine::GameObject* Canvas(std::string name, int sortingOrder);
// A picture stretched over the whole canvas (the portrait art is drawn for 9:16).
engine::UIImage* FullScreenImage(std::string name, engine::GameObject* canvas, std::string_view art);
// A dark layer over the whole canvas that takes every press behind a popup.
engine::UIImage* Dim(engine::GameObject* parent, float alpha = 0.6f);
engine::AnimationPlayer* Animated(engine::GameObject* obj, std::string_view clips = "anim/hud");
// A popup panel of panel art (artHeight in art pixels), centred, taking presses, animated.
engine::GameObject* Panel(std::string name, engine::GameObject* parent, std::string_view art, float artHeight,
                          engine::Vector2 offset = {0, 10});
// A hidden full-screen popup: a dim layer under a titled panel. Returns the root; the panel is
// its child named panelName.
struct Popup {
  engine::GameObject* root;
  engine::GameObject* panel;
};
Popup DimmedPopup(std::string name, engine::GameObject* parent, std::string panelName, std::string_view art,
                  float artHeight, std::string title, float dimAlpha = 0.6f);
// The title on a panel's ribbon.
engine::UIText* Title(engine::GameObject* panel, std::string text, float artHeight);
// A wide button with its label.
engine::UIButton* LabelButton(std::string name, engine::GameObject* parent, std::string_view art, std::string label,
                              engine::Vector2 offset, engine::Vector2 size = {200, 67}, float fontSize = 26);
// The close button in a panel's top right corner.
engine::UIButton* CloseButton(engine::GameObject* panel, float artHeight);

// Runs handler on the live controller when the button is clicked.
template <class T>
void OnClick(engine::UIButton* button, T* controller, void (T::*handler)()) {
  engine::Ref<T> ref(controller);
  button->AddListener([ref, handler] {
    if (T* c = ref.get()) (c->*handler)();
  });
}

}  // namespace content::widgets

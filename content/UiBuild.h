#pragma once
// Small helpers that build UI and world pieces of the scenes.
#include <functional>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine {
class GameObject;
class UIButton;
class UIImage;
class UIText;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace content::ui {

// A UI element at anchor (0..1 of the parent) with its size and offset, in canvas units.
engine::GameObject* Element(std::string name, engine::GameObject* parent, engine::Vector2 anchor, engine::Vector2 size,
                            engine::Vector2 offset = {0, 0});
engine::UIImage* Image(std::string name, engine::GameObject* parent, std::string_view art, engine::Vector2 anchor,
                       engine::Vector2 size, engine::Vector2 offset = {0, 0});
engine::UIText* Text(std::string name, engine::GameObject* parent, std::string text, float fontSize,
                     engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 offset = {0, 0},
                     engine::Color color = engine::Color::white());
engine::UIButton* Button(std::string name, engine::GameObject* parent, std::string_view art, engine::Vector2 anchor,
                         engine::Vector2 size, engine::Vector2 offset = {0, 0});
// A popup panel: an image that takes the presses over it, with the popup animation states.
engine::UIImage* Panel(std::string name, engine::GameObject* parent, std::string_view art, engine::Vector2 size,
                       engine::Vector2 offset = {0, 0});
// Gives an object the interface animation states ("OpenCoinPopup", "HideCoinPopup", ...).
void Animated(engine::GameObject* obj);
// A button that runs handler when clicked.
engine::UIButton* Button(std::string name, engine::GameObject* parent, std::string_view art, engine::Vector2 anchor,
                         engine::Vector2 size, engine::Vector2 offset, std::function<void()> handler);
// A world sprite of the given world size.
engine::SpriteRenderer* Sprite(std::string name, engine::GameObject* parent, std::string_view art,
                               engine::Vector2 size, engine::Vector3 position, int order = 0);
engine::TextMesh* WorldText(std::string name, engine::GameObject* parent, std::string text, float fontSize,
                            engine::Vector3 position, int order = 0);

}  // namespace content::ui

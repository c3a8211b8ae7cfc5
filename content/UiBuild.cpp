/*
 * Builds scene objects in layers. Element creates an object with a RectTransform, Image and Text
 * put their component on it, and Button and Panel start from Image and switch pointer handling
 * back on. Sprite and WorldText skip the RectTransform and place a plain object by its position.
 * These builders return the new component, so callers set further fields such as wrap, color or
 * box on it afterwards.
 */
#include "content/UiBuild.h"

#include "engine/GameObject.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace content::ui {

// A null parent creates the object without a parent transform. The offset becomes the local
// position, so {0, 0} leaves the element on its anchor.
engine::GameObject* Element(std::string name, engine::GameObject* parent, engine::Vector2 anchor, engine::Vector2 size,
                            engine::Vector2 offset) {
  engine::GameObject* obj = engine::GameObject::Create(std::move(name), parent ? &parent->transform() : nullptr);
  obj->AddComponent<engine::RectTransform>()->SetAnchor(anchor, size);
  obj->transform().localPosition = {offset.x, offset.y, 0};
  return obj;
}

engine::UIImage* Image(std::string name, engine::GameObject* parent, std::string_view art, engine::Vector2 anchor,
                       engine::Vector2 size, engine::Vector2 offset) {
  engine::GameObject* obj = Element(std::move(name), parent, anchor, size, offset);
  auto* image = obj->AddComponent<engine::UIImage>();
  // Empty art leaves the image without a sprite; the store's dimming layer is a plain color made
  // this way.
  if (!art.empty()) image->SetSprite(art);
  // Pictures are no pointer targets by default, so an icon laid over a button does not compete
  // with it for the press.
  image->raycastTarget = false;
  return image;
}

engine::UIText* Text(std::string name, engine::GameObject* parent, std::string text, float fontSize,
                     engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 offset, engine::Color color) {
  engine::GameObject* obj = Element(std::move(name), parent, anchor, size, offset);
  auto* t = obj->AddComponent<engine::UIText>(std::move(text));
  t->fontSize = fontSize;
  t->color = color;
  t->bold = true;
  return t;
}

// Image has just cleared raycastTarget, so it must be set again here or the button would get no
// presses. This form adds no listener, which suits the store's coin packs that are only shown.
engine::UIButton* Button(std::string name, engine::GameObject* parent, std::string_view art, engine::Vector2 anchor,
                         engine::Vector2 size, engine::Vector2 offset) {
  engine::UIImage* image = Image(std::move(name), parent, art, anchor, size, offset);
  image->raycastTarget = true;
  return image->gameObject()->AddComponent<engine::UIButton>();
}

// Passing a handler selects this overload. The offset has no default here, so it must be given
// even when it is zero.
engine::UIButton* Button(std::string name, engine::GameObject* parent, std::string_view art, engine::Vector2 anchor,
                         engine::Vector2 size, engine::Vector2 offset, std::function<void()> handler) {
  engine::UIButton* button = Button(std::move(name), parent, art, anchor, size, offset);
  button->AddListener(std::move(handler));
  return button;
}

void Animated(engine::GameObject* obj) { obj->AddComponent<engine::AnimationPlayer>("anim/hud"); }

// Always anchored to the middle of its parent, so the offset counts from there. The animation
// player is added here already; a panel needs no call to Animated.
engine::UIImage* Panel(std::string name, engine::GameObject* parent, std::string_view art, engine::Vector2 size,
                       engine::Vector2 offset) {
  engine::UIImage* img = Image(std::move(name), parent, art, {0.5f, 0.5f}, size, offset);
  img->raycastTarget = true;
  img->blocksPointer = true;
  Animated(img->gameObject());
  return img;
}

// The position is local: under a parent it is relative to that parent, and only without one is it
// a world position.
engine::SpriteRenderer* Sprite(std::string name, engine::GameObject* parent, std::string_view art, engine::Vector2 size,
                               engine::Vector3 position, int order) {
  engine::GameObject* obj = engine::GameObject::Create(std::move(name), parent ? &parent->transform() : nullptr);
  obj->transform().localPosition = position;
  auto* r = obj->AddComponent<engine::SpriteRenderer>();
  r->SetSprite(art);
  r->size = size;
  r->sortingOrder = order;
  return r;
}

// Placed like Sprite. A label over a sprite needs the higher order, as the tutorial text has with
// kOrder + 1 over its bubble at kOrder.
engine::TextMesh* WorldText(std::string name, engine::GameObject* parent, std::string text, float fontSize,
                            engine::Vector3 position, int order) {
  engine::GameObject* obj = engine::GameObject::Create(std::move(name), parent ? &parent->transform() : nullptr);
  obj->transform().localPosition = position;
  auto* t = obj->AddComponent<engine::TextMesh>(std::move(text));
  t->fontSize = fontSize;
  t->sortingOrder = order;
  t->bold = true;
  return t;
}

}  // namespace content::ui

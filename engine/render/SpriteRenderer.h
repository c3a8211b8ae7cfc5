#pragma once
// Draws a sprite at its object's position, rotation (z) and scale.
// Order: sortingLayer, then sortingOrder, then depth (larger z is further away, drawn first).
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Component {
 public:
  SpriteRenderer();
  explicit SpriteRenderer(SpritePtr s);
  ~SpriteRenderer() override;

  SpritePtr sprite;
  Color color = Color::white();  // tint, alpha included
  bool flipX = false;
  bool flipY = false;
  int sortingLayer = 0;
  int sortingOrder = 0;
  // World size at scale 1. Zero means the sprite's own size (pixels / pixelsPerUnit).
  Vector2 size{0, 0};
  // The point of the picture that sits on the object's position and that it turns about:
  // (0, 0) bottom left, (0.5, 0.5) centre, (1, 1) top right.
  Vector2 pivot{0.5f, 0.5f};

  void SetSprite(std::string_view resourcePath) { sprite = Sprite::Load(resourcePath); }
  Vector2 baseSize() const;  // size, or the sprite's own when size is zero
  // The drawn size in world units (base size times the object's scale).
  Vector2 worldSize() const;
  unsigned serial() const { return serial_; }

 private:
  unsigned serial_;
};

}  // namespace engine

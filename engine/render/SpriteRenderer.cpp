/*
 * Registers each sprite renderer for its whole lifetime, makes sure graphics are installed, and
 * works out the drawn size from size, the sprite and the object's scale.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/render/Graphics.h"

namespace engine {

SpriteRenderer::SpriteRenderer() : serial_(NextSerial()) {
  Registry<SpriteRenderer>::Add(this);
  Graphics::EnsureInstalled();
}
SpriteRenderer::SpriteRenderer(SpritePtr s) : SpriteRenderer() { sprite = std::move(s); }
SpriteRenderer::~SpriteRenderer() { Registry<SpriteRenderer>::Remove(this); }

Vector2 SpriteRenderer::baseSize() const {
  // One non-zero component is enough for size to win as a whole.
  if (size.x != 0 || size.y != 0) return size;
  return sprite ? sprite->worldSize() : Vector2{1, 1};
}

Vector2 SpriteRenderer::worldSize() const {
  Vector2 b = baseSize();
  Vector3 s = gameObject() ? transform().lossyScale() : Vector3{1, 1, 1};
  // A negative scale mirrors but must not give a negative size: a 2 x 1 base at scale (-1.5, 2) is
  // 3 x 2.
  return {b.x * std::fabs(s.x), b.y * std::fabs(s.y)};
}

}  // namespace engine

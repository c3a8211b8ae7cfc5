/*
 * Registers canvases, installs graphics and pointer handling with the first one, and converts
 * between screen pixels and canvas units through one scale factor, computed afresh on each call.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/Registry.h"
#include "engine/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/ui/UISystem.h"

namespace engine {

Canvas::Canvas() : serial_(NextSerial()) {
  Registry<Canvas>::Add(this);
  Graphics::EnsureInstalled();
  UISystem::EnsureInstalled();
}
Canvas::~Canvas() { Registry<Canvas>::Remove(this); }

float Canvas::scaleFactor() const {
  float w = std::log(Screen::width() / referenceResolution.x);
  float h = std::log(Screen::height() / referenceResolution.y);
  // Blending logarithms gives a geometric mean: width ratio 2 and height ratio 1 at match 0.5 give
  // about 1.41, not 1.5.
  return std::exp(w + (h - w) * matchWidthOrHeight);
}

Vector2 Canvas::size() const {
  float s = scaleFactor();
  return {Screen::width() / s, Screen::height() / s};
}

Vector2 Canvas::ScreenToCanvas(Vector2 screen) const { return screen / scaleFactor(); }
Vector2 Canvas::CanvasToScreen(Vector2 canvas) const { return canvas * scaleFactor(); }

}  // namespace engine

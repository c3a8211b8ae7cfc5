/*
 * Converts points between screen pixels, a 0 to 1 viewport and world units for an orthographic
 * camera. Screen conversions go through the viewport step, and all sizes come from Screen at the
 * time of the call.
 */
#include "engine/render/Camera.h"

#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/Screen.h"

namespace engine {

Camera::Camera() { Registry<Camera>::Add(this); }
Camera::~Camera() { Registry<Camera>::Remove(this); }

Camera* Camera::main() {
  for (Camera* c : Registry<Camera>::all())
    if (c->isActiveAndEnabled()) return c;
  return nullptr;
}

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }
// With orthographicSize 5 on a 960 pixel high screen, 960 / 10 gives 96 pixels per unit.
float Camera::pixelsPerUnit() const { return Screen::height() / (2 * orthographicSize); }

Vector3 Camera::ScreenToViewport(Vector3 s) const { return {s.x / Screen::width(), s.y / Screen::height(), s.z}; }
Vector3 Camera::ViewportToScreen(Vector3 v) const { return {v.x * Screen::width(), v.y * Screen::height(), v.z}; }

Vector3 Camera::ViewportToWorld(Vector3 v) const {
  // A camera made on the stack has no game object and counts as standing at the origin.
  Vector3 c = gameObject() ? transform().position() : Vector3{};
  // Viewport 0..1 is stretched to -1..1 and scaled by the half sizes, so x = 1 lands halfWidth()
  // to the right of the camera.
  return {c.x + (v.x * 2 - 1) * halfWidth(), c.y + (v.y * 2 - 1) * orthographicSize, c.z};
}

Vector3 Camera::WorldToViewport(Vector3 w) const {
  Vector3 c = gameObject() ? transform().position() : Vector3{};
  return {((w.x - c.x) / halfWidth() + 1) * 0.5f, ((w.y - c.y) / orthographicSize + 1) * 0.5f, w.z};
}

Vector3 Camera::ScreenToWorld(Vector3 s) const { return ViewportToWorld(ScreenToViewport(s)); }
Vector3 Camera::WorldToScreen(Vector3 w) const { return ViewportToScreen(WorldToViewport(w)); }

Vector3 Camera::ScreenToWorldMain(Vector3 s) {
  if (Camera* c = main()) return c->ScreenToWorld(s);
  // Built after main() has looked, so the search cannot return this temporary, which registers
  // itself while it lives.
  Camera fallback;
  return fallback.ScreenToWorld(s);
}

Vector3 Camera::WorldToScreenMain(Vector3 w) {
  if (Camera* c = main()) return c->WorldToScreen(w);
  Camera fallback;
  return fallback.WorldToScreen(w);
}

}  // namespace engine

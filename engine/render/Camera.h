#pragma once
// The orthographic camera. orthographicSize is half the visible height in world units; the width
// follows the screen's aspect. Screen points are pixels with the origin at the bottom left.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Camera : public Component {
 public:
  Camera();
  ~Camera() override;

  float orthographicSize = 5;
  Color backgroundColor{0.1f, 0.12f, 0.16f, 1};

  // The first live enabled camera, or null when the scene has none.
  static Camera* main();

  float aspect() const;
  float halfWidth() const { return orthographicSize * aspect(); }
  // Screen pixels per world unit.
  float pixelsPerUnit() const;

  Vector3 ScreenToWorld(Vector3 screen) const;      // z of the result is the camera's z
  Vector3 ViewportToWorld(Vector3 viewport) const;  // (0,0) bottom left, (1,1) top right
  Vector3 WorldToScreen(Vector3 world) const;       // z keeps the world z
  Vector3 WorldToViewport(Vector3 world) const;
  Vector3 ScreenToViewport(Vector3 screen) const;
  Vector3 ViewportToScreen(Vector3 viewport) const;

  // Same conversions with a camera at the origin when the scene has none.
  static Vector3 ScreenToWorldMain(Vector3 screen);
  static Vector3 WorldToScreenMain(Vector3 world);
};

}  // namespace engine

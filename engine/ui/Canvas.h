#pragma once
// A screen canvas. Its children with a RectTransform are laid out in canvas units: the canvas is
// referenceResolution scaled to the screen (matching width, height, or between by matchWidthOrHeight).
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Canvas : public Component {
 public:
  Canvas();
  ~Canvas() override;

  Vector2 referenceResolution{480, 800};
  float matchWidthOrHeight = 0;  // 0 matches width, 1 height
  int sortingOrder = 0;          // canvases with larger order draw on top

  // Screen pixels per canvas unit.
  float scaleFactor() const;
  // Canvas size in canvas units (the screen divided by the scale factor).
  Vector2 size() const;
  Vector2 ScreenToCanvas(Vector2 screen) const;  // canvas units, origin bottom left
  Vector2 CanvasToScreen(Vector2 canvas) const;
  unsigned serial() const { return serial_; }

 private:
  unsigned serial_;
};

}  // namespace engine

#pragma once
// Anchored placement of a UI element inside its parent's rectangle (or the canvas).
// The anchored position is the object's transform localPosition (x, y), so tweens and animation
// clips move UI elements the same way as world objects; localScale scales about the pivot.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Canvas;

struct Rect {
  Vector2 min, max;
  Vector2 size() const { return max - min; }
  Vector2 center() const { return (min + max) * 0.5f; }
  bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 sizeDelta{100, 100};  // size beyond the anchors' span, canvas units

  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 p);
  // Anchors both at one point of the parent (0..1) with the given size.
  void SetAnchor(Vector2 anchor, Vector2 size) {
    anchorMin = anchorMax = anchor;
    sizeDelta = size;
  }
  // Stretches over the parent with margins (left, bottom, right, top) in canvas units.
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

  // The rectangle in canvas units (origin bottom left of the canvas), scales applied.
  Rect canvasRect() const;
  Rect screenRect() const;  // screen pixels, origin bottom left
  Canvas* canvas() const;   // the nearest canvas up the tree
};

}  // namespace engine

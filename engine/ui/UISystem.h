#pragma once
// Pointer handling of the UI: runs in the input phase, before any Update, so a press on an
// interactable element is consumed before game code looks at the pointer.
#include <vector>

#include "engine/Math.h"

namespace engine {

class UIButton;
class UIGraphic;
class Canvas;

class UISystem {
 public:
  static void EnsureInstalled();
  // The top-most pointer target under a screen point (pixels, origin bottom left), or null.
  static UIGraphic* Raycast(Vector2 screen);
  // The button a graphic belongs to: its own object's or the nearest parent's within its canvas.
  static UIButton* ButtonFor(UIGraphic* g);
  // Every graphic of the live canvases in drawing order (back to front).
  static std::vector<UIGraphic*> GraphicsInDrawOrder();
  static std::vector<Canvas*> CanvasesInOrder();
  static void ProcessPointer();  // the input-phase step
};

}  // namespace engine

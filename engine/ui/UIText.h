#pragma once
// A UI text laid out inside its rectangle.
#include <string>

#include "engine/render/TextAnchor.h"
#include "engine/ui/UIGraphic.h"

namespace engine {

class UIText : public UIGraphic {
 public:
  UIText() { raycastTarget = false; }
  explicit UIText(std::string t) : text(std::move(t)) { raycastTarget = false; }

  std::string text;
  float fontSize = 28;  // canvas units
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool bold = false;
  bool wrap = false;    // break lines at the rectangle's width
  // Shrinks (after wrapping, where it wraps) until the text fits its rectangle, down to
  // minFontScale of fontSize: translations run longer than the English a box was drawn for.
  bool shrinkToFit = true;
  float minFontScale = 0.4f;

  // The last fit, so an unchanged text is not measured again every frame.
  struct FitCache {
    std::string text;
    float pixelHeight = 0, boxWidth = 0, boxHeight = 0;
    float fitted = 0;
  };
  FitCache fitCache;
};

}  // namespace engine

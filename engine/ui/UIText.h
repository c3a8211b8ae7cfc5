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
};

}  // namespace engine

#pragma once
// Text placed in the world (a "text mesh"): UTF-8, drawn with the game font, sorted like sprites.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/TextAnchor.h"

namespace engine {

class TextMesh : public Component {
 public:
  TextMesh();
  explicit TextMesh(std::string t);
  ~TextMesh() override;

  std::string text;
  float fontSize = 0.5f;  // height of a line in world units, before the object's scale
  Color color = Color::white();
  TextAnchor anchor = TextAnchor::MiddleCenter;
  int sortingLayer = 0;
  int sortingOrder = 0;
  bool bold = false;
  // A box (world units, before the object's scale) the text is wrapped to and shrunk to fit, down
  // to minFontScale of fontSize; zero: no box, lines break only at '\n'.
  Vector2 box{0, 0};
  float minFontScale = 0.6f;
  unsigned serial() const { return serial_; }

  // The last fit, so an unchanged text is not measured again every frame.
  struct FitCache {
    std::string text;
    float pixelHeight = 0, boxWidth = 0, boxHeight = 0;
    float fitted = 0;
  };
  FitCache fitCache;

 private:
  unsigned serial_;
};

using WorldText = TextMesh;

}  // namespace engine

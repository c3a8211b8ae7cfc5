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
  unsigned serial() const { return serial_; }

 private:
  unsigned serial_;
};

using WorldText = TextMesh;

}  // namespace engine

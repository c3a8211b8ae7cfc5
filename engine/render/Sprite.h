#pragma once
// A picture from an SVG file under data/ ("art/bubble_blue"). The file is read once; back ends
// rasterise it at the size it is drawn.
#include <memory>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine {

class Sprite {
 public:
  // Cached by path. A missing, unreadable or cut-short file logs one error and gives a placeholder
  // picture (placeholder() true), so the object stays visible.
  static std::shared_ptr<const Sprite> Load(std::string_view resourcePath);
  // A sprite from SVG text held in memory (tests, generated art).
  static std::shared_ptr<const Sprite> FromSvg(std::string name, std::string svg);
  static void ClearCache();

  const std::string& name() const { return name_; }
  const std::string& svg() const { return svg_; }
  // The size the file declares (width/height, else its view box), in pixels.
  Vector2 pixelSize() const { return pixelSize_; }
  // World units of the picture at scale 1: pixelSize / pixelsPerUnit.
  Vector2 worldSize() const { return pixelSize_ / pixelsPerUnit; }
  float pixelsPerUnit = 100;
  unsigned id() const { return id_; }
  bool placeholder() const { return placeholder_; }

 private:
  static std::shared_ptr<const Sprite> Make(std::string name, std::string svg, bool placeholder);
  std::string name_;
  std::string svg_;
  Vector2 pixelSize_{100, 100};
  unsigned id_ = 0;
  bool placeholder_ = false;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine

#pragma once
// The drawing back end the frame is handed to. The window back end and the headless one are peers
// behind this interface; scene code never knows which one runs.
#include <string>

#include "engine/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextAnchor.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };

// One sprite in target pixels (origin top left of the game view, y down).
struct SpriteDraw {
  const Sprite* sprite = nullptr;
  Vector2 center;
  Vector2 size;            // pixels, before rotation
  float angle = 0;         // degrees, counter-clockwise on screen
  bool flipX = false, flipY = false;
  Color color = Color::white();
  bool filled = false;     // draw only the part given by the fill
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;      // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom, 1 right, 2 top, 3 left
  float fillAmount = 1;
  bool fillClockwise = true;
};

// One text; the anchor gives which point of the text's box lands on position.
struct TextDraw {
  const std::string* text = nullptr;
  Vector2 position;        // pixels, y down
  float pixelHeight = 16;  // font size in pixels
  Color color = Color::white();
  TextAnchor anchor = TextAnchor::MiddleCenter;
  float angle = 0;
  bool bold = false;
  float wrapWidth = 0;     // pixels; 0 breaks lines only at '\n'
};

// A solid rectangle (debug and letterbox use).
struct RectDraw {
  Vector2 min, max;
  Color color;
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  // Pixel size of the game view this back end draws into.
  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual void BeginFrame(Color clear) = 0;
  virtual void Draw(const SpriteDraw& d) = 0;
  virtual void Draw(const TextDraw& d) = 0;
  virtual void Draw(const RectDraw& d) = 0;
  virtual void EndFrame() = 0;
  // Pixel size of a text as it would be drawn (layout, hit boxes).
  virtual Vector2 MeasureText(const std::string& text, float pixelHeight, bool bold) = 0;
  // A new scene is about to draw: rasters only the old one used may go.
  virtual void SceneChanged() {}
};

}  // namespace engine

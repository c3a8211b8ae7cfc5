#pragma once
// The window back end for a machine without a GPU: the engine's own rasteriser draws straight into
// the game view's part of the window surface, only where the frame changed, and only those
// rectangles are sent to the display. A frame that changes nothing costs no drawing. A window
// surface of another pixel layout gets a frame of its own, copied over where it changed.
#include <SDL_rect.h>

#include <memory>
#include <vector>

#include "engine/platform/WindowRenderer.h"

struct SDL_Window;
struct SDL_Surface;

namespace engine {

class SurfaceDrawer;

class SurfaceWindowRenderer : public WindowRenderer {
 public:
  SurfaceWindowRenderer(SDL_Window* window, float aspect);
  ~SurfaceWindowRenderer() override;
  // False when the window has no surface to draw into.
  bool ok() const { return frame_ != nullptr; }

  void BeginFrame(Color clear) override;
  void Draw(const SpriteDraw& d) override;
  void Draw(const TextDraw& d) override;
  void Draw(const RectDraw& d) override;
  void EndFrame() override;
  void SceneChanged() override;
  Vector2 MeasureText(const std::string& text, float pixelHeight, bool bold) override;
  void OutputSize(int& w, int& h) const override;
  void Present() override;
  // Drawing straight into the window, its surface is asked for again (a resize replaces it) and
  // the view drawn in full.
  void Expose() override { exposed_ = rewrap_ = true; }
  bool Calm() const override;

 private:
  void Resize();
  void FillBars(SDL_Surface* window);
  SDL_Window* window_;
  float aspect_;
  std::unique_ptr<SurfaceDrawer> drawer_;
  SDL_Surface* frame_ = nullptr;  // the game view, drawn by the engine
  // The window surface frame_ lies in (direct drawing), as it was when wrapped; null: a frame of
  // its own. SDL makes a new window surface after a resize, freeing the old one.
  SDL_Surface* wrapped_ = nullptr;
  void* wrappedPixels_ = nullptr;
  int wrappedW_ = 0, wrappedH_ = 0;
  bool rewrap_ = false;
  int outW_ = 0, outH_ = 0;
  bool exposed_ = true;
  std::vector<SDL_Rect> pending_;  // changed since the last Present, in view pixels
};

}  // namespace engine

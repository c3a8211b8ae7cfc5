#pragma once
// The window back end for a machine without a GPU: the engine's own rasteriser draws into a frame
// of the game view's size, only where the frame changed, and only those rectangles are copied to
// the window surface. A frame that changes nothing costs no drawing and no copy.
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
  void Expose() override { exposed_ = true; }
  bool Calm() const override;

 private:
  void Resize();
  SDL_Window* window_;
  float aspect_;
  std::unique_ptr<SurfaceDrawer> drawer_;
  SDL_Surface* frame_ = nullptr;  // the game view, drawn by the engine
  int outW_ = 0, outH_ = 0;
  bool exposed_ = true;
  std::vector<SDL_Rect> pending_;  // changed since the last Present, in view pixels
};

}  // namespace engine

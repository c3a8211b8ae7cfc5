#pragma once
// Draws the frame into an offscreen surface with the engine's own rasteriser: the same drawing code
// as the software window, no display needed. Tests and tools save the frame as PNG.
#include <memory>
#include <string>

#include "engine/render/Renderer.h"

struct SDL_Surface;

namespace engine {

class SurfaceDrawer;

class HeadlessRenderer : public Renderer {
 public:
  HeadlessRenderer(int width, int height);
  ~HeadlessRenderer() override;
  bool ok() const;
  // Draws as the software window does: only where the frame changed, new rasters made on a
  // background thread with stand-ins drawn meanwhile, rasters kept for about three screens.
  // Benchmarks use it to time the path the game takes; tests keep every raster made at once.
  void DrawLikeTheWindow();
  // Sprites the last frame drew from a stand-in (0 once every raster has been made).
  int standIns() const;

  int width() const override { return width_; }
  int height() const override { return height_; }
  void BeginFrame(Color clear) override;
  void Draw(const SpriteDraw& d) override;
  void Draw(const TextDraw& d) override;
  void Draw(const RectDraw& d) override;
  void EndFrame() override;
  void SceneChanged() override;
  Vector2 MeasureText(const std::string& text, float pixelHeight, bool bold) override;

  // Pixel at (x, y), y down from the top left; alpha is always 1.
  Color ReadPixel(int x, int y) const;
  bool SavePng(const std::string& path) const;
  SDL_Surface* surface() const { return surface_; }

 private:
  int width_, height_;
  SDL_Surface* surface_ = nullptr;
  std::unique_ptr<SurfaceDrawer> drawer_;
};

}  // namespace engine

#pragma once
// The window back end for a machine with a GPU: SDL's accelerated renderer draws every frame.
#include <memory>

#include "engine/platform/WindowRenderer.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class SdlDrawer;

class AcceleratedWindowRenderer : public WindowRenderer {
 public:
  AcceleratedWindowRenderer(SDL_Window* window, SDL_Renderer* renderer, float aspect);
  ~AcceleratedWindowRenderer() override;

  void BeginFrame(Color clear) override;
  void Draw(const SpriteDraw& d) override;
  void Draw(const TextDraw& d) override;
  void Draw(const RectDraw& d) override;
  void EndFrame() override;
  void SceneChanged() override;
  Vector2 MeasureText(const std::string& text, float pixelHeight, bool bold) override;
  void OutputSize(int& w, int& h) const override;
  void Present() override;

 private:
  void UpdateView();
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  std::unique_ptr<SdlDrawer> drawer_;
  float aspect_;
};

}  // namespace engine

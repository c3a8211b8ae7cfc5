#pragma once
// The window back end for a machine with a GPU: SDL's accelerated renderer. A frame's draws are
// kept and compared with the last frame's; only a frame that differs is drawn (in full, as the GPU
// wants) and presented, and a frame that changed little counts as calm, as the software window's
// dirty rectangles decide it.
#include <memory>

#include "engine/platform/WindowRenderer.h"
#include "engine/render/DrawList.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class SdlDrawer;

class AcceleratedWindowRenderer : public WindowRenderer {
 public:
  // The window may be null (a renderer on a surface: tests).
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
  void Expose() override { list_.Invalidate(); }
  bool Calm() const override;
  // Frames handed to the screen so far.
  int presentedFrames() const { return presented_; }

 private:
  void UpdateView();
  void Replay();
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  std::unique_ptr<SdlDrawer> drawer_;
  float aspect_;
  DrawList list_;
  unsigned rastersSeen_ = 0;  // background rasters taken when the last drawn frame began
  bool drawn_ = false;        // a frame was drawn since the last Present
  int presented_ = 0;
};

}  // namespace engine

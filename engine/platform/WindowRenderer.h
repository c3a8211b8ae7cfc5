#pragma once
// The window back end: draws the frame into a resizable portrait window. The game view keeps its
// aspect ratio inside the window with neutral bars around it, at the window's full pixel density.
#include <memory>
#include <string>

#include "engine/render/Renderer.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class SdlDrawer;

struct ViewRect {
  int x = 0, y = 0, w = 1, h = 1;  // pixels of the window's drawable, y down
};

// The largest rectangle of the given aspect (width / height) centred in an output of w x h pixels.
ViewRect Letterbox(int outW, int outH, float aspect);

class WindowRenderer : public Renderer {
 public:
  WindowRenderer(SDL_Window* window, SDL_Renderer* renderer, float aspect);
  ~WindowRenderer() override;

  int width() const override { return view_.w; }
  int height() const override { return view_.h; }
  void BeginFrame(Color clear) override;
  void Draw(const SpriteDraw& d) override;
  void Draw(const TextDraw& d) override;
  void Draw(const RectDraw& d) override;
  void EndFrame() override;
  Vector2 MeasureText(const std::string& text, float pixelHeight, bool bold) override;

  // Recomputes the game view from the window's current pixel size.
  void UpdateView();
  const ViewRect& view() const { return view_; }
  void Present();
  // Saved at the end of the next drawn frame.
  void RequestScreenshot(std::string path) { screenshot_ = std::move(path); }
  Color letterboxColor{0.09f, 0.09f, 0.1f, 1};

 private:
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  std::unique_ptr<SdlDrawer> drawer_;
  float aspect_;
  ViewRect view_;
  std::string screenshot_;
};

}  // namespace engine

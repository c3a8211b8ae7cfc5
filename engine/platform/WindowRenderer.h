#pragma once
// The window back ends: draw the frame into a resizable portrait window. The game view keeps its
// aspect ratio inside the window with neutral bars around it, at the window's full pixel density.
// Two peers: SDL's accelerated renderer where the machine has a GPU, the engine's own software
// rasteriser into the window surface (only the changed rectangles) where it has none.
#include <string>

#include "engine/render/Renderer.h"

namespace engine {

struct ViewRect {
  int x = 0, y = 0, w = 1, h = 1;  // pixels of the window's drawable, y down
};

// The largest rectangle of the given aspect (width / height) centred in an output of w x h pixels.
ViewRect Letterbox(int outW, int outH, float aspect);

class WindowRenderer : public Renderer {
 public:
  int width() const override { return view_.w; }
  int height() const override { return view_.h; }
  const ViewRect& view() const { return view_; }
  // Pixel size of the window's drawable (mouse points map onto it).
  virtual void OutputSize(int& w, int& h) const = 0;
  // Shows what the last frames drew; nothing when they changed nothing.
  virtual void Present() = 0;
  // The window's pixels were lost (uncovered, resized): the next Present shows everything.
  virtual void Expose() {}
  // Whether the last drawn frames changed little (ambient motion at most), so a waiting screen
  // may be drawn at a lower rate. The accelerated renderer draws everything every frame: never.
  virtual bool Calm() const { return false; }
  // Saved at the end of the next drawn frame.
  void RequestScreenshot(std::string path) { screenshot_ = std::move(path); }
  Color letterboxColor{0.09f, 0.09f, 0.1f, 1};

 protected:
  ViewRect view_;
  std::string screenshot_;
};

}  // namespace engine

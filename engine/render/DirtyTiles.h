#pragma once
// The parts of a frame that must be drawn again, kept as a grid of 16-pixel tiles and handed out as
// a few rectangles (runs of dirty tiles, merged down the rows).
#include <SDL_rect.h>

#include <vector>

namespace engine {

class DirtyTiles {
 public:
  static constexpr int kTile = 16;
  void Reset(int width, int height);
  // Marks the pixels [x0, x1) x [y0, y1); parts outside the frame are ignored.
  void Add(int x0, int y0, int x1, int y1);
  void AddAll() { all_ = true; }
  bool empty() const { return !all_ && !any_; }
  // The dirty rectangles, clipped to the frame; the whole frame when most of it is dirty.
  std::vector<SDL_Rect> Rects() const;

 private:
  int w_ = 0, h_ = 0, cols_ = 0, rows_ = 0;
  bool all_ = false, any_ = false;
  std::vector<unsigned char> tiles_;
};

}  // namespace engine

#pragma once
// The parts of a frame that must be drawn again. A few changes (a flying bubble, the thrower's idle
// loop) are handed out as their own boxes, merged where one rectangle costs no more than two; many
// are kept as a grid of 16-pixel tiles and handed out as runs of dirty tiles merged down the rows.
#include <SDL_rect.h>

#include <vector>

namespace engine {

class DirtyTiles {
 public:
  static constexpr int kTile = 16;
  // Past this many boxes, tiles.
  static constexpr int kMaxBoxes = 24;
  // Pixels a rectangle of its own costs beyond its area (walking the draws, one more copy to the
  // window): two boxes merge when their bounding box is no larger than both plus this.
  static constexpr int kRectCost = 1024;
  void Reset(int width, int height);
  // Marks the pixels [x0, x1) x [y0, y1); parts outside the frame are ignored.
  void Add(int x0, int y0, int x1, int y1);
  void AddAll() { all_ = true; }
  bool empty() const { return !all_ && !any_; }
  // The dirty rectangles, clipped to the frame; the whole frame when most of it is dirty.
  std::vector<SDL_Rect> Rects() const;

 private:
  std::vector<SDL_Rect> TileRects() const;
  int w_ = 0, h_ = 0, cols_ = 0, rows_ = 0;
  bool all_ = false, any_ = false;
  std::vector<unsigned char> tiles_;
  std::vector<SDL_Rect> boxes_;  // while there are at most kMaxBoxes
};

}  // namespace engine

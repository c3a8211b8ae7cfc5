/*
 * Collects the changed pixel boxes of a frame and turns them into rectangles to redraw. Reset
 * sizes the grid and clears earlier marks, so it comes before the frame's Add calls. Add marks
 * tiles even while it still lists boxes, which lets Rects fall back to the tiles once the list has
 * overflowed.
 */
#include "engine/render/DirtyTiles.h"

#include <algorithm>

namespace engine {

void DirtyTiles::Reset(int width, int height) {
  w_ = std::max(0, width);
  h_ = std::max(0, height);
  cols_ = (w_ + kTile - 1) / kTile;
  rows_ = (h_ + kTile - 1) / kTile;
  tiles_.assign(static_cast<size_t>(cols_) * rows_, 0);
  boxes_.clear();
  all_ = any_ = false;
}

void DirtyTiles::Add(int x0, int y0, int x1, int y1) {
  x0 = std::max(0, x0), y0 = std::max(0, y0);
  x1 = std::min(w_, x1), y1 = std::min(h_, y1);
  if (x0 >= x1 || y0 >= y1 || all_) return;
  any_ = true;
  // One box past the limit is still stored: a size of 25 is how Rects sees that the list may be
  // incomplete.
  if (boxes_.size() <= static_cast<size_t>(kMaxBoxes)) boxes_.push_back({x0, y0, x1 - x0, y1 - y0});
  // x1 and y1 are exclusive, hence the - 1: a box from 0 to 16 marks tile 0 only.
  for (int ty = y0 / kTile; ty <= (y1 - 1) / kTile; ++ty)
    std::fill_n(tiles_.begin() + ty * cols_ + x0 / kTile, (x1 - 1) / kTile - x0 / kTile + 1, 1);
}

std::vector<SDL_Rect> DirtyTiles::Rects() const {
  std::vector<SDL_Rect> out;
  if (all_) {
    if (w_ > 0 && h_ > 0) out.push_back({0, 0, w_, h_});
    return out;
  }
  if (!any_) return out;
  if (boxes_.size() <= static_cast<size_t>(kMaxBoxes)) {
    out = boxes_;
    auto area = [](const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; };
    // Merge the pair that saves the most until no merge saves anything.
    for (bool merged = true; merged && out.size() > 1;) {
      merged = false;
      long long bestGain = -1;
      size_t bi = 0, bj = 0;
      SDL_Rect bestUnion{};
      for (size_t i = 0; i < out.size(); ++i)
        for (size_t j = i + 1; j < out.size(); ++j) {
          SDL_Rect u;
          SDL_UnionRect(&out[i], &out[j], &u);
          // Two 16 x 16 boxes at x 0 and 32 on one row give 256 + 256 + 1024 - 768 = 768 and
          // merge; at x 0 and 100 the union of 1856 makes it -320 and they stay apart.
          long long gain = area(out[i]) + area(out[j]) + kRectCost - area(u);
          if (gain >= 0 && gain > bestGain) bestGain = gain, bi = i, bj = j, bestUnion = u;
        }
      if (bestGain >= 0) {
        out[bi] = bestUnion;
        // bj is greater than bi, so the erase does not move the merged rectangle.
        out.erase(out.begin() + static_cast<long>(bj));
        merged = true;
      }
    }
    long long total = 0;
    for (const SDL_Rect& r : out) total += area(r);
    if (total * 4 >= static_cast<long long>(w_) * h_ * 3) return {{0, 0, w_, h_}};
    return out;
  }
  return TileRects();
}

std::vector<SDL_Rect> DirtyTiles::TileRects() const {
  std::vector<SDL_Rect> out;
  long dirty = std::count(tiles_.begin(), tiles_.end(), 1);
  if (dirty * 4 >= static_cast<long>(tiles_.size()) * 3) return {{0, 0, w_, h_}};
  std::vector<size_t> open;  // rectangles that ended on the row above
  for (int ty = 0; ty < rows_; ++ty) {
    std::vector<size_t> next;
    for (int tx = 0; tx < cols_;) {
      if (!tiles_[ty * cols_ + tx]) {
        ++tx;
        continue;
      }
      int end = tx;
      while (end < cols_ && tiles_[ty * cols_ + end]) ++end;
      SDL_Rect r{tx * kTile, ty * kTile, std::min(w_, end * kTile) - tx * kTile, std::min(h_, (ty + 1) * kTile) - ty * kTile};
      // The same run on the row above grows down instead of starting a new rectangle.
      auto above = std::find_if(open.begin(), open.end(), [&](size_t i) { return out[i].x == r.x && out[i].w == r.w; });
      // open holds only rectangles that reached the row above, so a clean row in between starts a
      // new one.
      if (above != open.end()) {
        out[*above].h += r.h;
        next.push_back(*above);
      } else {
        out.push_back(r);
        next.push_back(out.size() - 1);
      }
      tx = end;
    }
    open.swap(next);
  }
  return out;
}

}  // namespace engine

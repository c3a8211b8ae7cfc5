#pragma once
// One frame's draws kept as a list, compared with the last frame's: a back end that draws the whole
// frame (the accelerated renderer) redraws and presents only when the list changed, and knows how
// much of the view changed, as the software window knows from its dirty rectangles.
#include <string>
#include <vector>

#include "engine/render/DirtyTiles.h"
#include "engine/render/Renderer.h"

namespace engine {

class DrawList {
 public:
  struct Item {
    enum Kind { Sprite, Text, Rect } kind = Sprite;
    SpriteDraw sprite;
    unsigned spriteId = 0;  // a new sprite at a freed one's address is not the same picture
    TextDraw text;  // text.text points at str when replayed
    std::string str;
    RectDraw rect;
    int box[4] = {0, 0, 0, 0};  // pixels it can touch, found when it differs from the last frame
  };

  void Begin(Color clear);
  void Add(const SpriteDraw& d);
  void Add(const TextDraw& d);
  void Add(const RectDraw& d);
  // Compares the frame with the last one that was ended. The measure gives a text's pixel size
  // (only texts that changed are measured). True when the frame differs; changedArea() then holds
  // the pixels of a w x h view it changed.
  template <typename Measure>
  bool End(int w, int h, Measure measure);
  // The draws of the frame last ended.
  const std::vector<Item>& items() const { return last_; }
  Color clear() const { return clear_; }
  // The next frame counts as changed in full (a new view, lost window pixels).
  void Invalidate() { full_ = true; }
  long long changedArea() const { return changedArea_; }

 private:
  static bool Same(const Item& a, const Item& b);
  void Box(Item& it, Vector2 textSize) const;
  bool Finish(int w, int h, const std::vector<Vector2>& textSizes);
  std::vector<size_t> Differing() const;

  std::vector<Item> items_, last_;
  Color clear_, lastClear_;
  bool full_ = true;
  DirtyTiles dirty_;
  long long changedArea_ = 0;
};

template <typename Measure>
bool DrawList::End(int w, int h, Measure measure) {
  std::vector<Vector2> sizes(items_.size());
  bool all = full_ || !(clear_ == lastClear_);
  std::vector<size_t> which;
  if (!all) which = Differing();
  for (size_t k = 0, n = all ? items_.size() : which.size(); k < n; ++k) {
    size_t i = all ? k : which[k];
    if (i < items_.size() && items_[i].kind == Item::Text) sizes[i] = measure(items_[i].str, items_[i].text.pixelHeight, items_[i].text.bold);
  }
  return Finish(w, h, sizes);
}

}  // namespace engine

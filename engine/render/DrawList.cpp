/*
 * Records a frame's draws and finds by position what differs from the frame ended before it. Begin
 * empties the list, the Add overloads append, and End measures the texts that need it and hands
 * over to Finish. Finish turns the differences into dirty rectangles, sums their area and swaps
 * the lists, so this frame becomes the one the next is compared with. Begin has to come before the
 * next frame's first Add, because the swap leaves old draws in items_.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>


namespace engine {

void DrawList::Begin(Color clear) {
  clear_ = clear;
  items_.clear();
}

void DrawList::Add(const SpriteDraw& d) {
  Item it;
  it.kind = Item::Sprite;
  it.sprite = d;
  // The id is read now because Same compares stored items a frame later, when the sprite behind
  // the pointer may be gone.
  it.spriteId = d.sprite ? d.sprite->id() : 0;
  items_.push_back(std::move(it));
}

void DrawList::Add(const TextDraw& d) {
  if (!d.text || d.text->empty()) return;
  Item it;
  it.kind = Item::Text;
  it.text = d;
  // The list relies on its own copy in str, so the caller's string need not outlive this call.
  it.text.text = nullptr;
  it.str = *d.text;
  items_.push_back(std::move(it));
}

void DrawList::Add(const RectDraw& d) {
  Item it;
  it.kind = Item::Rect;
  it.rect = d;
  items_.push_back(std::move(it));
}

bool DrawList::Same(const Item& a, const Item& b) {
  if (a.kind != b.kind) return false;
  if (a.kind == Item::Rect) return a.rect.min == b.rect.min && a.rect.max == b.rect.max && a.rect.color == b.rect.color;
  if (a.kind == Item::Text) {
    const TextDraw &x = a.text, &y = b.text;
    return a.str == b.str && x.position == y.position && x.pixelHeight == y.pixelHeight && x.color == y.color && x.anchor == y.anchor &&
           x.angle == y.angle && x.bold == y.bold && x.wrapWidth == y.wrapWidth;
  }
  const SpriteDraw &x = a.sprite, &y = b.sprite;
  return a.spriteId == b.spriteId && x.sprite == y.sprite && x.center == y.center && x.size == y.size && x.angle == y.angle && x.flipX == y.flipX && x.flipY == y.flipY &&
         x.color == y.color && x.filled == y.filled &&
         (!x.filled || (x.fillMethod == y.fillMethod && x.fillOrigin == y.fillOrigin && x.fillAmount == y.fillAmount &&
                        x.fillClockwise == y.fillClockwise));
}

std::vector<size_t> DrawList::Differing() const {
  std::vector<size_t> out;
  size_t n = std::max(items_.size(), last_.size());
  // Draws are matched by index, so a new one put before distinct draws A B C shifts them and all
  // four indices are reported. Indices past the end of the shorter list count as different.
  for (size_t i = 0; i < n; ++i)
    if (i >= items_.size() || i >= last_.size() || !Same(items_[i], last_[i])) out.push_back(i);
  return out;
}

// A rotated draw can reach as far as its half diagonal from its centre.
void DrawList::Box(Item& it, Vector2 textSize) const {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  if (it.kind == Item::Rect) {
    x0 = it.rect.min.x, y0 = it.rect.min.y, x1 = it.rect.max.x, y1 = it.rect.max.y;
  } else if (it.kind == Item::Sprite) {
    float hw = std::fabs(it.sprite.size.x) * 0.5f, hh = std::fabs(it.sprite.size.y) * 0.5f;
    if (it.sprite.angle != 0) hw = hh = std::sqrt(hw * hw + hh * hh);
    x0 = it.sprite.center.x - hw, x1 = it.sprite.center.x + hw, y0 = it.sprite.center.y - hh, y1 = it.sprite.center.y + hh;
  } else {
    // A text measuring 250 x 20 with a wrap of 100 gets ceil(2.5) + 1 = 4 lines, so 100 x 80; the
    // extra line leaves room for lines that break early.
    float w = textSize.x, h = textSize.y;
    // The measure does not wrap: a wrapped text is as wide as its wrap and has more lines.
    if (it.text.wrapWidth > 0 && w > it.text.wrapWidth) h *= std::ceil(w / it.text.wrapWidth) + 1, w = it.text.wrapWidth;
    if (it.text.angle != 0) {
      float r = std::sqrt(w * w + h * h);  // turned about its anchor point, which lies in the box
      x0 = it.text.position.x - r, x1 = it.text.position.x + r, y0 = it.text.position.y - r, y1 = it.text.position.y + r;
    } else {
      // The anchor point inside the text's box (y down), as the drawer places it.
      x0 = it.text.position.x - (AnchorColumn(it.text.anchor) + 1) * 0.5f * w, x1 = x0 + w;
      y0 = it.text.position.y - (1 - AnchorRow(it.text.anchor)) * 0.5f * h, y1 = y0 + h;
    }
  }
  if (!(x0 > -1e7f && x1 < 1e7f && y0 > -1e7f && y1 < 1e7f)) x0 = y0 = -1e7f, x1 = y1 = 1e7f;  // NaN and far off: everything
  // The limit above keeps these casts within int's range; converting a NaN or a huge float would
  // be undefined.
  it.box[0] = static_cast<int>(std::floor(x0)) - 1;
  it.box[1] = static_cast<int>(std::floor(y0)) - 1;
  it.box[2] = static_cast<int>(std::ceil(x1)) + 1;
  it.box[3] = static_cast<int>(std::ceil(y1)) + 1;
}

bool DrawList::Finish(int w, int h, const std::vector<Vector2>& textSizes) {
  dirty_.Reset(w, h);
  bool changed = false;
  if (full_ || !(clear_ == lastClear_)) {
    dirty_.AddAll();
    changed = true;
  } else {
    // An unchanged draw keeps the box found when it last changed.
    for (size_t i = 0; i < items_.size() && i < last_.size(); ++i)
      if (Same(items_[i], last_[i])) std::copy(last_[i].box, last_[i].box + 4, items_[i].box);
    for (size_t i : Differing()) {
      changed = true;
      if (i < items_.size()) {
        Box(items_[i], textSizes[i]);
        dirty_.Add(items_[i].box[0], items_[i].box[1], items_[i].box[2], items_[i].box[3]);
      }
      // The old box is dirtied too, so a draw that moved or vanished has the place it left
      // redrawn.
      if (i < last_.size()) dirty_.Add(last_[i].box[0], last_[i].box[1], last_[i].box[2], last_[i].box[3]);
    }
  }
  if (changed) {
    long long area = 0;
    for (const SDL_Rect& r : dirty_.Rects()) area += static_cast<long long>(r.w) * r.h;
    changedArea_ = area;
  }
  // A full frame found no boxes above, yet the next frame may copy them for unchanged draws, so
  // they are filled in before the swap. End has measured every text in this case.
  if (full_ || !(clear_ == lastClear_))
    for (size_t i = 0; i < items_.size(); ++i) Box(items_[i], textSizes[i]);
  last_.swap(items_);
  lastClear_ = clear_;
  full_ = false;
  return changed;
}

}  // namespace engine

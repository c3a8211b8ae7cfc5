#include "engine/render/SurfaceDrawer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/render/PixelRange.h"
#include "engine/render/SdlDrawer.h"

namespace engine {

SurfaceDrawer::SurfaceDrawer() = default;

SurfaceDrawer::~SurfaceDrawer() {
  drawer_.reset();  // its textures belong to the SDL renderer
  if (sdl_) SDL_DestroyRenderer(sdl_);
}

bool SurfaceDrawer::SetTarget(SDL_Surface* target) {
  drawer_.reset();
  if (sdl_) SDL_DestroyRenderer(sdl_);
  sdl_ = nullptr;
  target_ = target;
  full_ = true;
  if (!target_) return false;
  sdl_ = SDL_CreateSoftwareRenderer(target_);
  if (!sdl_) return false;
  drawer_ = std::make_unique<SdlDrawer>(sdl_);
  return true;
}

void SurfaceDrawer::SceneChanged() {
  sprites_.SceneChanged();
  if (drawer_) drawer_->SceneChanged();
}

void SurfaceDrawer::BeginFrame(Color clear) {
  clear_ = clear;
  items_.clear();
  wanted_.clear();
}

// The frame's missing sprite rasters are made together, then every sprite finds its own.
void SurfaceDrawer::Resolve() {
  sprites_.Prepare(wanted_);
  wanted_.clear();
  std::erase_if(items_, [this](Item& it) {
    if (it.kind != Item::Image || it.img) return false;
    it.img = sprites_.Use(*it.d.sprite, it.side);
    if (!it.img) return true;
    it.serial = it.img->serial;
    SoftwareSprites::Bounds(*it.img, it.d, it.box);
    return false;
  });
}

void SurfaceDrawer::Draw(const SpriteDraw& d) {
  if (!drawer_ || !WithinDrawRange(d.center, d.size)) return;
  Item it;
  it.d = d;
  if (d.filled && d.fillMethod == FillMethod::Radial360) {
    if (!d.sprite || d.size.x <= 0 || d.size.y <= 0 || d.color.a <= 0) return;
    it.kind = Item::Radial;
    it.box[0] = PixelCoord(std::floor(d.center.x - d.size.x * 0.5)) - 1;
    it.box[1] = PixelCoord(std::floor(d.center.y - d.size.y * 0.5)) - 1;
    it.box[2] = PixelCoord(std::ceil(d.center.x + d.size.x * 0.5)) + 1;
    it.box[3] = PixelCoord(std::ceil(d.center.y + d.size.y * 0.5)) + 1;
  } else {
    it.side = sprites_.SpriteSide(d);
    if (it.side <= 0) return;
    wanted_.push_back({d.sprite, it.side});
  }
  items_.push_back(it);
}

void SurfaceDrawer::Draw(const TextDraw& d) {
  if (!drawer_) return;
  Item it;
  if (!sprites_.TextSprite(d, it.img, it.d)) return;
  it.serial = it.img->serial;
  SoftwareSprites::Bounds(*it.img, it.d, it.box);
  items_.push_back(it);
}

void SurfaceDrawer::Draw(const RectDraw& d) {
  if (!drawer_) return;
  Item it;
  it.kind = Item::Rect;
  it.r = d;
  it.box[0] = PixelCoord(std::floor(d.min.x)) - 1;
  it.box[1] = PixelCoord(std::floor(d.min.y)) - 1;
  it.box[2] = PixelCoord(std::ceil(d.max.x)) + 1;
  it.box[3] = PixelCoord(std::ceil(d.max.y)) + 1;
  items_.push_back(it);
}

bool SurfaceDrawer::Same(const Item& a, const Item& b) {
  if (a.kind != b.kind) return false;
  if (a.kind == Item::Rect) return a.r.min == b.r.min && a.r.max == b.r.max && a.r.color == b.r.color;
  const SpriteDraw &x = a.d, &y = b.d;
  return a.serial == b.serial && x.sprite == y.sprite && x.center == y.center && x.size == y.size && x.angle == y.angle &&
         x.flipX == y.flipX && x.flipY == y.flipY && x.color == y.color && x.filled == y.filled &&
         (!x.filled || (x.fillMethod == y.fillMethod && x.fillOrigin == y.fillOrigin && x.fillAmount == y.fillAmount &&
                        x.fillClockwise == y.fillClockwise));
}

namespace {

// Equal for draws that are Same (floats by value, so -0 and 0 agree); other fields only spread it.
std::uint64_t KeyOf(int kind, unsigned serial, const void* sprite, const float* v, int count) {
  std::uint64_t h = 1469598103934665603ull ^ static_cast<std::uint64_t>(kind);
  auto mix = [&h](std::uint64_t x) { h = (h ^ x) * 1099511628211ull; };
  mix(serial);
  mix(reinterpret_cast<std::uintptr_t>(sprite));
  for (int i = 0; i < count; ++i) {
    float f = v[i] + 0.0f;
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    mix(bits);
  }
  return h;
}

}  // namespace

std::uint64_t SurfaceDrawer::Key(const Item& it) {
  if (it.kind == Item::Rect) {
    const float v[4] = {it.r.min.x, it.r.min.y, it.r.max.x, it.r.max.y};
    return KeyOf(it.kind, 0, nullptr, v, 4);
  }
  const float v[4] = {it.d.center.x, it.d.center.y, it.d.size.x, it.d.size.y};
  return KeyOf(it.kind, it.serial, it.d.sprite, v, 4);
}

// The first draw at or after `from` of a list that is Same as `it`, or npos.
size_t SurfaceDrawer::NextSame(const Keys& keys, const std::vector<Item>& list, const Item& it, size_t from) {
  const std::uint64_t key = Key(it);
  for (auto k = std::lower_bound(keys.begin(), keys.end(), std::make_pair(key, from)); k != keys.end() && k->first == key; ++k)
    if (Same(list[k->second], it)) return k->second;
  return std::string::npos;
}

// The last frame's draws are matched in order to this frame's; a draw left without its match (new,
// gone or changed) dirties its box. Every pixel outside those boxes is covered by matched draws,
// the same in the same order as before, so it is already right. Matching in order rather than by
// place keeps a burst of particles born under the board from dirtying everything drawn after it.
void SurfaceDrawer::Damage() {
  dirty_.Reset(target_->w, target_->h);
  keys_.clear();
  for (size_t i = 0; i < items_.size(); ++i) keys_.emplace_back(Key(items_[i]), i);
  std::sort(keys_.begin(), keys_.end());
  if (full_ || !tracking_ || !(clear_ == lastClear_)) {
    dirty_.AddAll();
    return;
  }
  auto add = [this](const Item& it) { dirty_.Add(it.box[0], it.box[1], it.box[2], it.box[3]); };
  const size_t n = items_.size(), m = last_.size(), none = std::string::npos;
  size_t i = 0, j = 0;
  bool kept = false;
  while (i < n && j < m) {
    if (Same(items_[i], last_[j])) {
      ++i, ++j;
      continue;
    }
    // Where this draw comes again in the last frame, and the last frame's draw in this one: the
    // nearer of the two says which draws in between are gone or new.
    size_t was = NextSame(lastKeys_, last_, items_[i], j), now = NextSame(keys_, items_, last_[j], i);
    if (was == none && now == none) {
      if (Creeps(items_[i], last_[j])) {
        // Drawn as it was: the screen stays within the floor of where the draw is meant to be.
        items_[i].d.center = last_[j].d.center;
        items_[i].d.angle = last_[j].d.angle;
        std::copy(std::begin(last_[j].box), std::end(last_[j].box), items_[i].box);
        kept = true;
      } else {
        add(items_[i]);  // changed in place
        add(last_[j]);
      }
      ++i, ++j;
    } else if (now != none && (was == none || now - i <= was - j)) {
      while (i < now) add(items_[i++]);
    } else {
      while (j < was) add(last_[j++]);
    }
  }
  for (; i < n; ++i) add(items_[i]);
  for (; j < m; ++j) add(last_[j]);
  if (kept) {  // the next frame looks up the draws as they were drawn
    for (auto& [key, index] : keys_) key = Key(items_[index]);
    std::sort(keys_.begin(), keys_.end());
  }
}

// The same picture moved or turned so little that no point of it went as far as the motion floor
// from where it was drawn (a thrower breathing moves 0.04 px a frame): nearest-texel drawing
// would change at most a few edge pixels, each by a shift of under that much.
bool SurfaceDrawer::Creeps(const Item& now, const Item& was) const {
  if (motionFloor_ <= 0 || now.kind != Item::Image || was.kind != Item::Image) return false;
  Item moved = now;
  moved.d.center = was.d.center;
  moved.d.angle = was.d.angle;
  if (!Same(moved, was)) return false;
  const float turn = std::fabs(now.d.angle - was.d.angle) * 3.14159265f / 180.0f;
  const float reach = 0.5f * std::hypot(now.d.size.x, now.d.size.y);
  return std::hypot(now.d.center.x - was.d.center.x, now.d.center.y - was.d.center.y) + turn * reach < motionFloor_;
}

bool SurfaceDrawer::Hides(const Item& it, const SDL_Rect& r) {
  if (it.kind == Item::Image) return SoftwareSprites::Covers(*it.img, it.d, r);
  if (it.kind != Item::Rect || it.r.color.a < 1) return false;
  // SDL rounds a fractional edge: a pixel of margin there; whole pixels (a full-screen fill) fill exactly.
  auto below = [](float edge, int px) { return edge == std::floor(edge) ? edge <= px : edge + 1 <= px; };
  auto above = [](float edge, int px) { return edge == std::floor(edge) ? edge >= px : edge - 1 >= px; };
  return below(it.r.min.x, r.x) && below(it.r.min.y, r.y) && above(it.r.max.x, r.x + r.w) && above(it.r.max.y, r.y + r.h);
}

void SurfaceDrawer::Replay(const SDL_Rect& clip) {
  SDL_RenderSetClipRect(sdl_, &clip);
  // Nothing under the last draw that paints the whole rectangle opaquely can show (a black fade
  // over a scene loading, a backdrop): drawing starts there, without the clear.
  size_t from = items_.size();
  while (from > 0 && !Hides(items_[from - 1], clip)) --from;
  if (from > 0) {
    --from;
  } else {
    sprites_.QueueClear(SDL_MapRGB(target_->format, static_cast<Uint8>(clear_.r * 255 + 0.5f), static_cast<Uint8>(clear_.g * 255 + 0.5f),
                                   static_cast<Uint8>(clear_.b * 255 + 0.5f)) |
                        0xFF000000u);
  }
  for (size_t i = from; i < items_.size(); ++i) {
    const Item& it = items_[i];
    if (it.box[2] <= clip.x || it.box[0] >= clip.x + clip.w || it.box[3] <= clip.y || it.box[1] >= clip.y + clip.h) continue;
    if (it.kind == Item::Image) {
      sprites_.Queue(it.img, it.d);
      continue;
    }
    // SDL's draws land in order with the queued sprites.
    sprites_.Flush(target_, &clip);
    if (it.kind == Item::Rect)
      drawer_->Draw(it.r);
    else
      drawer_->Draw(it.d);
    SDL_RenderFlush(sdl_);
  }
  sprites_.Flush(target_, &clip);
}

const std::vector<SDL_Rect>& SurfaceDrawer::EndFrame() {
  rects_.clear();
  if (!drawer_) return rects_;
  Resolve();
  Damage();
  rects_ = dirty_.Rects();
  long long area = 0;
  for (const SDL_Rect& r : rects_) area += static_cast<long long>(r.w) * r.h;
  if (!rects_.empty()) drawnArea_ = area;
  for (const SDL_Rect& r : rects_) Replay(r);
  SDL_RenderSetClipRect(sdl_, nullptr);
  drawer_->EndFrame();
  sprites_.EndFrame();
  last_.swap(items_);
  lastKeys_.swap(keys_);
  lastClear_ = clear_;
  full_ = false;
  return rects_;
}

Vector2 SurfaceDrawer::MeasureText(const std::string& text, float pixelHeight, bool bold) {
  return drawer_ ? drawer_->MeasureText(text, pixelHeight, bold) : Vector2{};
}

}  // namespace engine

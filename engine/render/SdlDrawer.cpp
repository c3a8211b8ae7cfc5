/*
 * Draws sprites, texts and rectangles through an SDL_Renderer, keeping the textures it makes in
 * two caches: sprites by id and raster size, texts by content and style. A sprite draw rounds its
 * size up to a raster step, looks the texture up and copies it scaled. With the background worker
 * on, a missing size is requested and the nearest ready one drawn until it arrives. Each use
 * stamps an entry with the current frame number; EndFrame lets the budget evict entries and then
 * advances that number.
 */
#include "engine/render/SdlDrawer.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/Log.h"
#include "engine/render/Fonts.h"
#include "engine/render/PixelRange.h"
#include "engine/render/RasterWorker.h"
#include "engine/render/Rasterizer.h"

namespace engine {
namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// The modulation stays on the texture, which is cached and shared between draws, so it has to be
// set again before each copy.
void Tint(SDL_Texture* tex, Color c) {
  SDL_SetTextureColorMod(tex, Byte(c.r), Byte(c.g), Byte(c.b));
  SDL_SetTextureAlphaMod(tex, Byte(c.a));
}


}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* r) : r_(r) {}
// Must run while the SDL renderer still exists, since the textures belong to it. Resetting the
// worker joins its threads and frees rasters nobody took.
SdlDrawer::~SdlDrawer() {
  worker_.reset();
  DropAll();
}

// Turning this off waits for any raster in progress, because the worker's destructor joins its
// threads.
void SdlDrawer::SetBackgroundRaster(bool on) {
  if (on && !worker_) worker_ = std::make_unique<RasterWorker>();
  if (!on) worker_.reset();
}

// Takes ownership of surf and frees it. On failure the entry stays in the cache without a texture,
// so the same raster is not tried again while the entry lasts. The error is logged once per sprite
// id, and not at all when s is null.
SDL_Texture* SdlDrawer::Upload(Entry& e, SDL_Surface* surf, const Sprite* s) {
  if (!surf) {
    static std::set<unsigned> reported;
    if (s && reported.insert(s->id()).second) Debug::LogError("Sprite: cannot rasterise '" + s->name() + "': " + IMG_GetError());
    return nullptr;
  }
  e.tex = SDL_CreateTextureFromSurface(r_, surf);
  e.w = surf->w;
  e.h = surf->h;
  cachedBytes_ += static_cast<std::size_t>(e.w) * e.h * 4;
  SDL_FreeSurface(surf);
  if (e.tex) {
    SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(e.tex, SDL_ScaleModeLinear);
  }
  return e.tex;
}

void SdlDrawer::TakeBackgroundRasters() {
  if (!worker_) return;
  for (RasterWorker::Done& d : worker_->TakeDone()) {
    // Cleared on arrival, so the same size can be requested again after an eviction.
    requested_.erase(d.key);
    auto [it, fresh] = sprites_.try_emplace(d.key);
    it->second.lastUsed = frame_;
    // An entry that already exists wins and the spare surface is freed. A failed raster leaves an
    // entry with no texture, which keeps SpriteTexture from requesting it again.
    if (!fresh || !d.surface) {
      if (d.surface) SDL_FreeSurface(d.surface);
      continue;
    }
    Upload(it->second, d.surface, nullptr);
    ++arrived_;
  }
}

// Returns a running count, not the number taken by this call: a caller sees new rasters by
// comparing it with the value it got before.
unsigned SdlDrawer::PollRasters() {
  TakeBackgroundRasters();
  return arrived_;
}

// The ready raster of the same sprite nearest in size, drawn scaled while the right one is made.
SDL_Texture* SdlDrawer::StandIn(unsigned id, int side) {
  SDL_Texture* best = nullptr;
  int bestGap = 1 << 30;
  for (auto& [key, e] : sprites_) {
    if ((key >> 32) != id || !e.tex) continue;
    // Bits 16 to 31 of the key hold the raster's side. With 64 and 256 ready and 96 wanted, the
    // gaps are 32 and 160, so 64 is chosen.
    int gap = std::abs(static_cast<int>((key >> 16) & 0xffff) - side);
    if (gap < bestGap) bestGap = gap, best = e.tex;
  }
  return best;
}

void SdlDrawer::DropAll() {
  for (auto& [k, e] : sprites_)
    if (e.tex) SDL_DestroyTexture(e.tex);
  for (auto& [k, e] : texts_)
    if (e.tex) SDL_DestroyTexture(e.tex);
  sprites_.clear();
  texts_.clear();
}

// Rounding up in steps lets a sprite that grows slowly reuse one raster over several sizes, and up
// to the cap the raster is shrunk rather than enlarged. The steps widen with size: 60 gives 64, 65
// gives 80, 300 gives 320 and 1100 gives 1152.
int SdlDrawer::RasterStep(float px) {
  if (!(px <= kMaxRasterSide)) return kMaxRasterSide;  // NaN too
  if (px <= 16) return 16;
  int p = static_cast<int>(std::ceil(px));
  if (p <= 64) return (p + 7) / 8 * 8;
  if (p <= 256) return (p + 15) / 16 * 16;
  if (p <= 1024) return (p + 63) / 64 * 64;
  return std::min(kMaxRasterSide, (p + 127) / 128 * 128);
}

void SdlDrawer::Clear(Color c) {
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r_, Byte(c.r), Byte(c.g), Byte(c.b), 255);
  // Fills the current viewport, where SDL_RenderClear would clear the whole target.
  SDL_RenderFillRect(r_, nullptr);
}

void SdlDrawer::EndFrame() {
  if (budget_.Due(frame_, cachedBytes_)) {
    // Must match the size added to cachedBytes_ when a texture is made, since the eviction below
    // replaces that total with its own sum.
    auto bytes = [](const Entry& e) { return static_cast<std::size_t>(e.w) * e.h * 4; };
    auto drop = [](Entry& e) {
      if (e.tex) SDL_DestroyTexture(e.tex);
    };
    cachedBytes_ = budget_.Evict(sprites_, frame_, bytes, drop) + budget_.Evict(texts_, frame_, bytes, drop);
  }
  // Advanced after the eviction, so entries used in this frame still carry the current number
  // while it runs.
  ++frame_;
}

SDL_Texture* SdlDrawer::SpriteTexture(const Sprite& s, int w, int h) {
  // The id sits in the upper 32 bits, then 16 bits each for width and height: id 7 at 64 x 64 is
  // 0x0000000700400040. Sides stop at kMaxRasterSide, so they fit.
  unsigned long long key = (static_cast<unsigned long long>(s.id()) << 32) | (static_cast<unsigned long long>(w & 0xffff) << 16) | (h & 0xffff);
  if (worker_) {
    // Taken before the lookup, so a raster that has just been finished is used in this very draw.
    TakeBackgroundRasters();
    auto it = sprites_.find(key);
    if (it != sprites_.end()) {
      it->second.lastUsed = frame_;
      return it->second.tex;
    }
    // With no other size to stand in, control falls through and the sprite is rasterised at once
    // instead of being left blank. requested_ keeps repeated draws from queuing the same job.
    if (SDL_Texture* old = StandIn(s.id(), w)) {
      if (requested_.emplace(key, true).second) worker_->Request(key, s.svg(), w);
      return old;
    }
  }
  auto [it, fresh] = sprites_.try_emplace(key);
  Entry& e = it->second;
  e.lastUsed = frame_;
  if (!fresh) return e.tex;
  (void)h;  // rasters are square
  return Upload(e, Rasterizer::Svg(s.svg(), w), &s);
}

void SdlDrawer::Draw(const SpriteDraw& d) {
  if (!d.sprite || d.size.x <= 0 || d.size.y <= 0 || !WithinDrawRange(d.center, d.size)) return;
  Vector2 ps = d.sprite->pixelSize();
  float k = std::max(d.size.x / ps.x, d.size.y / ps.y);
  // The raster is a square sized by the picture's longer side. A 64 x 32 picture drawn at 100 x 50
  // has k = 1.5625, needs 100 pixels and gets a side of 112.
  int side = RasterStep(k * std::max(ps.x, ps.y));
  SDL_Texture* tex = SpriteTexture(*d.sprite, side, side);
  if (!tex) return;
  Tint(tex, d.color);
  if (d.filled && d.fillMethod == FillMethod::Radial360) {
    DrawRadial(tex, d);
    return;
  }
  SDL_FRect dst{d.center.x - d.size.x * 0.5f, d.center.y - d.size.y * 0.5f, d.size.x, d.size.y};
  if (d.filled) {
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    float f = std::clamp(d.fillAmount, 0.0f, 1.0f);
    SDL_Rect src{0, 0, tw, th};
    if (d.fillMethod == FillMethod::Horizontal) {
      // The cut falls on a whole texel and the target width follows it, so the picture is not
      // stretched. With tw 128, f 0.3 and a target 100 wide, src.w is 38 and w is 29.6875; for
      // origin 1 the source starts at 90 and the target moves right by 70.3125.
      src.w = static_cast<int>(std::lround(tw * f));
      if (d.fillOrigin == 1) src.x = tw - src.w;
      float w = dst.w * src.w / static_cast<float>(tw);
      if (d.fillOrigin == 1) dst.x += dst.w - w;
      dst.w = w;
    } else {
      src.h = static_cast<int>(std::lround(th * f));
      // Texture rows run downwards, so a fill from the bottom keeps the last rows.
      if (d.fillOrigin == 0) src.y = th - src.h;
      float h = dst.h * src.h / static_cast<float>(th);
      if (d.fillOrigin == 0) dst.y += dst.h - h;
      dst.h = h;
    }
    // A tiny fill can round to no texels: 128 x 0.003 gives 0, and nothing is drawn.
    if (src.w > 0 && src.h > 0) SDL_RenderCopyF(r_, tex, &src, &dst);
    return;
  }
  int flip = (d.flipX ? SDL_FLIP_HORIZONTAL : 0) | (d.flipY ? SDL_FLIP_VERTICAL : 0);
  // SDL turns clockwise for positive angles, hence the negated angle in the rotated copy.
  if (d.angle == 0 && flip == 0)
    SDL_RenderCopyF(r_, tex, nullptr, &dst);
  else
    SDL_RenderCopyExF(r_, tex, nullptr, &dst, -d.angle, nullptr, static_cast<SDL_RendererFlip>(flip));
}

// A fan from the centre over the swept angle, with the rectangle's corners as extra points so the
// edge stays straight.
void SdlDrawer::DrawRadial(SDL_Texture* tex, const SpriteDraw& d) {
  float f = std::clamp(d.fillAmount, 0.0f, 1.0f);
  if (f <= 0) return;
  float hw = d.size.x * 0.5f, hh = d.size.y * 0.5f;
  // Degrees counter-clockwise from the right with y up, indexed by fillOrigin: bottom, right, top,
  // left.
  static const float kOrigin[4] = {-90, 0, 90, 180};
  float start = kOrigin[std::clamp(d.fillOrigin, 0, 3)];
  float sweep = 360 * f * (d.fillClockwise ? -1 : 1);
  std::vector<float> angles;
  // At most 6 degrees a step: a quarter fill sweeps 90 degrees in 15 steps.
  int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / 6)));
  for (int i = 0; i <= steps; ++i) angles.push_back(start + sweep * i / steps);
  // The corner angle depends on the shape: for 200 x 100 it is about 26.6 degrees, and the others
  // are about 153.4, 206.6 and 333.4.
  float corner = std::atan2(hh, hw) * 180 / 3.14159265f;
  float corners[4] = {corner, 180 - corner, 180 + corner, 360 - corner};
  float lo = std::min(start, start + sweep), hi = std::max(start, start + sweep);
  for (int turn = -1; turn <= 1; ++turn)
    for (float c : corners) {
      float a = c + 360 * turn;
      if (a > lo && a < hi) angles.push_back(a);
    }
  // Each triangle joins two neighbouring points, so the angles must be in order.
  std::sort(angles.begin(), angles.end());
  SDL_Color col{255, 255, 255, 255};
  std::vector<SDL_Vertex> v;
  v.push_back({{d.center.x, d.center.y}, col, {0.5f, 0.5f}});
  for (float a : angles) {
    float dx = std::cos(a * 3.14159265f / 180), dy = std::sin(a * 3.14159265f / 180);
    // The distance along the ray to the nearer side. For half sides of 50 at 30 degrees it is
    // min(57.7, 100) = 57.7, giving x 50 and y 28.9. The 1e9 stands in where the ray runs parallel
    // to a side and the division would blow up.
    float t = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e9f, std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e9f);
    float x = dx * t, y = dy * t;
    v.push_back({{d.center.x + x, d.center.y - y}, col, {0.5f + x / (2 * hw), 0.5f - y / (2 * hh)}});
  }
  std::vector<int> idx;
  for (size_t i = 1; i + 1 < v.size(); ++i) {
    idx.push_back(0);
    idx.push_back(static_cast<int>(i));
    idx.push_back(static_cast<int>(i + 1));
  }
  SDL_RenderGeometry(r_, tex, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

SdlDrawer::Entry* SdlDrawer::TextEntry(const std::string& text, int px, bool bold, int wrap, int align) {
  std::string key = text;
  // The separator keeps digits at the end of the text apart from the style numbers. The first
  // number joins size and weight: 20 pixels gives 80 regular and 81 bold.
  key += '\x1f';
  key += std::to_string(px * 4 + (bold ? 1 : 0) + (align + 1) * 0) + ":" + std::to_string(wrap) + ":" + std::to_string(align);
  auto [it, fresh] = texts_.try_emplace(std::move(key));
  Entry& e = it->second;
  e.lastUsed = frame_;
  // A text that failed before is found here without a texture and is not rendered again while its
  // entry lasts.
  if (!fresh) return e.tex ? &e : nullptr;
  SDL_Surface* surf = Rasterizer::Text(text, px, bold, wrap, align);
  if (!surf) return nullptr;
  e.tex = SDL_CreateTextureFromSurface(r_, surf);
  e.w = surf->w;
  e.h = surf->h;
  cachedBytes_ += static_cast<std::size_t>(e.w) * e.h * 4;
  SDL_FreeSurface(surf);
  if (!e.tex) return nullptr;
  SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
  return &e;
}

void SdlDrawer::Draw(const TextDraw& d) {
  if (!d.text || d.text->empty()) return;
  int px = TextPixels(d.pixelHeight);
  if (px < 1) return;
  int col = AnchorColumn(d.anchor), row = AnchorRow(d.anchor);
  Entry* e = TextEntry(*d.text, px, d.bold, PixelCoord(d.wrapWidth), col);
  if (!e) return;
  Tint(e->tex, d.color);
  float w = static_cast<float>(e->w), h = static_cast<float>(e->h);
  // The anchor point inside the text's box (y down).
  SDL_FPoint pivot{(col + 1) * 0.5f * w, (1 - row) * 0.5f * h};
  // The texture is copied at its own size. An 80 x 20 text anchored top right at (300, 100) has
  // pivot (80, 0) and starts at (220, 100); a turned text rotates about that same pivot.
  SDL_FRect dst{d.position.x - pivot.x, d.position.y - pivot.y, w, h};
  if (d.angle == 0)
    SDL_RenderCopyF(r_, e->tex, nullptr, &dst);
  else
    SDL_RenderCopyExF(r_, e->tex, nullptr, &dst, -d.angle, &pivot, SDL_FLIP_NONE);
}

void SdlDrawer::Draw(const RectDraw& d) {
  // An opaque rectangle gives the same pixels blended or not; unblended, the software renderer
  // fills rows at memory speed instead of blending every pixel (a screen-wide backdrop).
  SDL_SetRenderDrawBlendMode(r_, Byte(d.color.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r_, Byte(d.color.r), Byte(d.color.g), Byte(d.color.b), Byte(d.color.a));
  SDL_FRect rect{d.min.x, d.min.y, d.max.x - d.min.x, d.max.y - d.min.y};
  SDL_RenderFillRectF(r_, &rect);
}

Vector2 SdlDrawer::MeasureText(const std::string& raw, float pixelHeight, bool bold) {
  TTF_Font* font = Fonts::Get(TextPixels(pixelHeight), bold);
  if (!font || raw.empty()) return {};
  const std::string text = Rasterizer::OneBreakPerLine(raw);
  // Wide lines decide the width; every line adds the font's line skip.
  float width = 0;
  int lines = 0;
  size_t start = 0;
  // The <= counts the empty line after a final '\n': "ab\n" measures two lines, and an empty line
  // adds height but no width.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    int w = 0, h = 0;
    std::string line = text.substr(start, end - start);
    if (!line.empty()) TTF_SizeUTF8(font, line.c_str(), &w, &h);
    width = std::max(width, static_cast<float>(w));
    ++lines;
    start = end + 1;
  }
  return {width, static_cast<float>(TTF_FontLineSkip(font) * lines)};
}

}  // namespace engine

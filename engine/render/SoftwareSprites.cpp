#include "engine/render/SoftwareSprites.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <set>
#include <thread>

#include "engine/Log.h"
#include "engine/platform/Threads.h"
#include "engine/render/AreaScale.h"
#include "engine/render/PixelBlend.h"
#include "engine/render/PixelRange.h"
#include "engine/render/RasterWorker.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/SdlDrawer.h"

namespace engine {
namespace {

unsigned NextSerial() {
  static std::atomic<unsigned> serial{0};
  return ++serial;
}

void ReportUnreadable(const Sprite& s) {
  static std::set<unsigned> reported;
  if (reported.insert(s.id()).second) Debug::LogError("Sprite: cannot rasterise '" + s.name() + "': the SVG could not be read");
}

// Texels of a row sampled at u, u + du, ... (16.16, du > 0) into out: a row drawn at its raster's
// size or a little smaller than it (a picture stretched to the screen's shape) is mostly runs of
// consecutive texels, copied whole; the texels are the same as stepping pixel by pixel.
void CopyRow(const std::uint32_t* line, std::int32_t u, std::int32_t du, std::uint32_t* out, int n) {
  if (du < 65536) {
    for (int i = 0; i < n; ++i, u += du) out[i] = line[u >> 16];
    return;
  }
  const std::int32_t extra = du - 65536;
  while (n > 0) {
    // Steps k < run land on texel (u >> 16) + k while the fraction plus k * extra stays below one.
    int run = extra ? static_cast<int>(std::min<std::int64_t>(n, (65535 - (u & 0xFFFF)) / extra + 1)) : n;
    std::copy(line + (u >> 16), line + (u >> 16) + run, out);
    out += run;
    n -= run;
    u += run * du;
  }
}

// Narrows [lo, hi) of x so that base + x * step stays within [min, max).
void Narrow(double base, double step, double min, double max, double& lo, double& hi) {
  // A coordinate that hardly changes along the row is inside for all of it or none, and dividing
  // by its step must be avoided.
  if (std::fabs(step) < 1e-12) {
    if (base < min || base >= max) hi = lo;
    return;
  }
  double a = (min - base) / step, b = (max - base) / step;
  // A negative step reaches max first: base 10, step -2 and the range 0 to 64 give 5 and -27,
  // swapped to -27 and 5.
  if (a > b) std::swap(a, b);
  lo = std::max(lo, a);
  hi = std::min(hi, b);
}

}  // namespace

// Premultiplied pixels and the per-row see-through and opaque spans of an ARGB surface.
void SoftwareSprites::Fill(Image& img, SDL_Surface* surf) {
  img.serial = NextSerial();
  img.w = surf->w;
  img.h = surf->h;
  img.px.resize(static_cast<size_t>(img.w) * img.h);
  for (int y = 0; y < img.h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surf->pixels) + y * surf->pitch);
    for (int x = 0; x < img.w; ++x) {
      std::uint32_t p = row[x], a = p >> 24;
      std::uint32_t r = ((p >> 16) & 255) * a / 255, g = ((p >> 8) & 255) * a / 255, b = (p & 255) * a / 255;
      img.px[static_cast<size_t>(y) * img.w + x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  Spans(img);
}

void SoftwareSprites::Spans(Image& img) {
  img.opaque = img.w > 0 && img.h > 0;
  img.visible0.clear(), img.visible1.clear(), img.opaque0.clear(), img.opaque1.clear();
  for (int y = 0; y < img.h; ++y) {
    const std::uint32_t* row = &img.px[static_cast<size_t>(y) * img.w];
    int v0 = 0, v1 = img.w;
    while (v0 < img.w && (row[v0] >> 24) == 0) ++v0;
    while (v1 > v0 && (row[v1 - 1] >> 24) == 0) --v1;
    // The longest fully opaque run of the row.
    int best0 = v0, best1 = v0;
    for (int x = v0; x < v1;) {
      if ((row[x] >> 24) != 255) {
        ++x;
        continue;
      }
      int e = x;
      while (e < v1 && (row[e] >> 24) == 255) ++e;
      if (e - x > best1 - best0) best0 = x, best1 = e;
      x = e;
    }
    if (v0 != 0 || v1 != img.w || best0 != 0 || best1 != img.w) img.opaque = false;
    img.visible0.push_back(static_cast<std::uint16_t>(v0));
    img.visible1.push_back(static_cast<std::uint16_t>(v1));
    img.opaque0.push_back(static_cast<std::uint16_t>(best0));
    img.opaque1.push_back(static_cast<std::uint16_t>(best1));
  }
}

SoftwareSprites::SoftwareSprites() = default;
SoftwareSprites::~SoftwareSprites() = default;

namespace {
constexpr std::size_t kSmallRaster = 64 * 64 * 4 + 64 * 8;  // a raster of 64 x 64 px and its spans
unsigned long long Key(unsigned id, int side) { return (static_cast<unsigned long long>(id) << 32) | static_cast<unsigned>(side); }
}  // namespace

void SoftwareSprites::SetBackgroundRaster(bool on) {
  // Premultiplying a raster and finding its spans costs as much as a frame for a screen-sized
  // picture: the worker does it too.
  auto finish = [](RasterWorker::Done& d) {
    if (!d.surface) return;
    Image img;
    Fill(img, d.surface);
    SDL_FreeSurface(d.surface);
    d.surface = nullptr;
    d.made = std::move(img);
  };
  if (on && !worker_) worker_ = std::make_unique<RasterWorker>(finish);
  if (!on) {
    worker_.reset();
    requested_.clear();
  }
}

void SoftwareSprites::TakeBackgroundRasters() {
  for (RasterWorker::Done& d : worker_->TakeDone()) {
    requested_.erase(d.key);
    auto [it, fresh] = cache_.try_emplace(d.key);
    Image* made = std::any_cast<Image>(&d.made);
    if (fresh && made) {  // an unreadable SVG stays an empty entry: asked once
      it->second = std::move(*made);
      cachedBytes_ += it->second.px.size() * 4;
    }
    it->second.lastUsed = frame_;
  }
}

SoftwareSprites::Image* SoftwareSprites::StandIn(unsigned id, int side) {
  Image* best = nullptr;
  int bestGap = 1 << 30;
  for (auto& [key, img] : cache_) {
    if ((key >> 32) != id || img.w <= 0) continue;
    int gap = std::abs(static_cast<int>(key & 0xffffffffu) - side);
    if (gap < bestGap) bestGap = gap, best = &img;
  }
  return best;
}

void SoftwareSprites::Prepare(const std::vector<std::pair<const Sprite*, int>>& wanted) {
  if (!worker_) {
    RasterAll(wanted);
    return;
  }
  TakeBackgroundRasters();
  std::vector<std::pair<const Sprite*, int>> quick;
  for (auto [sprite, side] : wanted) {
    unsigned long long key = Key(sprite->id(), side);
    if (side <= 0 || cache_.count(key)) continue;
    if (passing_.count(key) && Derive(*sprite, side)) continue;
    if (requested_.insert(key).second) {
      worker_->Request(key, sprite->svg(), side);
      sides_[sprite->id()].push_back(side);
    }
    if (!StandIn(sprite->id(), side)) quick.push_back({sprite, std::max(16, side / 4)});
  }
  RasterAll(quick);
}

// A step of a sprite changing size (a popup closing, or opening again) from a larger raster of it
// already made, by averaging: a fraction of a millisecond instead of the SVG parsed and rasterised
// again. Sizes a sprite is held at still come from the SVG.
bool SoftwareSprites::Derive(const Sprite& s, int side) {
  auto found = sides_.find(s.id());
  if (found == sides_.end()) return false;
  const Image* from = nullptr;
  int fromSide = 0;
  for (int made : found->second) {
    if (made < side * 1.25f || (from && made >= fromSide)) continue;
    auto it = cache_.find(Key(s.id(), made));
    if (it == cache_.end() || it->second.w <= 0) continue;
    from = &it->second;
    fromSide = made;
  }
  // A huge source would stall the frame: the worker makes that one.
  if (!from || static_cast<long long>(from->w) * from->h > kMostDerivedFrom) return false;
  Image img;
  img.serial = NextSerial();
  img.w = std::max(1, static_cast<int>(std::lround(static_cast<double>(from->w) * side / fromSide)));
  img.h = std::max(1, static_cast<int>(std::lround(static_cast<double>(from->h) * side / fromSide)));
  img.px.resize(static_cast<size_t>(img.w) * img.h);
  AreaScaleDown(from->px.data(), from->w, from->h, img.px.data(), img.w, img.h);
  Spans(img);
  img.lastUsed = frame_;
  cachedBytes_ += img.px.size() * 4;
  cache_[Key(s.id(), side)] = std::move(img);
  sides_[s.id()].push_back(side);
  return true;
}

const SoftwareSprites::Image* SoftwareSprites::Use(const Sprite& s, int side) {
  if (!worker_) return Raster(s, side);
  auto it = cache_.find(Key(s.id(), side));
  Image* img = it != cache_.end() ? &it->second : StandIn(s.id(), side);
  if (!img) return nullptr;
  if (it == cache_.end()) ++standInsNow_;
  img->lastUsed = frame_;
  return img->w > 0 ? img : nullptr;
}

const SoftwareSprites::Image* SoftwareSprites::Raster(const Sprite& s, int side) {
  unsigned long long key = (static_cast<unsigned long long>(s.id()) << 32) | static_cast<unsigned>(side);
  auto [it, fresh] = cache_.try_emplace(key);
  Image& img = it->second;
  img.lastUsed = frame_;
  if (!fresh) return img.w > 0 ? &img : nullptr;
  SDL_Surface* surf = Rasterizer::Svg(s.svg(), side);
  if (!surf) {
    ReportUnreadable(s);
    return nullptr;
  }
  Fill(img, surf);
  cachedBytes_ += img.px.size() * 4;
  SDL_FreeSurface(surf);
  return &img;
}

void SoftwareSprites::RasterAll(const std::vector<std::pair<const Sprite*, int>>& wanted) {
  struct Job {
    unsigned long long key;
    const Sprite* sprite;
    int side;
    Image img;
    bool ok = false;
  };
  std::vector<Job> jobs;
  std::set<unsigned long long> seen;
  for (auto [sprite, side] : wanted) {
    unsigned long long key = (static_cast<unsigned long long>(sprite->id()) << 32) | static_cast<unsigned>(side);
    if (side > 0 && !cache_.count(key) && seen.insert(key).second) jobs.push_back({key, sprite, side, {}});
  }
  if (jobs.empty()) return;
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i; (i = next++) < jobs.size();) {
      SDL_Surface* surf = Rasterizer::Svg(jobs[i].sprite->svg(), jobs[i].side);
      if (!surf) continue;
      Fill(jobs[i].img, surf);
      SDL_FreeSurface(surf);
      jobs[i].ok = true;
    }
  };
  static const int kThreads = platform::ParallelThreads(4);
  // Small rasters are not worth a thread each; large ones are (two of 320 px: 7 ms on one).
  size_t pixels = 0;
  for (const Job& j : jobs) pixels += static_cast<size_t>(j.side) * j.side;
  int perThread = pixels >= 2 * 256 * 256 ? 1 : 2;
  int threads = std::min<int>(kThreads, static_cast<int>(jobs.size()) / perThread);
  std::vector<std::thread> pool;
  for (int i = 1; i < threads; ++i)
    pool.emplace_back([&] {
      work();
      SDL_TLSCleanup();  // the error buffer SDL keeps for each thread that reported one
    });
  work();
  for (auto& t : pool) t.join();
  for (Job& j : jobs) {
    Image& img = cache_[j.key];
    if (!j.ok) {
      ReportUnreadable(*j.sprite);
      continue;
    }
    img = std::move(j.img);
    cachedBytes_ += img.px.size() * 4;
    if (worker_) sides_[j.sprite->id()].push_back(j.side);
  }
}

// A size step first; once a sprite is drawn at one exact size three frames running (a board at
// rest) it gets a raster of that size, which draws as plain row copies. Growing and shrinking
// sprites stay on steps, even when they pass the same sizes at every throw; past MOVING_SIDE on
// steps of 1/2.5 of their size, drawn scaled up: each new step of a large raster costs nanosvg a
// frame or more (an effect growing to 768 px: 28 ms a step).
int SoftwareSprites::SideFor(const Sprite& s, float pixels) {
  if (!(pixels <= kMaxRasterSide)) return kMaxRasterSide;
  int exact = std::max(1, static_cast<int>(std::lround(pixels)));
  unsigned long long key = (static_cast<unsigned long long>(s.id()) << 32) | static_cast<unsigned>(exact);
  ExactRun& run = exactAsks_[key];
  if (run.frame != frame_) run.frames = run.frame == frame_ - 1 ? std::min(run.frames + 1, 1000) : 1;
  run.frame = frame_;
  if (run.frames >= 3) return exact;
  int step = SdlDrawer::RasterStep(pixels);
  if (step > MOVING_SIDE) return std::max(MOVING_SIDE, SdlDrawer::RasterStep(pixels / 2.5f));
  if (!worker_) return step;
  int side = PassingSide(s, pixels, step);
  passing_.insert(Key(s.id(), side));
  return side;
}

// A popup growing in passes a new size step every frame, and each step asked of the worker was
// ready about when the popup had grown past it. So a size between steps is drawn from a raster of
// the sprite already made or asked for that is at most half as large again (scaled down); failing
// that, a growing sprite asks for one a fifth larger than it needs, which its next frames find too.
int SoftwareSprites::PassingSide(const Sprite& s, float pixels, int step) {
  unsigned long long key = Key(s.id(), step);
  if (cache_.count(key) || requested_.count(key)) return step;
  int best = 0;
  bool smaller = false;  // a smaller one: the sprite is growing (or drawn at several sizes)
  auto found = sides_.find(s.id());
  if (found != sides_.end())
    for (int side : found->second) {
      if (!cache_.count(Key(s.id(), side)) && !requested_.count(Key(s.id(), side))) continue;
      if (side < pixels) smaller = true;
      if (side >= pixels && side <= pixels * 1.5f && (!best || side < best)) best = side;
    }
  if (best) return best;
  int ahead = SdlDrawer::RasterStep(pixels * 1.2f);
  return smaller && ahead <= MOVING_SIDE ? ahead : step;
}

namespace {
// What makes a text's raster besides its size and wrap width.
std::string TextStyle(const std::string& text, bool bold, int align) {
  std::string style = text;
  style += '\x1f';
  style += bold ? 'b' : 'r';
  style += std::to_string(align);
  return style;
}
std::string TextKey(const std::string& style, int px, int wrap) { return style + ":" + std::to_string(px) + ":" + std::to_string(wrap); }
}  // namespace

// A text as a white premultiplied image; tinting happens when it is drawn.
const SoftwareSprites::Image* SoftwareSprites::TextImage(const std::string& text, int px, bool bold, int wrap, int align) {
  const std::string style = TextStyle(text, bold, align);
  auto [it, fresh] = texts_.try_emplace(TextKey(style, px, wrap));
  Image& img = it->second;
  img.lastUsed = frame_;
  if (!fresh) return img.w > 0 ? &img : nullptr;
  if (worker_) textSizes_[style].push_back({px, wrap});
  SDL_Surface* surf = Rasterizer::Text(text, px, bold, wrap, align);
  if (!surf) return nullptr;
  Fill(img, surf);
  cachedBytes_ += img.px.size() * 4;
  SDL_FreeSurface(surf);
  return &img;
}

// A text growing or shrinking with its popup would be laid out and rasterised again at every
// frame's size. Until a size holds three frames it is drawn scaled down from a raster of it made
// up to a third larger and wrapped alike; a growing text makes its next one a fifth larger than it
// needs, which its next frames find too.
const SoftwareSprites::Image* SoftwareSprites::PassingText(const std::string& text, const std::string& style, const std::string& key, int px, bool bold,
                                                          int wrap, int align, float& scale) {
  ExactRun& run = textAsks_[key];
  if (run.frame != frame_) run.frames = run.frame == frame_ - 1 ? std::min(run.frames + 1, 1000) : 1;
  run.frame = frame_;
  if (run.frames >= 3) return nullptr;
  auto sizes = textSizes_.find(style);
  if (sizes == textSizes_.end()) return nullptr;
  // Drawn smaller than it was made, never larger: the nearest size at or above this one.
  Image* best = nullptr;
  float bestScale = 0;
  bool smaller = false;
  for (auto [madePx, madeWrap] : sizes->second) {
    if (madePx < px) {
      smaller = true;
      continue;
    }
    float k = static_cast<float>(px) / madePx;
    bool alike = wrap == 0 ? madeWrap == 0 : std::abs(madeWrap * k - wrap) <= 0.03f * wrap;
    if (!alike || k < 0.75f || k <= bestScale) continue;
    auto found = texts_.find(TextKey(style, madePx, madeWrap));
    if (found == texts_.end() || found->second.w <= 0) continue;
    best = &found->second;
    bestScale = k;
  }
  if (best) {
    best->lastUsed = frame_;
    scale = bestScale;
    return best;
  }
  if (!smaller) return nullptr;
  const int ahead = std::max(px + 1, static_cast<int>(std::lround(px * 1.2f)));
  const Image* made = TextImage(text, ahead, bold, wrap ? static_cast<int>(std::lround(wrap * static_cast<float>(ahead) / px)) : 0, align);
  if (!made) return nullptr;
  scale = static_cast<float>(px) / ahead;
  return made;
}

bool SoftwareSprites::TextSprite(const TextDraw& d, const Image*& img, SpriteDraw& sd) {
  if (!d.text || d.text->empty() || d.color.a <= 0) return false;
  int px = TextPixels(d.pixelHeight);
  if (px < 1) return false;
  int col = AnchorColumn(d.anchor), row = AnchorRow(d.anchor);
  const int wrap = PixelCoord(d.wrapWidth);
  float scale = 1;
  const std::string style = TextStyle(*d.text, d.bold, col), key = TextKey(style, px, wrap);
  if (auto made = texts_.find(key); made != texts_.end()) {
    made->second.lastUsed = frame_;
    if (made->second.w <= 0) return false;  // it could not be rasterised
    img = &made->second;
  } else {
    img = worker_ ? PassingText(*d.text, style, key, px, d.bold, wrap, col, scale) : nullptr;
    if (!img) {
      scale = 1;
      img = TextImage(*d.text, px, d.bold, wrap, col);
    }
  }
  if (!img) return false;
  const float w = img->w * scale, h = img->h * scale;
  // From the anchor point to the box's centre (y down), turned with the text.
  float ox = -col * 0.5f * w, oy = row * 0.5f * h;
  float a = -d.angle * 3.14159265f / 180.0f, c = std::cos(a), s = std::sin(a);
  sd = SpriteDraw{};
  sd.center = {d.position.x + ox * c - oy * s, d.position.y + ox * s + oy * c};
  if (d.angle == 0) sd.center = {std::round(sd.center.x - w * 0.5f) + w * 0.5f, std::round(sd.center.y - h * 0.5f) + h * 0.5f};
  sd.size = {w, h};
  sd.angle = d.angle;
  sd.color = d.color;
  return true;
}

void SoftwareSprites::EndFrame() {
  if (budget_.Due(frame_, cachedBytes_)) {
    auto bytes = [](const Image& i) { return i.px.size() * 4 + i.visible0.size() * 8; };
    auto drop = [](Image&) {};
    // Small sprite rasters (a glow particle at each size it fades through, a bubble's pop) come
    // back at every pop a few seconds apart: cheaper kept than made again. Texts (a score counting
    // up) are rarely drawn again.
    cachedBytes_ = budget_.Evict(cache_, frame_, bytes, drop, kSmallRaster) + budget_.Evict(texts_, frame_, bytes, drop);
    if (exactAsks_.size() > 4096) exactAsks_.clear();  // sizes seen once during animations pile up
    if (textAsks_.size() > 4096) textAsks_.clear(), textSizes_.clear();
    if (worker_) {
      sides_.clear();
      for (const auto& [key, img] : cache_) sides_[static_cast<unsigned>(key >> 32)].push_back(static_cast<int>(key & 0xffffffffu));
      for (unsigned long long key : requested_) sides_[static_cast<unsigned>(key >> 32)].push_back(static_cast<int>(key & 0xffffffffu));
    }
  }
  standIns_ = standInsNow_;
  standInsNow_ = 0;
  passing_.clear();
  ++frame_;
}

int SoftwareSprites::SpriteSide(const SpriteDraw& d) {
  if (!d.sprite || d.size.x <= 0 || d.size.y <= 0 || d.color.a <= 0) return 0;
  Vector2 ps = d.sprite->pixelSize();
  float k = std::max(d.size.x / ps.x, d.size.y / ps.y);
  return SideFor(*d.sprite, k * std::max(ps.x, ps.y));
}

const SoftwareSprites::Image* SoftwareSprites::SpriteImage(const SpriteDraw& d) {
  int side = SpriteSide(d);
  return side > 0 ? Raster(*d.sprite, side) : nullptr;
}

void SoftwareSprites::Flush(SDL_Surface* target, const SDL_Rect* clip) {
  if (queue_.empty() && !clear_) return;
  SDL_Rect all{0, 0, target->w, target->h}, area = all;
  if (clip && !SDL_IntersectRect(clip, &all, &area)) area = {0, 0, 0, 0};
  static const int kBands = platform::ParallelThreads(4);
  // Threads pay only for a large area (a full frame); a dirty rectangle is drawn on this one.
  int bands = area.w * area.h >= 512 * 512 && (queue_.size() >= 32 || clear_) ? kBands : 1;
  auto band = [&](int i) {
    int lo = area.y + area.h * i / bands, hi = area.y + area.h * (i + 1) / bands;
    if (clear_)
      for (int y = lo; y < hi; ++y)
        std::fill_n(reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) + y * target->pitch) + area.x, area.w, clearColor_);
    for (const Queued& q : queue_) Blit(target, *q.img, q.d, lo, hi, area.x, area.x + area.w);
  };
  if (area.w > 0 && area.h > 0) {
    if (bands == 1) {
      band(0);
    } else {
      std::vector<std::thread> workers;
      for (int i = 1; i < bands; ++i) workers.emplace_back(band, i);
      band(0);
      for (auto& w : workers) w.join();
    }
  }
  queue_.clear();
  clear_ = false;
}

// The turned rectangle's bounding box, as Blit walks it.
namespace {
void Extent(const SoftwareSprites::Image& img, const SpriteDraw& d, double& ex, double& ey) {
  const double th = d.angle * 3.14159265358979 / 180.0, c = std::cos(th), s = std::sin(th);
  const bool native = std::fabs(img.w - d.size.x) < 1 && std::fabs(img.h - d.size.y) < 1;
  const double dw = native ? img.w : d.size.x, dh = native ? img.h : d.size.y;
  ex = 0.5 * (std::fabs(c) * dw + std::fabs(s) * dh) + 1;
  ey = 0.5 * (std::fabs(s) * dw + std::fabs(c) * dh) + 1;
}
}  // namespace

bool SoftwareSprites::Covers(const Image& img, const SpriteDraw& d, const SDL_Rect& r) {
  if (d.angle != 0 || d.filled || d.color.a < 1 || img.w <= 0 || img.h <= 0 || r.w <= 0 || r.h <= 0) return false;
  // Inside the drawn rectangle by a pixel, so edge rounding cannot leave a gap.
  float x0 = d.center.x - d.size.x * 0.5f + 1, x1 = d.center.x + d.size.x * 0.5f - 1;
  float y0 = d.center.y - d.size.y * 0.5f + 1, y1 = d.center.y + d.size.y * 0.5f - 1;
  if (!(x0 <= r.x && y0 <= r.y && x1 >= r.x + r.w && y1 >= r.y + r.h)) return false;
  if (img.opaque) return true;
  // A picture with a see-through edge (a backdrop whose last column is half covered) still covers
  // a rectangle whose rows all fall in the rows' opaque runs, a texel to spare on every side.
  const double sx = img.w / d.size.x, sy = img.h / d.size.y;
  auto u = [&](double x) { return img.w * 0.5 + sx * (x + 0.5 - d.center.x) * (d.flipX ? -1 : 1); };
  auto v = [&](double y) { return img.h * 0.5 + sy * (y + 0.5 - d.center.y) * (d.flipY ? -1 : 1); };
  double ua = u(r.x), ub = u(r.x + r.w - 1);
  double u0 = std::min(ua, ub) - 1, u1 = std::max(ua, ub) + 1;
  for (int y = r.y; y < r.y + r.h; ++y) {
    double vy = v(y);
    for (int row = static_cast<int>(std::floor(vy - 1)); row <= static_cast<int>(std::floor(vy + 1)); ++row)
      if (row < 0 || row >= img.h || u0 < img.opaque0[row] || u1 >= img.opaque1[row]) return false;
  }
  return true;
}

void SoftwareSprites::Bounds(const Image& img, const SpriteDraw& d, int box[4]) {
  double ex = 0, ey = 0;
  Extent(img, d, ex, ey);
  box[0] = PixelCoord(std::floor(d.center.x - ex));
  box[1] = PixelCoord(std::floor(d.center.y - ey));
  box[2] = PixelCoord(std::ceil(d.center.x + ex));
  box[3] = PixelCoord(std::ceil(d.center.y + ey));
}

void SoftwareSprites::Blit(SDL_Surface* target, const Image& image, const SpriteDraw& d, int rowLo, int rowHi, int colLo, int colHi) const {
  const Image* img = &image;
  // Screen (y down) to texel: undo the turn, then scale into the image.
  const double th = d.angle * 3.14159265358979 / 180.0, c = std::cos(th), s = std::sin(th);
  // Within a pixel of the raster's own size, draw it at that size: rows become plain copies.
  const bool native = std::fabs(img->w - d.size.x) < 1 && std::fabs(img->h - d.size.y) < 1;
  const double sx = (native ? 1.0 : img->w / d.size.x) * (d.flipX ? -1 : 1), sy = (native ? 1.0 : img->h / d.size.y) * (d.flipY ? -1 : 1);
  const double uc = img->w * 0.5, vc = img->h * 0.5;
  // Texel of the screen point (x, y): u = uc + sx * ((x-cx) c - (y-cy) s), v = vc + sy * ((x-cx) s + (y-cy) c).
  const double dudx = sx * c, dvdx = sy * s;
  double umin = 0, umax = img->w, vmin = 0, vmax = img->h;
  if (d.filled) {
    float f = std::clamp(d.fillAmount, 0.0f, 1.0f);
    if (d.fillMethod == FillMethod::Horizontal) {
      if (d.fillOrigin == 1) umin = img->w * (1 - f); else umax = img->w * f;
    } else {
      if (d.fillOrigin == 1) vmax = img->h * f; else vmin = img->h * (1 - f);
    }
    if (d.flipX) std::swap(umin, umax), umin = img->w - umin, umax = img->w - umax;
  }

  int box[4];
  Bounds(*img, d, box);
  int y0 = std::max(rowLo, box[1]), y1 = std::min(rowHi, box[3]);
  // Spans start at the sprite's own left edge whatever the clip, so a clipped redraw lands on the
  // same texels as a full one.
  int xa = std::max(0, box[0]), xb = std::min(target->w, box[2]);
  if (y0 >= y1 || std::max(xa, colLo) >= std::min(xb, colHi)) return;

  auto fac = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 256.0f + 0.5f); };
  const bool tinted = d.color.r < 1 || d.color.g < 1 || d.color.b < 1 || d.color.a < 1;
  const Tint tint{fac(d.color.r * d.color.a), fac(d.color.g * d.color.a), fac(d.color.b * d.color.a), fac(d.color.a)};
  const Tint* tints = tinted ? &tint : nullptr;
  // Texels gathered a run at a time for the four-at-a-time blend.
  constexpr int kRun = 64;
  std::uint32_t texels[kRun];
  const std::uint32_t* src = img->px.data();
  const int sw = img->w;
  const std::int32_t du = FixedStep(dudx * 65536.0), dv = FixedStep(dvdx * 65536.0);
  const std::int32_t umaxFixed = (img->w << 16) - 1, vmaxFixed = (img->h << 16) - 1;

  // Unturned, u along a row does not depend on the row: its range is narrowed once.
  const bool flat = s == 0;
  double flatLo = 0, flatHi = xb - xa;
  if (flat) Narrow(uc + sx * ((xa + 0.5 - d.center.x) * c), dudx, umin, umax, flatLo, flatHi);
  for (int y = y0; y < y1; ++y) {
    double ry = y + 0.5 - d.center.y;
    double rx0 = xa + 0.5 - d.center.x;
    double u0 = uc + sx * (rx0 * c - ry * s);
    double v0 = vc + sy * (rx0 * s + ry * c);
    double lo = 0, hi = xb - xa;
    if (flat) {
      lo = flatLo, hi = flatHi;
      if (v0 < vmin || v0 >= vmax) continue;
    } else {
      Narrow(u0, dudx, umin, umax, lo, hi);
      Narrow(v0, dvdx, vmin, vmax, lo, hi);
    }
    int first = static_cast<int>(std::ceil(lo)), last = static_cast<int>(std::ceil(hi));  // [first, last)
    if (first >= last) continue;
    // The span is exact up to rounding; clamping its two ends keeps every step inside the image.
    std::int32_t u = std::clamp(static_cast<std::int32_t>((u0 + dudx * first) * 65536.0), 0, umaxFixed);
    std::int32_t v = std::clamp(static_cast<std::int32_t>((v0 + dvdx * first) * 65536.0), 0, vmaxFixed);
    std::int32_t uEnd = static_cast<std::int32_t>((u0 + dudx * (last - 1)) * 65536.0);
    std::int32_t vEnd = static_cast<std::int32_t>((v0 + dvdx * (last - 1)) * 65536.0);
    if (uEnd < 0 || uEnd > umaxFixed || vEnd < 0 || vEnd > vmaxFixed) --last;
    int clipFirst = std::max(first, colLo - xa), clipLast = std::min(last, colHi - xa);
    if (clipFirst >= clipLast) continue;
    u += du * (clipFirst - first);
    v += dv * (clipFirst - first);
    first = clipFirst;
    last = clipLast;
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) + y * target->pitch) + xa;
    if (dv == 0 && du > 0) {
      // Unturned, unflipped row: skip the see-through ends and copy the opaque middle without blending.
      const int iv = v >> 16;
      const std::uint32_t* line = src + iv * sw;
      auto xAt = [&](int texel) {
        std::int64_t num = (static_cast<std::int64_t>(texel) << 16) - u + du - 1;
        // Rounded toward zero as the division does; at the raster's own size a shift.
        if (du == 65536) return first + static_cast<int>(num >= 0 ? num >> 16 : -((-num) >> 16));
        return first + static_cast<int>(num / du);
      };
      int xv0 = std::max(first, xAt(img->visible0[iv])), xv1 = std::min(last, xAt(img->visible1[iv]));
      int xo0 = std::clamp(xAt(img->opaque0[iv]), xv0, xv1), xo1 = std::clamp(xAt(img->opaque1[iv]), xo0, xv1);
      if (tinted) xo0 = xo1 = xv1;  // a tint changes every pixel: blend the whole row
      auto blendRun = [&](int from, int to) {
        std::int32_t uu = u + (from - first) * du;
        if (du == 65536 && from < to) {
          BlendTexels(line + (uu >> 16), row + from, to - from, tints);
          return;
        }
        for (int x = from; x < to;) {
          int n = std::min(kRun, to - x);
          for (int k = 0; k < n; ++k, uu += du) texels[k] = line[uu >> 16];
          BlendTexels(texels, row + x, n, tints);
          x += n;
        }
      };
      blendRun(xv0, xo0);
      if (xo1 > xo0) CopyRow(line, u + (xo0 - first) * du, du, row + xo0, xo1 - xo0);
      blendRun(xo1, xv1);
      continue;
    }
    for (int x = first; x < last;) {
      int n = std::min(kRun, last - x);
      for (int k = 0; k < n; ++k, u += du, v += dv) texels[k] = src[(v >> 16) * sw + (u >> 16)];
      BlendTexels(texels, row + x, n, tints);
      x += n;
    }
  }
}

}  // namespace engine

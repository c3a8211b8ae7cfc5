#pragma once
// The headless back end's sprite path: rasterised SVGs kept as premultiplied pixels and drawn into
// the target surface with an affine span filler (rotation, flips, tint, horizontal and vertical
// fills). SDL's software renderer rotates by building a new surface per call, far too slow for a
// full board; this draws a 1080 x 1920 frame of 500 sprites in a few milliseconds.
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <utility>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/CacheBudget.h"
#include "engine/render/Renderer.h"

struct SDL_Surface;
struct SDL_Rect;

namespace engine {

class SoftwareSprites {
 public:
  // Past this raster side, a sprite whose drawn size is still changing gets a raster of 1/2.5 of
  // its size (at least this side), drawn scaled up until it settles at one size.
  static constexpr int MOVING_SIDE = 320;
  SoftwareSprites();
  ~SoftwareSprites();
  struct Image;
  // The raster a sprite draw uses (null: nothing to draw). Radial fills are not drawn here.
  const Image* SpriteImage(const SpriteDraw& d);
  // The raster size a sprite draw asks for (0: nothing to draw); counts as one ask of that size.
  int SpriteSide(const SpriteDraw& d);
  // Makes the rasters of these (sprite, side) pairs that are not cached yet, on a few threads at
  // once when there are several (a scene's first frame): the threads end with the call.
  void RasterAll(const std::vector<std::pair<const Sprite*, int>>& wanted);
  // Window use: a size not made yet is asked of a background worker and drawn meanwhile from a
  // stand-in (the nearest size of the same sprite already made, else a quick quarter-size one),
  // so a new scene shows at once and a sprite settling at a new size never stalls a frame. Off
  // (everything made when first drawn) for the headless back end and tests.
  void SetBackgroundRaster(bool on);
  // Makes, or asks for, the rasters of the frame's sprite draws; then Use finds each one.
  void Prepare(const std::vector<std::pair<const Sprite*, int>>& wanted);
  const Image* Use(const Sprite& s, int side);
  // Draws of the last frame that had a stand-in instead of their own raster.
  int standIns() const { return standIns_; }
  // A text as a sprite draw of its white raster; false when there is nothing to draw.
  bool TextSprite(const TextDraw& d, const Image*& img, SpriteDraw& out);
  // Queued draws land, in order, at Flush.
  void Queue(const Image* img, const SpriteDraw& d) { queue_.push_back({img, d}); }
  // Draws what is queued into a 32-bit ARGB surface, only inside clip when given: horizontal
  // bands in parallel when the area is large, each band in queue order.
  void Flush(SDL_Surface* target, const SDL_Rect* clip = nullptr);
  bool pending() const { return clear_ || !queue_.empty(); }
  // The pixel box a draw can touch (x0, y0 inclusive; x1, y1 exclusive), unclipped.
  static void Bounds(const Image& img, const SpriteDraw& d, int box[4]);
  // The whole target is filled with this colour (ARGB) first, at the next Flush, band by band.
  // Whether this draw alone paints every pixel of the rectangle opaquely (a clear under it is wasted).
  static bool Covers(const Image& img, const SpriteDraw& d, const SDL_Rect& r);
  void QueueClear(std::uint32_t argb) {
    clear_ = true;
    clearColor_ = argb;
    queue_.clear();
  }
  void EndFrame();
  // Bytes of rasters kept beyond the frame being drawn; 0: no limit.
  void SetBudget(std::size_t bytes) { budget_.bytes = bytes; }
  // The rasters the next scene does not draw go after its first frames.
  void SceneChanged() { budget_.sweepAt = frame_ + 2; }
  std::size_t cachedBytes() const { return cachedBytes_; }

  struct Image {
    unsigned serial = 0;  // unique for the life of the process: tells a new raster from a freed one
    int w = 0, h = 0;
    bool opaque = false;  // every texel fully opaque
    std::vector<std::uint32_t> px;  // premultiplied ARGB
    // Per row: texels [visible0, visible1) are not fully transparent, [opaque0, opaque1) fully opaque.
    std::vector<std::uint16_t> visible0, visible1, opaque0, opaque1;
    int lastUsed = 0;
  };
  const Image* Raster(const Sprite& s, int side);

 private:
  int SideFor(const Sprite& s, float pixels);
  static void Fill(Image& img, SDL_Surface* argb);
  // The opaque flag and the rows' spans of premultiplied pixels.
  static void Spans(Image& img);
  bool Derive(const Sprite& s, int side);
  static constexpr long long kMostDerivedFrom = 800 * 800;
  std::unordered_set<unsigned long long> passing_;  // this frame's sizes of sprites still changing size
  void Blit(SDL_Surface* target, const Image& img, const SpriteDraw& d, int rowLo, int rowHi, int colLo, int colHi) const;
  struct Queued {
    const Image* img;
    SpriteDraw d;
  };
  std::vector<Queued> queue_;
  bool clear_ = false;
  std::uint32_t clearColor_ = 0;
  const Image* TextImage(const std::string& text, int px, bool bold, int wrap, int align);
  std::unordered_map<std::string, Image> texts_;
  std::unordered_map<unsigned long long, Image> cache_;
  struct ExactRun {
    int frame = -2;  // the last frame that wanted this exact size
    int frames = 0;  // frames running that wanted it
  };
  std::unordered_map<unsigned long long, ExactRun> exactAsks_;
  // Window use: texts by their size and wrap, and each text's rasters made (stale ones are looked
  // up again), so a text changing size is drawn from one of them.
  std::unordered_map<std::string, ExactRun> textAsks_;
  std::unordered_map<std::string, std::vector<std::pair<int, int>>> textSizes_;
  // For a text with no raster at its exact size (style and key as TextImage makes them).
  const Image* PassingText(const std::string& text, const std::string& style, const std::string& key, int px, bool bold, int wrap, int align,
                           float& scale);
  Image* StandIn(unsigned id, int side);
  void TakeBackgroundRasters();
  std::unique_ptr<class RasterWorker> worker_;
  std::unordered_set<unsigned long long> requested_;  // in the worker's hands
  // Window use: the raster sides of each sprite made or asked for (stale ones are harmless: they
  // are looked up in the cache again), rebuilt when the cache is swept.
  std::unordered_map<unsigned, std::vector<int>> sides_;
  int PassingSide(const Sprite& s, float pixels, int step);
  int frame_ = 0;
  int standIns_ = 0, standInsNow_ = 0;
  CacheBudget budget_;
  std::size_t cachedBytes_ = 0;
};

}  // namespace engine

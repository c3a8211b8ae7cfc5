#pragma once
// The headless back end's sprite path: rasterised SVGs kept as premultiplied pixels and drawn into
// the target surface with an affine span filler (rotation, flips, tint, horizontal and vertical
// fills). SDL's software renderer rotates by building a new surface per call, far too slow for a
// full board; this draws a 1080 x 1920 frame of 500 sprites in a few milliseconds.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"

struct SDL_Surface;

namespace engine {

class SoftwareSprites {
 public:
  // Queue a draw into a 32-bit ARGB surface; false when the sprite cannot be drawn this way (radial
  // fill). Queued draws land, in order, at Flush.
  bool Draw(SDL_Surface* target, const SpriteDraw& d);
  bool DrawText(SDL_Surface* target, const TextDraw& d);
  // Draws what is queued: horizontal bands of the target in parallel, each band in queue order.
  void Flush(SDL_Surface* target);
  bool pending() const { return clear_ || !queue_.empty(); }
  // The whole target is filled with this colour (ARGB) first, at the next Flush, band by band.
  void QueueClear(std::uint32_t argb) {
    clear_ = true;
    clearColor_ = argb;
    queue_.clear();
  }
  void EndFrame();

  struct Image {
    int w = 0, h = 0;
    std::vector<std::uint32_t> px;  // premultiplied ARGB
    // Per row: texels [visible0, visible1) are not fully transparent, [opaque0, opaque1) fully opaque.
    std::vector<std::uint16_t> visible0, visible1, opaque0, opaque1;
    int lastUsed = 0;
  };
  const Image* Raster(const Sprite& s, int side);

 private:
  int SideFor(const Sprite& s, float pixels);
  static void Fill(Image& img, SDL_Surface* argb);
  void Blit(SDL_Surface* target, const Image& img, const SpriteDraw& d, int rowLo, int rowHi) const;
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
  std::unordered_map<unsigned long long, int> exactAsks_;  // frames a sprite was wanted at one exact size
  int frame_ = 0;
};

}  // namespace engine

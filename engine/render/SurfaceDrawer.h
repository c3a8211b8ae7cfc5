#pragma once
// Draws frames into a 32-bit ARGB surface with the engine's own rasteriser: sprites and texts by
// SoftwareSprites, rectangles and radial fills by SDL's software renderer on the same surface. The
// headless back end and the software window share it. The frame's draws are kept as a list; with
// damage tracking on, a frame draws again only where its draws differ from the last frame's, and a
// frame equal to the last one draws nothing.
#include <SDL_rect.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/DirtyTiles.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareSprites.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class SdlDrawer;

class SurfaceDrawer {
 public:
  SurfaceDrawer();
  ~SurfaceDrawer();
  SurfaceDrawer(const SurfaceDrawer&) = delete;
  SurfaceDrawer& operator=(const SurfaceDrawer&) = delete;

  // The surface drawn into (not owned). False when SDL cannot draw on it. A new target is drawn
  // in full at the next frame.
  bool SetTarget(SDL_Surface* target);
  void SetDamageTracking(bool on) { tracking_ = on; }
  // With damage tracking: a draw that moves or turns less than this many pixels from where it was
  // last drawn stays drawn there until its moves add up to it (0: every move is drawn).
  void SetMotionFloor(float pixels) { motionFloor_ = pixels; }
  // The window's: a quarter pixel is below what nearest-texel drawing shows.
  static constexpr float kMotionFloor = 0.25f;
  void Invalidate() { full_ = true; }

  void BeginFrame(Color clear);
  void Draw(const SpriteDraw& d);
  void Draw(const TextDraw& d);
  void Draw(const RectDraw& d);
  // Draws the frame and gives the rectangles of the target it changed.
  const std::vector<SDL_Rect>& EndFrame();
  Vector2 MeasureText(const std::string& text, float pixelHeight, bool bold);

  void SetBudget(std::size_t bytes) { sprites_.SetBudget(bytes); }
  // See SoftwareSprites::SetBackgroundRaster.
  void SetBackgroundRaster(bool on) { sprites_.SetBackgroundRaster(on); }
  void SceneChanged();
  // Sprites the last frame drew from a stand-in while their own raster was being made.
  int standIns() const { return sprites_.standIns(); }
  // Pixels drawn again by the last frame that drew.
  long long lastDrawnArea() const { return drawnArea_; }

 private:
  struct Item {
    enum Kind { Image, Rect, Radial } kind = Image;
    const SoftwareSprites::Image* img = nullptr;
    int side = 0;  // sprites: the raster size, found at the end of the frame
    unsigned serial = 0;
    SpriteDraw d;
    RectDraw r;
    int box[4] = {0, 0, 0, 0};  // pixels it can touch
  };
  static bool Same(const Item& a, const Item& b);
  bool Creeps(const Item& now, const Item& was) const;
  static std::uint64_t Key(const Item& it);
  using Keys = std::vector<std::pair<std::uint64_t, size_t>>;  // (key, index in the list), sorted
  static size_t NextSame(const Keys& keys, const std::vector<Item>& list, const Item& it, size_t from);
  // Whether the draw paints every pixel of the rectangle opaquely.
  static bool Hides(const Item& it, const SDL_Rect& r);
  void Resolve();
  void Damage();
  void Replay(const SDL_Rect& clip);

  SDL_Surface* target_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<SdlDrawer> drawer_;
  SoftwareSprites sprites_;
  std::vector<Item> items_, last_;
  Keys keys_, lastKeys_;
  std::vector<std::pair<const Sprite*, int>> wanted_;  // this frame's sprite rasters
  Color clear_, lastClear_;
  bool tracking_ = false, full_ = true;
  float motionFloor_ = 0;
  DirtyTiles dirty_;
  std::vector<SDL_Rect> rects_;
  long long drawnArea_ = 0;
};

}  // namespace engine

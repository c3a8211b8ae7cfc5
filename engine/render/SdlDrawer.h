#pragma once
// Draws sprites, texts and rectangles with an SDL_Renderer: the code both back ends share.
// SVG sprites are rasterised at the size they are drawn (rounded up to a few steps, so growing and
// shrinking animations do not rasterise every frame) and kept while they are used.
#include <SDL.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/CacheBudget.h"
#include "engine/render/Renderer.h"

namespace engine {

class SdlDrawer {
 public:
  explicit SdlDrawer(SDL_Renderer* r);
  ~SdlDrawer();
  SdlDrawer(const SdlDrawer&) = delete;
  SdlDrawer& operator=(const SdlDrawer&) = delete;

  void Clear(Color c);
  void Draw(const SpriteDraw& d);
  void Draw(const TextDraw& d);
  void Draw(const RectDraw& d);
  Vector2 MeasureText(const std::string& text, float pixelHeight, bool bold);
  // Frees textures that were not drawn for a while, or the oldest past the budget.
  void EndFrame();
  // Bytes of textures kept beyond the frame being drawn; 0: no limit.
  void SetBudget(std::size_t bytes) { budget_.bytes = bytes; }
  // The textures the next scene does not draw go after its first frames.
  void SceneChanged() { budget_.sweepAt = frame_ + 2; }
  void DropAll();
  // The pixel size a sprite is rasterised at for a drawn size.
  static int RasterStep(float pixels);
  int cachedTextures() const { return static_cast<int>(sprites_.size() + texts_.size()); }
  SDL_Texture* SpriteTexture(const Sprite& s, int w, int h);
  // Window use: a sprite needed at a new size is rasterised in the background while its nearest
  // ready raster is drawn scaled. Off (everything at once) for the headless back end and tests.
  void SetBackgroundRaster(bool on);
  // Takes the rasters the worker finished; the count of all taken so far, so a caller that skips
  // unchanged frames sees that a stand-in it drew has been replaced.
  unsigned PollRasters();

 private:
  struct Entry {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    int lastUsed = 0;
  };
  Entry* TextEntry(const std::string& text, int px, bool bold, int wrap, int align);
  void DrawRadial(SDL_Texture* tex, const SpriteDraw& d);
  SDL_Texture* Upload(Entry& e, SDL_Surface* surf, const Sprite* s);
  void TakeBackgroundRasters();
  SDL_Texture* StandIn(unsigned id, int side);

  SDL_Renderer* r_;
  std::unordered_map<unsigned long long, Entry> sprites_;
  std::unordered_map<std::string, Entry> texts_;
  int frame_ = 0;
  CacheBudget budget_;
  std::size_t cachedBytes_ = 0;
  std::unique_ptr<class RasterWorker> worker_;
  std::unordered_map<unsigned long long, bool> requested_;  // key -> in the worker's hands
  unsigned arrived_ = 0;
};

}  // namespace engine

/*
 * Mixes two drawing paths on one ARGB surface: SoftwareSprites queues sprites and texts and writes
 * pixels itself, while SdlDrawer draws rectangles and radial fills through SDL's software
 * renderer. Each Draw empties the other path's queue before adding its own work, so at most one
 * queue waits at a time and the draw order holds. Pixels are complete only after EndFrame, which
 * empties both.
 */
#include "engine/render/HeadlessRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Log.h"
#include "engine/render/SdlDrawer.h"
#include "engine/render/SoftwareSprites.h"

namespace engine {

HeadlessRenderer::HeadlessRenderer(int width, int height) : width_(width > 0 ? width : 1), height_(height > 0 ? height : 1) {
  // On failure drawer_ stays null; ok() reports this and the drawing calls return at once.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
  renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
  if (!renderer_) {
    Debug::LogError(std::string("HeadlessRenderer: cannot create an offscreen surface: ") + SDL_GetError());
    return;
  }
  drawer_ = std::make_unique<SdlDrawer>(renderer_);
  sprites_ = std::make_unique<SoftwareSprites>();
}

HeadlessRenderer::~HeadlessRenderer() {
  drawer_.reset();  // its textures belong to the renderer
  if (renderer_) SDL_DestroyRenderer(renderer_);
  // The renderer draws into this surface, so it goes last.
  if (surface_) SDL_FreeSurface(surface_);
}

bool HeadlessRenderer::ok() const { return drawer_ != nullptr; }

// SDL batches its draw calls; they must land before pixels are written directly, to keep the order.
void HeadlessRenderer::Flush() {
  if (queued_) SDL_RenderFlush(renderer_);
  queued_ = false;
}

void HeadlessRenderer::BeginFrame(Color clear) {
  if (!drawer_) return;
  Flush();  // anything SDL still holds from before lands first, then is cleared
  // Rounds to the nearest byte, so 0.5 gives 128; channels must lie in 0..1.
  Uint32 c = SDL_MapRGB(surface_->format, static_cast<Uint8>(clear.r * 255 + 0.5f), static_cast<Uint8>(clear.g * 255 + 0.5f),
                        static_cast<Uint8>(clear.b * 255 + 0.5f));
  sprites_->QueueClear(c | 0xFF000000u);
}
void HeadlessRenderer::Draw(const SpriteDraw& d) {
  if (!drawer_) return;
  Flush();
  if (sprites_->Draw(surface_, d)) return;
  // A false result means a radial fill: queued sprites must reach the surface before SDL draws
  // over them.
  sprites_->Flush(surface_);
  drawer_->Draw(d);
  queued_ = true;
}
void HeadlessRenderer::Draw(const TextDraw& d) {
  if (!drawer_) return;
  Flush();
  sprites_->DrawText(surface_, d);
}
void HeadlessRenderer::Draw(const RectDraw& d) {
  if (!drawer_) return;
  sprites_->Flush(surface_);
  drawer_->Draw(d);
  queued_ = true;
}
void HeadlessRenderer::EndFrame() {
  if (!drawer_) return;
  Flush();
  sprites_->Flush(surface_);
  drawer_->EndFrame();
  sprites_->EndFrame();
}
Vector2 HeadlessRenderer::MeasureText(const std::string& text, float pixelHeight, bool bold) {
  return drawer_ ? drawer_->MeasureText(text, pixelHeight, bold) : Vector2{};
}

Color HeadlessRenderer::ReadPixel(int x, int y) const {
  // No flush happens here, so queued draws do not show before EndFrame.
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
  // pitch counts bytes, hence the step in Uint8 before the cast.
  const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
  Uint32 p = row[x];
  return {((p >> 16) & 255) / 255.0f, ((p >> 8) & 255) / 255.0f, (p & 255) / 255.0f, 1};
}

bool HeadlessRenderer::SavePng(const std::string& path) const {
  if (!surface_) return false;
  if (IMG_SavePNG(surface_, path.c_str()) != 0) {
    Debug::LogError("HeadlessRenderer: cannot write '" + path + "': " + IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace engine

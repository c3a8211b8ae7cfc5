/*
 * Forwards the renderer calls to a SurfaceDrawer that draws into an ARGB surface owned here, from
 * which pixels can be read or a PNG saved. If the constructor cannot set the surface up, it drops
 * the drawer; ok() then returns false, and drawing and measuring do nothing.
 */
#include "engine/render/HeadlessRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Log.h"
#include "engine/render/SurfaceDrawer.h"

namespace engine {

HeadlessRenderer::HeadlessRenderer(int width, int height) : width_(width > 0 ? width : 1), height_(height > 0 ? height : 1) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
  drawer_ = std::make_unique<SurfaceDrawer>();
  // A null drawer_ is the one sign of failure that the other methods test.
  if (!drawer_->SetTarget(surface_)) {
    Debug::LogError(std::string("HeadlessRenderer: cannot create an offscreen surface: ") + SDL_GetError());
    drawer_.reset();
  }
}

HeadlessRenderer::~HeadlessRenderer() {
  // The drawer goes first because it still has the surface as its target.
  drawer_.reset();
  if (surface_) SDL_FreeSurface(surface_);
}

bool HeadlessRenderer::ok() const { return drawer_ != nullptr; }

void HeadlessRenderer::DrawLikeTheWindow() {
  if (!drawer_) return;
  drawer_->SetDamageTracking(true);
  drawer_->SetMotionFloor(SurfaceDrawer::kMotionFloor);
  drawer_->SetBackgroundRaster(true);
  // Three screens at 4 bytes a pixel: 800 x 600 gives 5,760,000 bytes. The cast comes first so the
  // product is computed as size_t and not as int.
  drawer_->SetBudget(static_cast<std::size_t>(width_) * height_ * 4 * 3);
}

int HeadlessRenderer::standIns() const { return drawer_ ? drawer_->standIns() : 0; }

void HeadlessRenderer::BeginFrame(Color clear) {
  if (drawer_) drawer_->BeginFrame(clear);
}
void HeadlessRenderer::Draw(const SpriteDraw& d) {
  if (drawer_) drawer_->Draw(d);
}
void HeadlessRenderer::Draw(const TextDraw& d) {
  if (drawer_) drawer_->Draw(d);
}
void HeadlessRenderer::Draw(const RectDraw& d) {
  if (drawer_) drawer_->Draw(d);
}
void HeadlessRenderer::EndFrame() {
  if (drawer_) drawer_->EndFrame();
}
void HeadlessRenderer::SceneChanged() {
  if (drawer_) drawer_->SceneChanged();
}
Vector2 HeadlessRenderer::MeasureText(const std::string& text, float pixelHeight, bool bold) {
  return drawer_ ? drawer_->MeasureText(text, pixelHeight, bold) : Vector2{};
}

Color HeadlessRenderer::ReadPixel(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
  // pitch counts bytes and may exceed four times the width, so the row is found on a byte pointer
  // before the cast to 32-bit pixels.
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

#include "engine/platform/SurfaceWindowRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/Log.h"
#include "engine/render/SurfaceDrawer.h"

namespace engine {
namespace {

// The window surface is 32-bit xRGB on X11 and most desktops: rows are copied as they are.
// Anything else goes through SDL's converting blit.
void Copy(SDL_Surface* from, const SDL_Rect& r, SDL_Surface* to, int x, int y) {
  SDL_PixelFormat* f = to->format;
  bool same = f->BytesPerPixel == 4 && f->Rmask == 0x00FF0000u && f->Gmask == 0x0000FF00u && f->Bmask == 0x000000FFu;
  if (!same || x < 0 || y < 0 || x + r.w > to->w || y + r.h > to->h) {
    SDL_Rect src = r, dst{x, y, r.w, r.h};
    SDL_BlitSurface(from, &src, to, &dst);
    return;
  }
  if (SDL_MUSTLOCK(to)) SDL_LockSurface(to);
  for (int row = 0; row < r.h; ++row)
    std::memcpy(static_cast<Uint8*>(to->pixels) + static_cast<size_t>(y + row) * to->pitch + x * 4,
                static_cast<const Uint8*>(from->pixels) + static_cast<size_t>(r.y + row) * from->pitch + r.x * 4, static_cast<size_t>(r.w) * 4);
  if (SDL_MUSTLOCK(to)) SDL_UnlockSurface(to);
}

}  // namespace

SurfaceWindowRenderer::SurfaceWindowRenderer(SDL_Window* window, float aspect)
    : window_(window), aspect_(aspect), drawer_(std::make_unique<SurfaceDrawer>()) {
  drawer_->SetDamageTracking(true);
  drawer_->SetBackgroundRaster(true);
  Resize();
}

SurfaceWindowRenderer::~SurfaceWindowRenderer() {
  drawer_.reset();
  if (frame_) SDL_FreeSurface(frame_);
}

void SurfaceWindowRenderer::OutputSize(int& w, int& h) const { SDL_GetWindowSizeInPixels(window_, &w, &h); }

// A new window size gives a new game view: a new frame, drawn in full.
void SurfaceWindowRenderer::Resize() {
  int w = 0, h = 0;
  OutputSize(w, h);
  if (frame_ && w == outW_ && h == outH_) return;
  outW_ = w;
  outH_ = h;
  view_ = Letterbox(w, h, aspect_);
  if (frame_ && frame_->w == view_.w && frame_->h == view_.h) {
    exposed_ = true;
    return;
  }
  if (frame_) SDL_FreeSurface(frame_);
  frame_ = SDL_CreateRGBSurfaceWithFormat(0, view_.w, view_.h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (frame_) SDL_SetSurfaceBlendMode(frame_, SDL_BLENDMODE_NONE);
  if (!drawer_->SetTarget(frame_)) Debug::LogError(std::string("Window: cannot draw into a frame of the window's size: ") + SDL_GetError());
  // Rasters for about three screens of art; the rest is made again when drawn.
  drawer_->SetBudget(static_cast<std::size_t>(view_.w) * view_.h * 4 * 3);
  pending_.clear();
  exposed_ = true;
}

void SurfaceWindowRenderer::BeginFrame(Color clear) {
  Resize();
  drawer_->BeginFrame(clear);
}
void SurfaceWindowRenderer::Draw(const SpriteDraw& d) { drawer_->Draw(d); }
void SurfaceWindowRenderer::Draw(const TextDraw& d) { drawer_->Draw(d); }
void SurfaceWindowRenderer::Draw(const RectDraw& d) { drawer_->Draw(d); }
// Under a sixteenth of the view drawn again by the last frame that drew.
bool SurfaceWindowRenderer::Calm() const { return drawer_->lastDrawnArea() * 16 < static_cast<long long>(view_.w) * view_.h; }
void SurfaceWindowRenderer::SceneChanged() { drawer_->SceneChanged(); }
Vector2 SurfaceWindowRenderer::MeasureText(const std::string& text, float pixelHeight, bool bold) {
  return drawer_->MeasureText(text, pixelHeight, bold);
}

void SurfaceWindowRenderer::EndFrame() {
  const std::vector<SDL_Rect>& changed = drawer_->EndFrame();
  pending_.insert(pending_.end(), changed.begin(), changed.end());
  if (screenshot_.empty() || !frame_) return;
  std::string path = std::move(screenshot_);
  screenshot_.clear();
  if (IMG_SavePNG(frame_, path.c_str()) == 0)
    Debug::Log("Screenshot saved to " + path);
  else
    Debug::LogError("Screenshot: cannot save '" + path + "': " + IMG_GetError());
}

void SurfaceWindowRenderer::Present() {
  if (!frame_ || (!exposed_ && pending_.empty())) return;
  // Asked again every time: SDL makes a new surface when the window changed size.
  SDL_Surface* window = SDL_GetWindowSurface(window_);
  if (!window) return;
  if (exposed_) {
    SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, static_cast<Uint8>(letterboxColor.r * 255), static_cast<Uint8>(letterboxColor.g * 255),
                                             static_cast<Uint8>(letterboxColor.b * 255)));
    Copy(frame_, SDL_Rect{0, 0, view_.w, view_.h}, window, view_.x, view_.y);
    SDL_UpdateWindowSurface(window_);
  } else {
    for (SDL_Rect& r : pending_) {
      Copy(frame_, r, window, r.x + view_.x, r.y + view_.y);
      r.x += view_.x;
      r.y += view_.y;
    }
    SDL_UpdateWindowSurfaceRects(window_, pending_.data(), static_cast<int>(pending_.size()));
  }
  exposed_ = false;
  pending_.clear();
}

}  // namespace engine

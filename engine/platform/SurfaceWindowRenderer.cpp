#include "engine/platform/SurfaceWindowRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/Log.h"
#include "engine/render/SurfaceDrawer.h"

namespace engine {
namespace {

// The window surface is 32-bit xRGB on X11 and most desktops: the engine draws into it as it is.
bool Xrgb(const SDL_Surface* s) {
  const SDL_PixelFormat* f = s->format;
  return f->BytesPerPixel == 4 && f->Rmask == 0x00FF0000u && f->Gmask == 0x0000FF00u && f->Bmask == 0x000000FFu && !SDL_MUSTLOCK(s);
}

// A frame of its own to the window: rows copied as they are, anything else through SDL's
// converting blit.
void Copy(SDL_Surface* from, const SDL_Rect& r, SDL_Surface* to, int x, int y) {
  if (!Xrgb(to) || x < 0 || y < 0 || x + r.w > to->w || y + r.h > to->h) {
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
  drawer_->SetMotionFloor(SurfaceDrawer::kMotionFloor);
  drawer_->SetBackgroundRaster(true);
  Resize();
}

SurfaceWindowRenderer::~SurfaceWindowRenderer() {
  drawer_.reset();
  if (frame_) SDL_FreeSurface(frame_);
}

void SurfaceWindowRenderer::OutputSize(int& w, int& h) const { SDL_GetWindowSizeInPixels(window_, &w, &h); }

// A new window size gives a new game view: a new frame, drawn in full. Drawing straight into the
// window, a new window surface (SDL makes one after a resize) does too.
void SurfaceWindowRenderer::Resize() {
  int w = 0, h = 0;
  OutputSize(w, h);
  SDL_Surface* window = SDL_GetWindowSurface(window_);
  bool sameWindow = !window || (window == wrapped_ && window->pixels == wrappedPixels_ && window->w == wrappedW_ && window->h == wrappedH_);
  if (frame_ && w == outW_ && h == outH_ && (!wrapped_ || (sameWindow && !rewrap_))) return;
  rewrap_ = false;
  outW_ = w;
  outH_ = h;
  view_ = Letterbox(w, h, aspect_);
  bool direct = window && Xrgb(window) && view_.x >= 0 && view_.y >= 0 && view_.x + view_.w <= window->w && view_.y + view_.h <= window->h;
  if (frame_ && !wrapped_ && !direct && frame_->w == view_.w && frame_->h == view_.h) {
    exposed_ = true;
    return;
  }
  if (frame_) SDL_FreeSurface(frame_);
  frame_ = nullptr;
  wrapped_ = nullptr;
  if (direct) {
    frame_ = SDL_CreateRGBSurfaceWithFormatFrom(static_cast<Uint8*>(window->pixels) + static_cast<size_t>(view_.y) * window->pitch + view_.x * 4, view_.w,
                                                view_.h, 32, window->pitch, SDL_PIXELFORMAT_ARGB8888);
    if (frame_) {
      wrapped_ = window;
      wrappedPixels_ = window->pixels;
      wrappedW_ = window->w;
      wrappedH_ = window->h;
    }
  }
  if (!frame_) frame_ = SDL_CreateRGBSurfaceWithFormat(0, view_.w, view_.h, 32, SDL_PIXELFORMAT_ARGB8888);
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

// The bars around the game view.
void SurfaceWindowRenderer::FillBars(SDL_Surface* window) {
  Uint32 c = SDL_MapRGB(window->format, static_cast<Uint8>(letterboxColor.r * 255), static_cast<Uint8>(letterboxColor.g * 255),
                        static_cast<Uint8>(letterboxColor.b * 255));
  const SDL_Rect bars[] = {{0, 0, window->w, view_.y},
                           {0, view_.y + view_.h, window->w, window->h - view_.y - view_.h},
                           {0, view_.y, view_.x, view_.h},
                           {view_.x + view_.w, view_.y, window->w - view_.x - view_.w, view_.h}};
  for (const SDL_Rect& r : bars)
    if (r.w > 0 && r.h > 0) SDL_FillRect(window, &r, c);
}

void SurfaceWindowRenderer::Present() {
  if (!frame_ || (!exposed_ && pending_.empty())) return;
  // Asked again every time: SDL makes a new surface when the window changed size.
  SDL_Surface* window = SDL_GetWindowSurface(window_);
  if (!window) return;
  if (wrapped_ && (window != wrapped_ || window->pixels != wrappedPixels_)) {
    // A new window surface since the frame was drawn: the next frame draws into it in full.
    exposed_ = true;
    pending_.clear();
    return;
  }
  if (exposed_) {
    FillBars(window);
    if (!wrapped_) Copy(frame_, SDL_Rect{0, 0, view_.w, view_.h}, window, view_.x, view_.y);
    SDL_UpdateWindowSurface(window_);
  } else {
    for (SDL_Rect& r : pending_) {
      if (!wrapped_) Copy(frame_, r, window, r.x + view_.x, r.y + view_.y);
      r.x += view_.x;
      r.y += view_.y;
    }
    SDL_UpdateWindowSurfaceRects(window_, pending_.data(), static_cast<int>(pending_.size()));
  }
  exposed_ = false;
  pending_.clear();
}

}  // namespace engine

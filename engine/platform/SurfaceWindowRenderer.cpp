#include "engine/platform/SurfaceWindowRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Log.h"
#include "engine/render/SurfaceDrawer.h"

namespace engine {

SurfaceWindowRenderer::SurfaceWindowRenderer(SDL_Window* window, float aspect)
    : window_(window), aspect_(aspect), drawer_(std::make_unique<SurfaceDrawer>()) {
  drawer_->SetDamageTracking(true);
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
  // Rasters for about four screens of art; the rest is made again when drawn.
  drawer_->SetBudget(static_cast<std::size_t>(view_.w) * view_.h * 4 * 4);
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
// A waiting screen's ambient motion at 20 frames per second.
void SurfaceWindowRenderer::SetWaiting(bool waiting) { drawer_->SetSmallChangeInterval(waiting ? 3 : 1); }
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
    SDL_Rect dst{view_.x, view_.y, view_.w, view_.h};
    SDL_BlitSurface(frame_, nullptr, window, &dst);
    SDL_UpdateWindowSurface(window_);
  } else {
    for (SDL_Rect& r : pending_) {
      SDL_Rect dst{r.x + view_.x, r.y + view_.y, r.w, r.h};
      SDL_BlitSurface(frame_, &r, window, &dst);
      r = dst;
    }
    SDL_UpdateWindowSurfaceRects(window_, pending_.data(), static_cast<int>(pending_.size()));
  }
  exposed_ = false;
  pending_.clear();
}

}  // namespace engine

#include "engine/platform/AcceleratedWindowRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

#include "engine/Log.h"
#include "engine/render/SdlDrawer.h"

namespace engine {

AcceleratedWindowRenderer::AcceleratedWindowRenderer(SDL_Window* window, SDL_Renderer* renderer, float aspect)
    : window_(window), renderer_(renderer), drawer_(std::make_unique<SdlDrawer>(renderer)), aspect_(aspect) {
  drawer_->SetBackgroundRaster(true);
  UpdateView();
}

AcceleratedWindowRenderer::~AcceleratedWindowRenderer() = default;

void AcceleratedWindowRenderer::UpdateView() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  ViewRect v = Letterbox(w, h, aspect_);
  if (v.x != view_.x || v.y != view_.y || v.w != view_.w || v.h != view_.h) list_.Invalidate();
  view_ = v;
  // Textures for about three screens of art; the rest is made again when drawn.
  drawer_->SetBudget(static_cast<std::size_t>(view_.w) * view_.h * 4 * 3);
}

void AcceleratedWindowRenderer::BeginFrame(Color clear) {
  UpdateView();
  list_.Begin(clear);
}

void AcceleratedWindowRenderer::Draw(const SpriteDraw& d) { list_.Add(d); }
void AcceleratedWindowRenderer::Draw(const TextDraw& d) { list_.Add(d); }
void AcceleratedWindowRenderer::Draw(const RectDraw& d) { list_.Add(d); }
Vector2 AcceleratedWindowRenderer::MeasureText(const std::string& text, float pixelHeight, bool bold) {
  return drawer_->MeasureText(text, pixelHeight, bold);
}

// Under a sixteenth of the view changed by the last frame that changed anything.
bool AcceleratedWindowRenderer::Calm() const { return list_.changedArea() * 16 < static_cast<long long>(view_.w) * view_.h; }

void AcceleratedWindowRenderer::Replay() {
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(letterboxColor.r * 255), static_cast<Uint8>(letterboxColor.g * 255),
                         static_cast<Uint8>(letterboxColor.b * 255), 255);
  SDL_RenderClear(renderer_);
  SDL_Rect vp{view_.x, view_.y, view_.w, view_.h};
  SDL_RenderSetViewport(renderer_, &vp);
  SDL_RenderSetClipRect(renderer_, nullptr);
  drawer_->Clear(list_.clear());
  for (const DrawList::Item& it : list_.items()) {
    if (it.kind == DrawList::Item::Sprite) {
      drawer_->Draw(it.sprite);
    } else if (it.kind == DrawList::Item::Rect) {
      drawer_->Draw(it.rect);
    } else {
      TextDraw t = it.text;
      t.text = &it.str;
      drawer_->Draw(t);
    }
  }
}

void AcceleratedWindowRenderer::EndFrame() {
  // A stand-in drawn scaled while its raster was made counts as a change once the raster is there.
  unsigned rasters = drawer_->PollRasters();
  bool changed = list_.End(view_.w, view_.h, [this](const std::string& t, float px, bool bold) { return drawer_->MeasureText(t, px, bold); });
  // An unchanged frame is not drawn, and the textures it shows do not age.
  if (!changed && rasters == rastersSeen_ && screenshot_.empty()) return;
  rastersSeen_ = rasters;
  Replay();
  drawer_->EndFrame();
  drawn_ = true;
  if (screenshot_.empty()) return;
  std::string path = std::move(screenshot_);
  screenshot_.clear();
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, view_.w, view_.h, 32, SDL_PIXELFORMAT_ARGB8888);
  // Read in window pixels with no viewport set: back ends disagree on whether a viewport offsets the rectangle.
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_Rect all{view_.x, view_.y, view_.w, view_.h};
  if (s && SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0 && IMG_SavePNG(s, path.c_str()) == 0)
    Debug::Log("Screenshot saved to " + path);
  else
    Debug::LogError("Screenshot: cannot save '" + path + "': " + SDL_GetError());
  if (s) SDL_FreeSurface(s);
}

void AcceleratedWindowRenderer::SceneChanged() { drawer_->SceneChanged(); }
void AcceleratedWindowRenderer::OutputSize(int& w, int& h) const { SDL_GetRendererOutputSize(renderer_, &w, &h); }
// Nothing new drawn: the screen keeps showing the last frame.
void AcceleratedWindowRenderer::Present() {
  if (!drawn_) return;
  SDL_RenderPresent(renderer_);
  drawn_ = false;
  ++presented_;
}

}  // namespace engine

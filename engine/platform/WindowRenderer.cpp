/*
 * Draws the game into a letterboxed part of the window by passing each draw call to an SdlDrawer.
 * BeginFrame measures the output again, paints the bars and sets the viewport, so a resize takes
 * effect at the next drawn frame. EndFrame finishes the drawing and saves a requested screenshot;
 * Present is a separate call that shows the result.
 */
#include "engine/platform/WindowRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

#include "engine/Log.h"
#include "engine/render/SdlDrawer.h"

namespace engine {

// For 1920 x 1080 and aspect 0.5625 the height limits: the width is 607.5 rounded to 608, and x is
// (1920 - 608) / 2 = 656. An empty output returns the default 1 x 1 view, so width() and height()
// stay usable as divisors.
ViewRect Letterbox(int outW, int outH, float aspect) {
  ViewRect v;
  if (outW <= 0 || outH <= 0) return v;
  if (outW > outH * aspect) {
    v.h = outH;
    v.w = static_cast<int>(std::lround(outH * aspect));
  } else {
    v.w = outW;
    v.h = static_cast<int>(std::lround(outW / aspect));
  }
  v.w = std::max(1, v.w);
  v.h = std::max(1, v.h);
  v.x = (outW - v.w) / 2;
  v.y = (outH - v.h) / 2;
  return v;
}

WindowRenderer::WindowRenderer(SDL_Window* window, SDL_Renderer* renderer, float aspect)
    : window_(window), renderer_(renderer), drawer_(std::make_unique<SdlDrawer>(renderer)), aspect_(aspect) {
  drawer_->SetBackgroundRaster(true);
  UpdateView();
}

// Defined here because unique_ptr needs the full SdlDrawer type to delete it, and the header only
// declares the class.
WindowRenderer::~WindowRenderer() = default;

void WindowRenderer::UpdateView() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  view_ = Letterbox(w, h, aspect_);
}

void WindowRenderer::BeginFrame(Color clear) {
  UpdateView();
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(letterboxColor.r * 255), static_cast<Uint8>(letterboxColor.g * 255),
                         static_cast<Uint8>(letterboxColor.b * 255), 255);
  SDL_RenderClear(renderer_);
  SDL_Rect vp{view_.x, view_.y, view_.w, view_.h};
  // From here on coordinates count from the view's top left corner, not the window's.
  SDL_RenderSetViewport(renderer_, &vp);
  SDL_RenderSetClipRect(renderer_, nullptr);
  drawer_->Clear(clear);
}

void WindowRenderer::Draw(const SpriteDraw& d) { drawer_->Draw(d); }
void WindowRenderer::Draw(const TextDraw& d) { drawer_->Draw(d); }
void WindowRenderer::Draw(const RectDraw& d) { drawer_->Draw(d); }
Vector2 WindowRenderer::MeasureText(const std::string& text, float pixelHeight, bool bold) {
  return drawer_->MeasureText(text, pixelHeight, bold);
}

void WindowRenderer::EndFrame() {
  drawer_->EndFrame();
  if (screenshot_.empty()) return;
  // The request is taken before saving is tried, so it is used once even if saving fails.
  std::string path = std::move(screenshot_);
  screenshot_.clear();
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, view_.w, view_.h, 32, SDL_PIXELFORMAT_ARGB8888);
  // Read in window pixels with no viewport set: back ends disagree on whether a viewport offsets the rectangle.
  SDL_RenderSetViewport(renderer_, nullptr);
  // Only the view is read, without the bars, and this happens before Present because the back
  // buffer's content is not guaranteed afterwards.
  SDL_Rect all{view_.x, view_.y, view_.w, view_.h};
  if (s && SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0 && IMG_SavePNG(s, path.c_str()) == 0)
    Debug::Log("Screenshot saved to " + path);
  else
    Debug::LogError("Screenshot: cannot save '" + path + "': " + SDL_GetError());
  if (s) SDL_FreeSurface(s);
}

void WindowRenderer::Present() { SDL_RenderPresent(renderer_); }

}  // namespace engine

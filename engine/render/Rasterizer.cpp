/*
 * Makes ARGB surfaces from SVG source through SDL_image and from text through SDL_ttf. Svg and
 * Text both pass their result through ToArgb, and the surface they return belongs to the caller.
 */
#include "engine/render/Rasterizer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <string_view>

#include "engine/render/Fonts.h"

namespace engine::Rasterizer {
namespace {

// Takes ownership of raw: it is returned as it is or freed after the conversion, even when that
// fails and gives null.
SDL_Surface* ToArgb(SDL_Surface* raw) {
  if (!raw || raw->format->format == SDL_PIXELFORMAT_ARGB8888) return raw;
  SDL_Surface* out = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  return out;
}

// SDL_image 2.6 refuses an SVG whose root gives no size but keeps the picture it parsed: such a
// file is refused here first (the same null, without the leak).
bool RootHasSize(const std::string& svg) {
  // The search covers the root tag alone, so a width on an inner shape does not count. A missing
  // tag or closing bracket is refused.
  size_t open = svg.find("<svg");
  size_t close = open == std::string::npos ? open : svg.find('>', open);
  if (close == std::string::npos) return false;
  std::string_view root(svg.data() + open, close - open);
  return root.find("width") != std::string_view::npos || root.find("viewBox") != std::string_view::npos;
}

}  // namespace

SDL_Surface* Svg(const std::string& svg, int side) {
  if (!RootHasSize(svg)) return nullptr;
  // The stream reads svg in place without a copy, and the loader leaves it open, so it is closed
  // here.
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* raw = rw ? IMG_LoadSizedSVG_RW(rw, side, side) : nullptr;
  if (rw) SDL_RWclose(rw);
  return ToArgb(raw);
}

SDL_Surface* Text(const std::string& text, int pixelHeight, bool bold, int wrap, int align) {
  TTF_Font* font = Fonts::Get(pixelHeight, bold);
  if (!font) return nullptr;
  // The font is shared and keeps its alignment, so it is set before each rendering.
  TTF_SetFontWrappedAlign(font, align < 0 ? TTF_WRAPPED_ALIGN_LEFT : align > 0 ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_CENTER);
  return ToArgb(TTF_RenderUTF8_Blended_Wrapped(font, OneBreakPerLine(text).c_str(), SDL_Color{255, 255, 255, 255},
                                               static_cast<Uint32>(std::max(0, wrap))));
}

// For example "a\r\nb\rc" becomes "a\nb\nc": the '\r' before '\n' is dropped and the lone one
// replaced.
std::string OneBreakPerLine(const std::string& text) {
  if (text.find('\r') == std::string::npos) return text;
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      out += text[i];
    } else if (i + 1 >= text.size() || text[i + 1] != '\n') {
      out += '\n';  // a lone carriage return still breaks the line
    }
  }
  return out;
}

}  // namespace engine::Rasterizer

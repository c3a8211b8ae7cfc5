/*
 * Measures text with SDL_ttf and looks for a pixel size at which it fits a box. LayOutUIText turns
 * a component's font size into screen pixels, CachedFit skips the search while its inputs stay the
 * same, and FitText measures, shrinks and measures again through MeasureTextBlock. That function
 * splits text at '\n' and leaves each paragraph to WrapParagraph, which adds to one shared width
 * and line count.
 */
#include "engine/render/TextFit.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"
#include "engine/render/Fonts.h"
#include "engine/render/PixelRange.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"

namespace engine {
namespace {

float LineWidth(TTF_Font* font, const std::string& line) {
  if (line.empty()) return 0;
  int w = 0, h = 0;
  TTF_SizeUTF8(font, line.c_str(), &w, &h);
  return static_cast<float>(w);
}

// Lines of one paragraph broken greedily at spaces, the way the text renderer wraps.
void WrapParagraph(TTF_Font* font, const std::string& paragraph, float wrapWidth, float* width, int* lines) {
  if (wrapWidth <= 0) {
    *width = std::max(*width, LineWidth(font, paragraph));
    ++*lines;
    return;
  }
  std::string line;
  size_t start = 0;
  // The <= lets an empty paragraph run once, so a blank line still counts towards the height.
  while (start <= paragraph.size()) {
    size_t end = paragraph.find(' ', start);
    if (end == std::string::npos) end = paragraph.size();
    std::string word = paragraph.substr(start, end - start);
    std::string candidate = line.empty() ? word : line + " " + word;
    // A word wider than wrapWidth stays whole on its own line, so the measured width can exceed
    // wrapWidth; FitText relies on that to see the overflow.
    if (!line.empty() && LineWidth(font, candidate) > wrapWidth) {
      *width = std::max(*width, LineWidth(font, line));
      ++*lines;
      line = word;
    } else {
      line = candidate;
    }
    start = end + 1;
  }
  *width = std::max(*width, LineWidth(font, line));
  ++*lines;
}

}  // namespace

Vector2 MeasureTextBlock(const std::string& raw, float pixelHeight, bool bold, float wrapWidth) {
  TTF_Font* font = Fonts::Get(TextPixels(pixelHeight), bold);
  if (!font || raw.empty()) return {};
  const std::string text = Rasterizer::OneBreakPerLine(raw);
  float width = 0;
  int lines = 0;
  size_t start = 0;
  // With <= a trailing '\n' adds an empty last line: "a\n" counts as two.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    WrapParagraph(font, text.substr(start, end - start), wrapWidth, &width, &lines);
    start = end + 1;
  }
  // The last line needs the font's height, not a whole line skip.
  float height = static_cast<float>(TTF_FontLineSkip(font) * (lines - 1) + TTF_FontHeight(font));
  // Three lines with a skip of 20 and a font height of 18 give 20 * 2 + 18 = 58.
  return {width, height};
}

FittedText FitText(const std::string& text, float pixelHeight, bool bold, Vector2 box, bool wrap,
                   float minPixelHeight) {
  FittedText fit{pixelHeight, MeasureTextBlock(text, pixelHeight, bold, wrap ? box.x : 0)};
  if (box.x <= 0 || box.y <= 0) return fit;
  // Glyph widths do not scale exactly with the size: shrink by the overflow, then step down.
  for (int step = 0; step < 24 && fit.pixelHeight > minPixelHeight; ++step) {
    if (fit.extent.x <= box.x && fit.extent.y <= box.y) break;
    // The worse axis decides: an extent of 200x50 in a box of 150x60 gives min(0.75, 1.2), so size
    // 40 becomes 30. The 1.0f keeps the divisor above zero.
    float k = std::min(box.x / std::max(fit.extent.x, 1.0f), box.y / std::max(fit.extent.y, 1.0f));
    // Drops at least one pixel per step, unless minPixelHeight stops it, so the loop cannot stall
    // on a ratio close to 1.
    float next = std::max(minPixelHeight, std::min(fit.pixelHeight - 1, std::floor(fit.pixelHeight * k)));
    fit.pixelHeight = next;
    fit.extent = MeasureTextBlock(text, next, bold, wrap ? box.x : 0);
  }
  // At the minimum size the text may still overflow the box.
  return fit;
}

namespace {

// The fit of a text component, measured again only when its text, size or box changed.
template <class Text>
float CachedFit(Text& text, float pixelHeight, Vector2 box, bool wrap) {
  auto& c = text.fitCache;
  // A fitted of 0 marks a cache not yet filled.
  if (c.fitted > 0 && c.text == text.text && c.pixelHeight == pixelHeight && c.boxWidth == box.x && c.boxHeight == box.y)
    return c.fitted;
  c.text = text.text;
  c.pixelHeight = pixelHeight;
  c.boxWidth = box.x;
  c.boxHeight = box.y;
  c.fitted = FitText(text.text, pixelHeight, text.bold, box, wrap, pixelHeight * text.minFontScale).pixelHeight;
  return c.fitted;
}

}  // namespace

float FittedPixelHeight(UIText& text, float pixelHeight, Vector2 box) {
  return CachedFit(text, pixelHeight, box, text.wrap);
}

float FittedPixelHeight(TextMesh& text, float pixelHeight, Vector2 box) {
  return CachedFit(text, pixelHeight, box, true);
}

UITextLayout LayOutUIText(UIText& text) {
  UITextLayout out;
  RectTransform* rt = text.rectTransform();
  if (!rt) return out;
  out.box = rt->screenRect().size();
  Canvas* canvas = rt->canvas();
  // fabs keeps the size positive for an object mirrored in y.
  float px = text.fontSize * (canvas ? canvas->scaleFactor() : 1) * std::fabs(text.transform().lossyScale().y);
  if (text.shrinkToFit) px = FittedPixelHeight(text, px, out.box);
  // The cache holds only the height, so the extent is measured here at the final size.
  out.drawn = {px, MeasureTextBlock(text.text, px, text.bold, text.wrap ? out.box.x : 0)};
  return out;
}

}  // namespace engine

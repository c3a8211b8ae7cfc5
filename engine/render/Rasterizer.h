#pragma once
// The one place SVG art and text become pixels. Every drawing path (the accelerated window, the
// software window and the headless back end) takes its rasters from here, so a picture looks the
// same whichever draws it.
#include <string>

struct SDL_Surface;

namespace engine::Rasterizer {

// The SVG drawn to fill a side x side square, as 32-bit ARGB (straight alpha); null when the SVG
// cannot be read. Safe on any thread.
SDL_Surface* Svg(const std::string& svg, int side);
// White text of the given pixel height, wrapped at wrap pixels (0: only at '\n') and aligned
// left (align < 0), centred (0) or right (> 0), as 32-bit ARGB; null without a font. Main thread
// only (SDL_ttf's fonts are shared).
SDL_Surface* Text(const std::string& text, int pixelHeight, bool bold, int wrap, int align);

// The text with each line break as one '\n'. A "\r\n" from a message or a text file would
// otherwise be drawn as a break and an empty line. Every measure of a text uses it too.
std::string OneBreakPerLine(const std::string& text);

}  // namespace engine::Rasterizer

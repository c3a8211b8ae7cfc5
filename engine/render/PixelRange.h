#pragma once
// Draw positions and sizes come from transforms that an animation file may set to any finite
// number, far beyond what an int holds: these turn them into pixel values the back ends can use.
#include <cmath>
#include <cstdint>

#include "engine/Math.h"

namespace engine {

// The largest raster made: a sprite's side, a text's font size.
inline constexpr int kMaxRasterSide = 4096;

// Whether a sprite draw is within 65536 pixels of the view, in place and in size. Nothing the game
// shows comes near; a few times beyond, SDL's software renderer crashes in its geometry code (a
// radial fill 300000 pixels wide), so such a draw is left out.
inline bool WithinDrawRange(Vector2 center, Vector2 size) {
  constexpr float kFar = 1 << 16;
  return std::fabs(center.x) < kFar && std::fabs(center.y) < kFar && std::fabs(size.x) < kFar && std::fabs(size.y) < kFar;
}

// A pixel coordinate as an int; one far off the surface stays far off it (NaN goes far left).
inline int PixelCoord(double v) {
  constexpr double kFar = 1 << 28;
  return static_cast<int>(v > -kFar ? (v < kFar ? v : kFar) : -kFar);
}

// A 16.16 fixed-point step, held inside int32 (a step that large leaves the picture at once).
inline std::int32_t FixedStep(double v) {
  constexpr double kMax = 2e9;
  return static_cast<std::int32_t>(v > -kMax ? (v < kMax ? v : kMax) : -kMax);
}

// A text's font size in whole pixels, at most kMaxRasterSide; 0 when there is nothing to draw.
inline int TextPixels(float height) {
  if (!(height >= 0.5f)) return 0;
  return height < kMaxRasterSide ? static_cast<int>(std::lround(height)) : kMaxRasterSide;
}

}  // namespace engine

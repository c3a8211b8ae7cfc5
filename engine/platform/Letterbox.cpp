/*
 * Centres the largest view of the given width-to-height ratio in the output: 1000x800 at 0.5 gives
 * 400x800 at x = 300.
 */
#include "engine/platform/WindowRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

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
  // Rounding can reach 0 for extreme shapes.
  v.w = std::max(1, v.w);
  v.h = std::max(1, v.h);
  v.x = (outW - v.w) / 2;
  v.y = (outH - v.h) / 2;
  return v;
}

}  // namespace engine

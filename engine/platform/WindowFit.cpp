#include "engine/platform/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace engine {

WindowSize FitWindow(WindowSize wanted, WindowSize usable, int titleBar) {
  if (wanted.w <= 0 || wanted.h <= 0 || usable.w <= 0 || usable.h <= 0) return wanted;
  int roomW = usable.w, roomH = usable.h - std::max(0, titleBar);
  if (wanted.w <= roomW && wanted.h <= roomH) return wanted;
  // Never below a quarter of the game's size, the window's own minimum.
  double scale = std::max(0.25, std::min(static_cast<double>(roomW) / wanted.w, static_cast<double>(roomH) / wanted.h));
  return {static_cast<int>(std::floor(wanted.w * scale)), static_cast<int>(std::floor(wanted.h * scale))};
}

}  // namespace engine

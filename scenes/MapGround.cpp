/*
 * Moves the ground tiles by whole tile heights as the camera climbs or sinks, and leaves them
 * alone in between.
 */
#include "scenes/MapGround.h"

#include <cmath>

#include "engine/render/Camera.h"

void MapGround::Update() {
  engine::Camera* cam = engine::Camera::main();
  float scale = transform().lossyScale().y;
  if (!cam || scale == 0 || tiles.empty()) return;
  // One row below the camera's: at scale 1 and height 853, a camera at 2000 floors to row 2, so
  // base is 1 and the lowest tile stands at 853.
  int base = static_cast<int>(std::floor(cam->transform().position().y / scale / tileHeight)) - 1;
  if (base == placedAt_) return;
  placedAt_ = base;
  for (size_t i = 0; i < tiles.size(); ++i)
    if (tiles[i]) tiles[i]->transform().localPosition = {0, tileHeight * (base + static_cast<float>(i)), 1};
}

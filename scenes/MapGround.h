#pragma once
// The map's ground: a few tiles of the repeating ground picture kept around the camera, so the
// ground runs on unbroken under every piece whatever its height.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class MapGround : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> tiles;  // children of the map canvas
  float tileHeight = 853;                              // canvas units

  void Update() override;

 private:
  int placedAt_ = 1 << 30;
};

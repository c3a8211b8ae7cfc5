#pragma once
// Keys and a pad on the map: Left/Right (d-pad, Up too) walk the open levels with the focus ring on
// the chosen one and the map scrolling after it; Enter, Space or a pad's A opens its play dialog.
// Down hands the keys to the map's buttons, as in a level; popups and the store take them while
// they show.
#include "engine/Component.h"

class LevelSelectMap;

class MapKeys : public engine::Component {
 public:
  void Update() override;
  // The level the ring stands on (0 before the first key).
  int chosen() const { return chosen_; }

 private:
  void Choose(LevelSelectMap& map, int level);
  int chosen_ = 0;
  bool shown_ = false;
};

#pragma once
// Keys and a pad on the map: Left/Right (d-pad, Up too) walk the open levels with the focus ring on
// the chosen one and the map scrolling after it (held, they repeat); Page Up/Down jump a piece of
// the map, Home and End to level 1 and to the last open level; Enter, Space or a pad's A opens the
// chosen level's play dialog.
// Down hands the keys to the map's buttons, as in a level; popups and the store take them while
// they show.
#include "engine/Component.h"
#include "engine/KeyRepeat.h"

class LevelSelectMap;

class MapKeys : public engine::Component {
 public:
  void Update() override;
  // The level the ring stands on (0 before the first key).
  int chosen() const { return chosen_; }

 private:
  void Choose(LevelSelectMap& map, int level);
  // The step a held or pressed key asks for this frame (0 for none).
  int Step();
  int chosen_ = 0;
  bool shown_ = false;
  engine::KeyRepeat repeat_;
};

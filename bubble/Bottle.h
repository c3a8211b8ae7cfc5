#pragma once
// The four lanterns of a level and their tap handling.
#include "engine/Component.h"

class Bottle : public engine::Component {
 public:
  // Empties every lantern of the level, full or not.
  void DrainLanterns() { ++drainCount; }
  int drainCount = 0;  // drains so far; the lantern sequences play them once the lanterns are built
};

#pragma once
// The four lanterns of a level and their tap handling. The board tells it what happened and
// never asks back; each operation does nothing here until the lanterns are built.
#include "engine/Component.h"

class Bottle : public engine::Component {
 public:
  // Empties every lantern of the level, full or not.
  virtual void DrainLanterns() {}
};

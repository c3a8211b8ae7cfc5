#pragma once
// Shows one of the game scene's three backgrounds, picked at random as the scene starts.
#include <array>
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class SpriteRenderer;
}

class GameSceneRandomizeControl : public engine::Component {
 public:
  std::array<engine::SpritePtr, 3> Bgs;
  engine::Ref<engine::SpriteRenderer> Bg;

  // The pick has a generator of its own: one drawn from the game's would shift every deal after
  // it, and seeded runs (tests, bubble-sim) would no longer replay the same levels.
  static void InitState(std::uint64_t seed);
  void Start() override;
  int shown() const { return shown_; }

 private:
  int shown_ = -1;
};

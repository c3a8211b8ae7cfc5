/*
 * Draws a background index from a private generator as the scene starts and puts that sprite on
 * the renderer if both are set.
 */
#include "play/GameSceneRandomizeControl.h"

#include <random>

#include "engine/render/SpriteRenderer.h"

namespace {

std::mt19937& Generator() {
  // The fixed seed makes the picks repeat from run to run unless InitState reseeds.
  static std::mt19937 gen(0xb9);
  return gen;
}

}  // namespace

// Only the low 32 bits of the seed count.
void GameSceneRandomizeControl::InitState(std::uint64_t seed) { Generator().seed(static_cast<std::uint32_t>(seed)); }

void GameSceneRandomizeControl::Start() {
  shown_ = std::uniform_int_distribution<int>(0, static_cast<int>(Bgs.size()) - 1)(Generator());
  if (Bg && Bgs[shown_]) Bg->sprite = Bgs[shown_];
}

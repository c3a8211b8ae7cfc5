#pragma once
// The catalogue of one-shot effects: file name, the sound manager's clip it fills, and its recipe.
#include <vector>

#include "tools/sfxgen/Synth.h"

namespace sfx {

struct Effect {
  const char* file;  // written as <file>.wav
  const char* clip;  // the sound manager's clip this file is meant for
  Mono (*render)();
};

const std::vector<Effect>& Effects();

}  // namespace sfx

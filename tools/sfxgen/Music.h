#pragma once
// The two music loops, rendered as interleaved stereo whose end joins its start without a seam.
#include <vector>

#include "tools/sfxgen/Synth.h"

namespace sfx {

struct Loop {
  const char* file;  // written as <file>.wav
  const char* clip;  // the sound manager's clip this file is meant for
  Mono (*render)();  // interleaved stereo
};

const std::vector<Loop>& MusicLoops();

}  // namespace sfx

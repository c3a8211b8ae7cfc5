// A level file loaded, built and played for a few throws in the real game scene, headless: this
// reaches the board rules with boards no level designer would make.
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "engine/Log.h"
#include "tools/bubble-sim/SimGame.h"

namespace {
std::string g_path;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Debug::SetConsoleEnabled(false);
  g_path = "/tmp/fuzz-level-play-" + std::to_string(::getpid()) + ".json";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  // The first byte picks the aim of the throws, the rest is the level file.
  if (size < 1) return 0;
  if (FILE* f = std::fopen(g_path.c_str(), "wb")) {
    std::fwrite(data + 1, 1, size - 1, f);
    std::fclose(f);
  } else {
    return 0;
  }
  sim::SimGame game;
  std::string error;
  if (!game.Open(0, g_path, 1, error)) return 0;
  double angle = game.MinAngle() + (game.MaxAngle() - game.MinAngle()) * (data[0] / 255.0);
  for (int i = 0; i < 3 && game.Playing(); ++i) {
    sim::Action a;
    a.angle = angle + 7 * i;
    a.swap = (data[0] >> i) & 1;
    if (!game.Act(a)) break;
  }
  game.Snap();
  return 0;
}

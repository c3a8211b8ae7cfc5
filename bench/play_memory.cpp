// Peak memory of the game scene drawn at 1080 x 1920: the biggest level played by the test bot for
// a minute of game time with every frame drawn, as the process's peak resident set.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "content/GameScene.h"
#include "engine/Engine.h"
#include "engine/Harness.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/HeadlessRenderer.h"
#include "play/GameplayController.h"
#include "rules/GlobalData.h"
#include "services/PlayerPrefs.h"
#include "scenes/CartController.h"
#include "tests/play/PlayBot.h"

namespace {

// This is the high-water mark of the whole process: it never falls, and it includes whatever ran
// earlier in the same process.
double PeakRssMb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss / 1024.0;  // kilobytes on Linux
}

// Finds the VmRSS line and converts its kilobytes: 204800 kB gives 200. stod skips the leading
// blanks and stops at the unit. The result is 0 if the file or the line is not there.
double CurrentRssMb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

// Only a strictly larger level replaces the best so far, so the first one met wins a tie. Level 1
// is the answer when no playable level has bubbles.
int BiggestLevel() {
  GlobalData::LoadLevelData();
  int best = 1;
  size_t most = 0;
  for (auto& [level, map] : GlobalData::PreloadedMapData)
    if (map.isPlayable && map.bubbleData.size() > most) {
      most = map.bubbleData.size();
      best = level;
    }
  return best;
}

void BM_GameSceneMemory(benchmark::State& state) {
  double before = CurrentRssMb();
  int level = BiggestLevel();
  double afterLevels = CurrentRssMb();
  double inScene = 0;
  for (auto _ : state) {
    engine::Harness h(3);
    Utilities::PlayerPrefs::Reload();
    engine::Screen::SetSize(1080, 1920);
    engine::HeadlessRenderer renderer(1080, 1920);
    // The renderer is local to this pass, so it has to be unset again below before it is
    // destroyed.
    engine::Graphics::SetActiveRenderer(&renderer);
    GlobalData::SetCurrentLevel(level);
    content::RegisterGameScene();
    h.LoadScene("GameScene");
    int step = 0;
    engine::Vector2 aim{};
    for (int frame = 0; frame < 60 * 60; ++frame) {
      engine::Engine::Tick();
      GameplayController* gc = GameplayController::Instance;
      if (!gc) break;
      if (CartController* cart = CartController::cartcontroller; cart && cart->IsShown()) cart->CloseAddExtraBubble();
      if (step > 0) {
        // A press sets step to 1; the next frame makes it 2, and the one after makes it 3,
        // releases and returns to 0. A press on frame 10 is released on frame 12.
        if (++step == 3) engine::Input::InjectPointerUp(aim), step = 0;
        continue;
      }
      auto next = playtest::NextAimOnScreen(gc);
      if (!next) continue;
      aim = *next;
      engine::Input::InjectPointerDown(aim);
      step = 1;
    }
    // Read while the harness and the renderer still exist, so their memory is included.
    inScene = CurrentRssMb();
    engine::Graphics::SetActiveRenderer(nullptr);
  }
  state.counters["level"] = level;
  state.counters["rss_start_MB"] = before;
  state.counters["rss_levels_loaded_MB"] = afterLevels;
  state.counters["rss_in_scene_MB"] = inScene;
  state.counters["peak_rss_MB"] = PeakRssMb();
}
BENCHMARK(BM_GameSceneMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

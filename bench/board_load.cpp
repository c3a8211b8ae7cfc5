// Reading the 300 level files, and building the grid of the largest level.
// Uses the shipped levels under data/levels/json when they are there, else 300 generated levels
// of the shipped size (a 12-column grid of up to 16 rows, ~130 bubbles).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "board/BubbleBoard.h"
#include "board/BubblePrefabManager.h"
#include "bubble/BoosterManager.h"
#include "content/BubbleTemplates.h"
#include "engine/AtomicFile.h"
#include "engine/GameObject.h"
#include "engine/Harness.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "play/GameplayController.h"
#include "rules/GlobalData.h"

namespace {

// Builds one level file's JSON text, drawing each cell from the caller's generator, so the result
// depends on the generator's state as well as on `rows`. The number of draws varies from cell to
// cell, so adding or removing a draw changes every level generated after it.
std::string GeneratedLevel(std::mt19937& rng, int rows) {
  // Yields 0 to n-1; n must be positive, since it is the divisor. The unsigned modulo keeps the
  // result from going negative.
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  std::string bubbles;
  // Repeats act as weights: ids 0 to 3 fill 12 of the 19 entries, and the other seven ids get one
  // entry each.
  static const int kKinds[] = {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 10, 19, 27, 63, 26, 12, 11};
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < 12; ++x) {
      // Integer division sets how many rows are thinned: with 8 rows only y 0 and 1, with 16 rows
      // y 0 to 4. A cell there is left out about one time in three.
      if (y < rows / 3 && pick(3) == 0) continue;  // ragged bottom
      int id = kKinds[pick(static_cast<int>(std::size(kKinds)))];
      int sub = pick(20) == 0 ? 51 : -1;
      int value = id == 19 ? pick(4) : -1;
      // The separator goes before every entry but the first, so skipped cells cannot leave a stray
      // comma in the array.
      if (!bubbles.empty()) bubbles += ",\n";
      bubbles += "{\"@typeID\":\"" + std::to_string(id) + "\",\"@normalBubbleSubType\":\"" + std::to_string(sub) +
                 "\",\"@grid_x\":\"" + std::to_string(x) + "\",\"@grid_y\":\"" + std::to_string(y) +
                 "\",\"@dataValue\":\"" + std::to_string(value) + "\"}";
    }
  return R"({"Level":{"@star1":"1500","@star2":"3000","@star3":"5000","@remainingBubble":"30",
"@giftBubbleDatabase":"1|-1|1,2|-1|1:3|-1|1:5|-1|1:51|1|1",
"@cannonRange":"3,3,3,3,3,3","@cannonFreq":"2,2,2,2,2,2",
"@cannonPinkChance":"0,0,0,0,0,0","@cannonPurpleChance":"0,0,0,0,0,0","@cannonGreenChance":"1,1,1,1,1,1",
"@cannonYellowChance":"1,1,1,1,1,1","@cannonBlueChance":"1,1,1,1,1,1","@cannonRedChance":"1,1,1,1,1,1",
"@randomRedChance":"1,1","@randomBlueChance":"1,1","@randomGreenChance":"1,0","@randomYellowChance":"1,0",
"@randomPurpleChance":"0,0","@randomPinkChance":"0,0",
"@bombFill":"0.25","@horzFill":"0.25","@snakeFill":"0","@fireFill":"0.2",
"@forcedFirstBubble":"1","@forcedSecondBubble":"2",
"Bubble":[)" + bubbles + "]}}";
}

// Points the resources at the shipped levels, or at a folder of generated ones.
struct LevelSource {
  // Stays empty when the shipped levels are found; the benchmark label is chosen by that.
  std::string generatedRoot;
  // Probes for a single level file to decide for the whole set. Otherwise it writes every
  // generated level first and only then points the resources at the folder. Row counts run from 8
  // to 16: level 8 gets 16, level 9 gets 8.
  LevelSource() {
    engine::Debug::SetConsoleEnabled(false);
    if (engine::Resources::FindPath("levels/json/Level_30_10")) return;
    generatedRoot = (std::filesystem::temp_directory_path() / "bubble_bench_levels").string();
    std::filesystem::create_directories(generatedRoot + "/levels/json");
    // The fixed seed gives the same levels on every run, which keeps timings comparable.
    std::mt19937 rng(42);
    for (int n = 1; n <= GlobalData::LEVEL_COUNT; ++n)
      engine::WriteFileAtomically(generatedRoot + "/" + MapData::ResourcePath(n) + ".json",
                                  GeneratedLevel(rng, 8 + n % 9));
    engine::Resources::SetRoots({generatedRoot});
  }
};

// The function-local static runs the setup once, on the first call; later calls return the same
// object.
LevelSource& Source() {
  static LevelSource source;
  return source;
}

void BM_LoadLevelData(benchmark::State& state) {
  Source();
  for (auto _ : state) {
    // The reset is inside the timed loop, so its cost is part of the figure.
    GlobalData::Reset();
    GlobalData::LoadLevelData();
    benchmark::DoNotOptimize(GlobalData::PreloadedMapData.size());
  }
  // Counted after the loop, from the data the last iteration loaded.
  int playable = 0;
  for (auto& [n, map] : GlobalData::PreloadedMapData) playable += map.isPlayable;
  state.counters["playable"] = playable;
  state.SetLabel(Source().generatedRoot.empty() ? "shipped levels" : "generated levels");
}
BENCHMARK(BM_LoadLevelData)->Unit(benchmark::kMillisecond);

void BM_InitBubbleBoard(benchmark::State& state) {
  Source();
  engine::Harness h;
  GlobalData::Reset();
  GlobalData::LoadLevelData();
  // Level 1 stands if no playable level has any bubbles. The strict comparison below keeps the
  // first level met on a tie.
  int largest = 1;
  size_t most = 0;
  for (auto& [n, map] : GlobalData::PreloadedMapData)
    if (map.isPlayable && map.bubbleData.size() > most) {
      most = map.bubbleData.size();
      largest = n;
    }
  GlobalData::SetCurrentLevel(largest);
  // The controller and catalogue are built once, outside the timing, and serve every iteration's
  // board.
  h.Build([&] {
    auto* gc = engine::GameObject::Create("GameSceneController")->AddComponent<GameplayController>();
    gc->booster = engine::GameObject::Create("BoosterBar")->AddComponent<BoosterManager>();
    auto* catalogue = engine::GameObject::Create("BubblePrefabManager")->AddComponent<BubblePrefabManager>();
    content::FillBubbleCatalogue(*catalogue);
  });
  engine::Prefab boardPrefab = content::PuzzleBoardPrefab();
  for (auto _ : state) {
    // Instantiating the prefab is timed together with the board's initialisation.
    engine::GameObject* obj = engine::Instantiate(boardPrefab);
    obj->GetComponent<BubbleBoard>()->InitBubbleBoard();
    state.PauseTiming();
    // The controller outlives each board, so entries left in its lists would carry over into the
    // next iteration.
    GameplayController::Instance->lstQuestion.clear();
    GameplayController::Instance->lstSmokeBubble.clear();
    GameplayController::Instance->lstCannon.clear();
    engine::Destroy(obj);
    h.RunFrames(1);
    state.ResumeTiming();
  }
  state.counters["bubbles"] = static_cast<double>(most);
  state.counters["level"] = largest;
}
BENCHMARK(BM_InitBubbleBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
